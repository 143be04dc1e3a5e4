/*
 * Derives the sticker's scale, height and opacity from its age alone, so the look does not depend
 * on frame rate; the template supplies the layout and image it animates.
 */
#include "shower/praise_fly.h"

#include <algorithm>

#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"

namespace pirouelle {

void PraiseFly::update(float dt) {
    age_ += dt;
    const float t = std::min(1.0f, age_ / kLifetime);
    // A quick pop to full size, then a slow rise; the last third fades.
    const float pop = t < 0.12f ? 0.3f + 0.9f * (t / 0.12f) : (t < 0.2f ? 1.2f - 0.2f * (t - 0.12f) / 0.08f : 1.0f);
    object().transform.localScale = {pop, pop};
    // Negative because y runs down; the layout adds this to the anchored position.
    object().setLocalPosition(eng::Vec2{0, -rise * t});
    // At t = 0.83 the opacity is 0.17 / 0.34, or one half.
    if (auto* img = object().get<eng::Image>()) img->color.a = t < 0.66f ? 1.0f : std::max(0.0f, (1.0f - t) / 0.34f);
    if (age_ >= kLifetime) engine().scenes().destroy(object());
}

eng::Template praiseFlyTemplate(float x, float y, float size) {
    return [x, y, size](eng::GameObject& o) {
        o.add<eng::UiRect>(eng::UiRect::centered(x, y, size, size));
        // The sticker must not catch presses meant for what lies beneath.
        o.add<eng::Image>(std::string()).raycastTarget = false;
        o.add<PraiseFly>();
    };
}

}  // namespace pirouelle
