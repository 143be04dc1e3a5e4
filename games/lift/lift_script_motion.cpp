/*
 * Steers the lift car between lanes and reports its contacts to Lift. The buttons and arrow keys
 * both check canMove and then call Fly, which starts flyIE, or only stores the direction while a
 * flight is running. When flyIE finishes it takes that stored direction and may call Fly again.
 */
#include "games/lift/lift_script_motion.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "frame/coin_lift.h"
#include "games/lift/lift.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"

namespace pirouelle {

void LiftScriptMotion::start() {
    if (!lift)
        if (auto* cam = engine().scenes().findWithTag("MainCamera")) lift = cam->get<Lift>();
}

bool LiftScriptMotion::canMove(const std::string& direction) const {
    const float x = object().worldPosition().x;
    // The comparisons are strict, so a car standing exactly on an outer lane cannot go further
    // out.
    return direction == "left" ? x > -lift::kPosX : x < lift::kPosX;
}

void LiftScriptMotion::vlevo() {
    if (!canMove("left")) return;
    if (lift) lift->playEffectsMotionSound();
    Fly("left");
}

void LiftScriptMotion::vpravo() {
    if (!canMove("right")) return;
    if (lift) lift->playEffectsMotionSound();
    Fly("right");
}

void LiftScriptMotion::update(float dt) {
    auto& input = engine().input();
    if (input.keyPressed(eng::Key::Left) && canMove("left")) Fly("left");
    if (input.keyPressed(eng::Key::Right) && canMove("right")) Fly("right");
}

void LiftScriptMotion::Fly(const std::string& direction) {
    if (direction != "left" && direction != "right") return;
    if (engine().routines().running(flight_)) {
        // There is one slot, so a later press in the same flight replaces the earlier one.
        queued_ = direction;
        return;
    }
    const eng::Vec3 at = object().worldPosition();
    flyTime = 0;
    startLiftPosition = {at.x, at.y, Lift::kCarZ};
    // Rounding to a whole lane keeps small position errors from adding up: from x = kPosX, left
    // gives 1 - 1 = 0, the middle lane.
    const float lane = std::round(at.x / lift::kPosX) + (direction == "left" ? -1.0f : 1.0f);
    endLiftPosition = {lane * lift::kPosX, at.y, Lift::kCarZ};
    flight_ = engine().routines().start(object(), flyIE());
}

eng::Routine LiftScriptMotion::flyIE() {
    while (flyTime < flightDuration) {
        co_await eng::nextFrame();
        flyTime += engine().deltaTime();
        // Capped at 1 so a long frame cannot overshoot: 0.09 / 0.07 would be about 1.29.
        const float t = std::min(1.0f, flyTime / flightDuration);
        object().setWorldPosition(eng::Vec3{startLiftPosition.x + (endLiftPosition.x - startLiftPosition.x) * t,
                                            startLiftPosition.y + (endLiftPosition.y - startLiftPosition.y) * t,
                                            Lift::kCarZ});
    }
    flight_ = {};  // still inside this flight: a queued move starts a flight of its own
    const std::string next = std::exchange(queued_, {});
    // Checked again here because the press was judged in mid-flight, where a second move right
    // still looked possible.
    if (!next.empty() && !b && canMove(next)) Fly(next);
}

void LiftScriptMotion::hitWall() {
    // Enter and stay contacts both arrive here, so the latch keeps one crash from being reported
    // repeatedly.
    if (b || !lift) return;
    b = true;
    lift->crashed();
}

void LiftScriptMotion::onTriggerEnter(const eng::Contact& c) {
    if (!lift) return;
    auto* pickup = c.other.get<CoinLift>();
    if (!pickup || !pickup->liftCol) return;
    if (c.other.compareTag(pickup::kCoinTag)) {
        // Cleared before counting, so another contact with this pickup adds nothing.
        pickup->liftCol = false;
        lift->plus();
    } else if (c.other.compareTag(pickup::kCrystalTag)) {
        pickup->liftCol = false;
        lift->plusCrystall();
    }
}

}  // namespace pirouelle
