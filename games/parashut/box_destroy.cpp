#include "games/parashut/box_destroy.h"

#include "games/parashut/parashut.h"
#include "games/parashut/parashut_templates.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"

namespace pirouelle {

void BoxDestroy::update(float dt) {
    if (object().worldPosition().y >= parashut::kBoxGoneY) return;
    // Through the controller, so its list of boxes never holds a removed one.
    eng::GameObject* cam = engine().scenes().findWithTag("MainCamera");
    if (auto* p = cam ? cam->get<Parashut>() : nullptr) p->removeBox(object());
    else engine().scenes().destroy(object());
}

}  // namespace pirouelle
