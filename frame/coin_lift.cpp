/*
 * Carries a touched pickup from the course to a fixed world point, and assembles the pickups. The
 * trigger callback sets `b` and detaches the object; from then on update() moves it from the
 * caught position to `target` and destroys it once the time is up. pickupTemplate() adds the parts
 * that beginFlight() later looks for: the trail, the animator and the child "art".
 */
#include "frame/coin_lift.h"

#include <algorithm>

#include "platform/anim/animator.h"
#include "platform/engine/engine.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/trail_renderer.h"

namespace pirouelle {

void CoinLift::onTriggerEnter(const eng::Contact& contact) {
    // `b` is not cleared again here, so a second contact during the flight can't restart it from a
    // new position.
    if (b) return;
    if (!contact.other.compareTag(pickup::kCarTag) && !contact.other.compareTag(pickup::kParachuteGirlTag)) return;
    b = true;
    beginFlight();
}

void CoinLift::beginFlight() {
    eng::GameObject& o = object();
    const eng::Vec3 at = o.worldPosition();
    from_ = {at.x, at.y};
    o.setParent(nullptr, true);  // the course keeps moving; the pickup stays where it was caught
    if (auto* trail = o.getInChildren<eng::TrailRenderer>()) {
        // Cleared before it is switched on, so the streak starts empty at the catch point.
        trail->clear();
        trail->setEnabled(true);
    }
    // The animator goes off before the pose is reset; left running, the spin clip would go on
    // writing the scale and height of "art".
    if (auto* anim = o.getInChildren<eng::Animator>()) anim->setEnabled(false);
    o.transform.localRotation = 0;
    if (auto* art = o.child("art")) art->transform = eng::Transform{};  // the spin's pose, undone
}

void CoinLift::update(float dt) {
    if (!b) return;
    eng::GameObject& o = object();
    // The motion is linear: with the default 0.55 s, a flyTime of 0.275 gives t = 0.5, half way. A
    // frame that overshoots is capped at 1 and lands on the target; removal waits for the next
    // update. A duration of 0 skips this branch, so nothing is divided by it.
    if (flyTime < flightDuration) {
        flyTime += dt;
        const float t = std::min(1.0f, flyTime / flightDuration);
        o.setWorldPosition(eng::Vec3{from_.x + (target.x - from_.x) * t, from_.y + (target.y - from_.y) * t, -2});
        return;
    }
    const eng::Vec3 at = o.worldPosition();
    o.setWorldPosition(eng::Vec3{at.x, at.y, -2});
    engine().scenes().destroy(o);
}

namespace {
eng::AnimationClip spinClip() {
    // A coin turning on its vertical axis, slowly enough to read as a glint rather than a flip.
    eng::AnimationClip clip("spin", 1.6f, true);
    // Both tracks turn at 0.8 s, so the coin is narrowest (0.35) when it is highest (0.06). The
    // last keys equal the first, so the end of the clip meets its start without a jump.
    clip.key(eng::AnimProperty::ScaleX, 0, 1, eng::Ease::Smooth, "art")
        .key(eng::AnimProperty::ScaleX, 0.8f, 0.35f, eng::Ease::Smooth, "art")
        .key(eng::AnimProperty::ScaleX, 1.6f, 1, eng::Ease::Smooth, "art")
        .key(eng::AnimProperty::PositionY, 0, 0, eng::Ease::Smooth, "art")
        .key(eng::AnimProperty::PositionY, 0.8f, 0.06f, eng::Ease::Smooth, "art")
        .key(eng::AnimProperty::PositionY, 1.6f, 0, eng::Ease::Smooth, "art");
    return clip;
}
}  // namespace

eng::Template pickupTemplate(pickup::Pickup kind) {
    // `kind` is captured by value because the template can run after this function has returned.
    return [kind](eng::GameObject& root) {
        const bool coin = kind == pickup::Pickup::Coin;
        root.setTag(coin ? pickup::kCoinTag : pickup::kCrystalTag);
        auto& art = root.createChild("art");
        auto& picture = art.add<eng::SpriteRenderer>(coin ? pickup::kCoinSprite : pickup::kCrystalSprite);
        picture.size = {pickup::kPickupSize, pickup::kPickupSize};
        picture.sortingOrder = pickup::kPickupOrder;
        // A radius of about 0.33, a little inside the picture's half width of 0.39.
        auto& trigger = root.add<eng::CircleCollider2D>(pickup::kPickupSize * 0.42f);
        trigger.isTrigger = true;
        auto& trail = root.add<eng::TrailRenderer>();
        trail.time = 0.3f;
        trail.width = 0.34f;
        trail.color = coin ? eng::Color{1.0f, 0.86f, 0.35f, 0.9f} : eng::Color{0.55f, 0.82f, 1.0f, 0.9f};
        trail.endColor = eng::Color{1, 1, 1, 0};
        trail.sortingOrder = pickup::kPickupOrder - 1;
        // Stays off while the pickup lies on the course; beginFlight() switches it on.
        trail.setEnabled(false);
        root.add<eng::Animator>().addState("spin", spinClip());
        root.add<CoinLift>();
    };
}

}  // namespace pirouelle
