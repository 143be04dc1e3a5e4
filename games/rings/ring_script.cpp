#include "games/rings/ring_script.h"

namespace pirouelle {

void RingScript::awake() { t = &object(); }

void RingScript::update(float) {
    if (flag) t->transform.localRotation += speed;
}

std::vector<eng::GameObject*> RingScript::remaining() const {
    std::vector<eng::GameObject*> out;
    // Burst segments leave the tree at the end of their frame; `list` may then point at freed objects.
    for (const auto& c : object().children())
        if (!c->destroyed() && c->name().rfind("segment", 0) == 0)
            out.push_back(c.get());
    return out;
}

}  // namespace pirouelle
