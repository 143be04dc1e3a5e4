// The shower head: held in the shower step, it slides over the girl and its hose stretches down with the
// finger; let go, it swings back above her.
#include <algorithm>

#include "core/view.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/touch_area.h"
#include "platform/render/sprite_renderer.h"
#include "shower/shower_girl.h"
#include "shower/shower_places.h"
#include "shower/tools.h"

namespace pirouelle {

using namespace shower;

void ShowerGo::start() {
    rb = object().get<eng::RigidBody2D>();
    bc = object().get<eng::BoxCollider2D>();
    touchArea = object().get<eng::TouchArea>();
    setStretch(0);
}

float ShowerGo::stretch() const { return sp ? sp->size.y - kHoseRest : 0; }

void ShowerGo::setStretch(float d) {
    if (sp) {
        sp->size = {kHoseWidth, kHoseRest + d};
        // The hose hangs from the head's mount, its top at the object's origin; its lower end is tucked
        // into the head instead of showing under it.
        sp->object().setLocalPosition(eng::Vec2{0, -(kHoseRest + d) / 2 - kHeadRestY});
    }
    const eng::Vec2 at{0, kHeadRestY - d};
    if (bc) bc->offset = at;
    if (touchArea) touchArea->offset = at;
    if (head) head->setLocalPosition(at);
    if (rain) rain->setLocalPosition(eng::Vec2{0, kWaterRestY - d});
}

void ShowerGo::onTouchDown() {
    if (!scriptGirl || scriptGirl->state != "dush") return;
    view::playSource(&object());
    state.clear();
    view::hide(scriptGirl->finger);
    const eng::Vec2 p = engine().input().pointerWorld();
    vrb = object().localPosition().x;
    touchPoint = p.x - vrb;
    touchPointHeight = p.y;
    v = object().localPosition();  // where it is counts as accepted until the finger moves
    flag = true;
    view::playEffect(rain);
    scriptGirl->startDisapp();
}

void ShowerGo::update(float dt) {
    if (flag) follow();
    if (state == "back") swingBack(dt);
}

void ShowerGo::follow() {
    const eng::Vec2 p = engine().input().pointerWorld();
    if (p.x > kShowerMinX && p.x < kShowerMaxX) v = {p.x - touchPoint, object().localPosition().y, kShowerZ};
    object().setLocalPosition(v);
    const float d = touchPointHeight - p.y;  // how far the finger has moved down since the touch
    if (d >= 0 && d <= kHoseStretch) setStretch(d);
}

void ShowerGo::swingBack(float dt) {
    const float k = std::min(1.0f, 4.0f * dt);
    eng::Vec3 at = object().localPosition();
    at.x += (kShowerRestX - at.x) * k;
    at.z = kShowerZ;
    object().setLocalPosition(at);
    // The hose length, the collider and the water all follow the same stretch, so easing it eases each.
    const float d = stretch();
    setStretch(d - d * k);
}

void ShowerGo::onTouchUp() {
    if (!scriptGirl || scriptGirl->state != "dush") return;
    if (auto* a = object().get<eng::AudioSource>()) a->stop();
    flag = false;
    view::stopEffect(rain);
    scriptGirl->stopDisapp();
    state = "back";
    view::show(scriptGirl->finger);
    if (!scriptGirl->bbls.empty()) return;
    const eng::Vec3 h = kHintTowel;
    scriptGirl->stateFingerPos(h.x, h.y, h.z);
    scriptGirl->state = "polotence";
}

}  // namespace pirouelle
