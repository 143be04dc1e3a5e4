/*
 * Creates a child object for each effect and sets the drawing order on its own copy of the
 * definition, overriding the order the caller put there.
 */
#include "shower/shower_effects.h"

#include <cmath>

#include "core/layout/level_up_layout.h"
#include "platform/ui/ui_rect.h"

namespace pirouelle::shower {

eng::GameObject& worldEffect(eng::GameObject& parent, const std::string& name, eng::Vec2 at, int sortingOrder,
                             eng::ParticleDef def) {
    auto& o = parent.createChild(name);
    o.setLocalPosition(eng::Vec3{at.x, at.y, -1.5f});
    def.sortingOrder = sortingOrder;
    o.add<eng::ParticleSystem>(std::move(def));
    return o;
}

eng::GameObject& screenEffect(eng::GameObject& canvas, const std::string& name, eng::Vec2 screen,
                              eng::ParticleDef def) {
    auto& o = canvas.createChild(name);
    o.add<ScreenAnchor>().screen = screen;
    def.overInterface = true;
    // One above the canvas, so its own elements do not cover the effect.
    def.canvasOrder = eng::canvasOrderOf(canvas) + 1;
    o.add<eng::ParticleSystem>(std::move(def));
    return o;
}

float screenDirection(eng::Vec2 from, eng::Vec2 to) {
    // The y difference is reversed to point up: straight down the screen gives -90 degrees.
    return eng::radToDeg(std::atan2(from.y - to.y, to.x - from.x));
}

}  // namespace pirouelle::shower
