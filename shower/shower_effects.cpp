#include "shower/shower_effects.h"

#include <cmath>

#include "core/layout/level_up_layout.h"
#include "platform/ui/ui_rect.h"

namespace pirouelle::shower {

namespace {
void defaults(eng::ParticleSystem& p) {
    p.playOnAwake = false;
    p.looping = false;
    p.rateOverTime = 0;
    p.sprite = "ui/fx/sparkle";
    p.colorAtEnd = {1, 1, 1, 0};
    p.startRotation = {0, 360};
    p.coneAngle = 180;
}
}  // namespace

eng::GameObject& worldEffect(eng::GameObject& parent, const std::string& name, eng::Vec2 at, int sortingOrder,
                             const EffectSetUp& setUp) {
    auto& o = parent.createChild(name);
    o.setLocalPosition(eng::Vec3{at.x, at.y, -1.5f});
    auto& p = o.add<eng::ParticleSystem>();
    defaults(p);
    p.sortingOrder = sortingOrder;
    setUp(p);
    return o;
}

eng::GameObject& screenEffect(eng::GameObject& canvas, const std::string& name, eng::Vec2 screen,
                              const EffectSetUp& setUp) {
    auto& o = canvas.createChild(name);
    o.add<ScreenAnchor>().screen = screen;
    auto& p = o.add<eng::ParticleSystem>();
    defaults(p);
    p.overInterface = true;
    p.canvasOrder = eng::canvasOrderOf(canvas) + 1;
    setUp(p);
    return o;
}

void burst(eng::ParticleSystem& p, int n) {
    p.setOneBurst(n, 0.3f);
}

void stream(eng::ParticleSystem& p, float rate) {
    p.playOnAwake = true;
    p.looping = true;
    p.duration = 1;
    p.rateOverTime = rate;
}

float screenDirection(eng::Vec2 from, eng::Vec2 to) {
    return eng::radToDeg(std::atan2(from.y - to.y, to.x - from.x));
}

}  // namespace pirouelle::shower
