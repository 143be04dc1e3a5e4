/*
 * Plays a pop-up's life from its age alone: each update scales, raises and fades the "art" child,
 * then destroys the whole object at the end of its lifetime.
 */
#include "games/fotoset/pop_up.h"

#include <algorithm>

#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/render/sprite_renderer.h"

namespace pirouelle::fotoset {

namespace {
float smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}
}  // namespace

void PopUp::awake() {
    for (const auto& c : object().children())
        if (c->name() == "art") art_ = c.get();
}

void PopUp::update(float dt) {
    age_ += dt;
    if (age_ >= lifetime) {
        if (!object().destroyed()) engine().scenes().destroy(object());
        return;
    }
    // Checked after the lifetime, so an object without "art" still removes itself.
    if (!art_) return;
    const float t = age_ / lifetime;
    // A small overshoot on the way in makes the pop read as a pop.
    constexpr float kOver = kOvershoot, kSettle = 0.1f;
    // Both branches meet at kOver, so the scale never jumps: by default 0.4 grows to 1.12 at 0.15
    // s and settles to 1 at 0.25 s.
    const float s = age_ < growIn ? startScale + (kOver - startScale) * smooth(age_ / growIn)
                                  : kOver + (1 - kOver) * smooth((age_ - growIn) / kSettle);
    art_->transform.localScale = {s, s};
    art_->transform.localPosition.y = rise * smooth(t);
    const float alpha = t < hold ? 1 : 1 - smooth((t - hold) / (1 - hold));
    eng::forEachObject(*art_, [alpha](eng::GameObject& o) {
        for (eng::SpriteRenderer* r : o.getAll<eng::SpriteRenderer>()) r->color.a = alpha;
    });
}

}  // namespace pirouelle::fotoset
