/*
 * Gives a floating label its short life. The component's start() launches a routine that destroys
 * the object after kLifetime, while update() derives scale, height and opacity from the object's
 * age. spawnPlusOne() builds the text element and attaches that component to it.
 */
#include "core/layout/plus_one.h"

#include <algorithm>

#include "core/layout/ui_build.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/ui/text.h"

namespace pirouelle {

void PlusOne::start() { engine().routines().start(object(), removeLater()); }

eng::Routine PlusOne::removeLater() {
    co_await eng::seconds(kLifetime);
    engine().scenes().destroy(object());
}

void PlusOne::update(float dt) {
    age_ += dt;
    // Held at 1, so a frame that comes after the lifetime but before the destruction keeps the end
    // pose.
    float t = std::clamp(age_ / float(kLifetime), 0.0f, 1.0f);
    // Pops to full size quickly, drifts up slowing down, fades over its second half.
    float pop = t < 0.2f ? 0.6f + 0.6f * (t / 0.2f) : 1.2f - 0.2f * std::min(1.0f, (t - 0.2f) / 0.2f);
    object().transform.localScale = {pop, pop};
    // The offset eases out: at t = 0.5 it is already 0.75 of rise, 112.5 of 150.
    object().setLocalPosition(eng::Vec2{0, -rise * (1 - (1 - t) * (1 - t))});
    if (auto* text = object().get<eng::Text>()) text->color.a = t < 0.5f ? 1 : 1 - (t - 0.5f) / 0.5f;
}

eng::GameObject& spawnPlusOne(eng::GameObject& canvas, eng::Vec2 screen, eng::Color color, const std::string& label) {
    auto& o = ui::text(canvas, "plusOne", label, 84, eng::UiRect::centered(screen.x, screen.y, 220, 120), color);
    auto* t = o.get<eng::Text>();
    t->outlineWidth = 6;
    t->outlineColor = eng::Color{0.353f, 0.227f, 0.29f, 1};
    // ui::text turns best fit on; here the label keeps its given size.
    t->bestFit = false;
    o.add<PlusOne>();
    return o;
}

}  // namespace pirouelle
