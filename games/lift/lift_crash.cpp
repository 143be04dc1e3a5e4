// A crash: the shaft freezes, the car jumps and falls through the walls, the loss goes to the frame;
// a continue after a rewarded advert puts the car back in the middle lane, blinking and unharmed
// until "Go!".
#include "core/view.h"
#include "games/lift/lift.h"
#include "games/lift/lift_script_motion.h"
#include "platform/anim/animator.h"
#include "platform/engine/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/sprite_renderer.h"

namespace pirouelle {

namespace {
constexpr float kCrashGravity = 1.7f, kCrashJump = 10;

void setCarSolid(eng::GameObject* car, bool solid) {
    if (!car) return;
    if (auto* box = car->get<eng::BoxCollider2D>()) box->isTrigger = !solid;
}

// Only the car's sprite is switched, not the car object, so its body and script stay active
// through the blinking.
void showCar(eng::GameObject* car, eng::GameObject* girl, bool on) {
    view::show(girl, on);
    if (car)
        if (auto* s = car->get<eng::SpriteRenderer>()) s->setEnabled(on);
}

void setExplosion(eng::GameObject* expl, bool on) {
    view::show(expl, on);
    if (expl)
        if (auto* a = expl->get<eng::Animator>()) a->setEnabled(on);
}
}  // namespace

void Lift::crashed() {
    playEffects(boomSound);
    engine().routines().start(object(), crashIE());
}

eng::Routine Lift::crashIE() {
    if (lift) {
        const eng::Vec3 at = lift->worldPosition();
        engine().scenes().instantiate(boom, "boom").setLocalPosition(eng::Vec3{at.x, at.y, -1.5f});
    }
    view::setInteractable(pauseBtn, false);
    // Stopped before the floor is halted, so that no slide timer from an earlier continue runs on
    // through the crash.
    stopRoutine(goGr);
    setStartFloorVelocity(0);
    setShaftVelocity(0);
    setButtons(false);
    if (lift)
        if (auto* rb = lift->get<eng::RigidBody2D>()) {
            // A kinematic body ignores gravity and impulses, so the type changes before the jump
            // is given.
            rb->setType(eng::BodyType::Dynamic);
            rb->setVelocity({0, 0});
            rb->setAngularVelocity(0);
            rb->setGravityScale(kCrashGravity);
            rb->addImpulse({0, kCrashJump});
        }
    // A trigger collider gives no collision response, which lets the car drop past the walls.
    setCarSolid(lift, false);
    setExplosion(expl, true);
    co_await eng::seconds(1.2);
    endLostRun();
}

bool Lift::continueOffered() const {
    const float fill = fillAmount();
    // With nine shares the offer opens after 1.35 blocks and closes at 8.55; the limits themselves
    // are excluded.
    return fill > 0.15f && fill < 0.95f;
}

void Lift::onContinue() { restartAfterReward(); }

void Lift::restartAfterReward() {
    if (groundStillShown()) startRoutine(goGr, goGround());
    // The shaft moves at once, under the countdown; the car's box remains a trigger until
    // respawnIE makes it solid at "Go!".
    setShaftVelocity(-speed);
    setButtons(true);
    setExplosion(expl, false);
    if (lift) {
        if (auto* rb = lift->get<eng::RigidBody2D>()) {
            rb->setVelocity({0, 0});
            rb->setAngularVelocity(0);
            rb->setGravityScale(0);
            rb->setType(eng::BodyType::Kinematic);
        }
        // The dynamic fall can turn the car, so its rotation is reset along with its place.
        lift->transform.localRotation = 0;
        lift->setWorldPosition(eng::Vec3{0, kCarY, kCarZ});
    }
    engine().routines().start(object(), respawnIE());
}

eng::Routine Lift::respawnIE() {
    view::show(otchet);
    view::setText(otchet, "3");
    co_await eng::seconds(0.1);
    // Nine rounds of 0.3 seconds and a last one of 0.2, after the first 0.1, make 3 seconds; "2"
    // appears at 1.3 and "1" at 2.3.
    for (int i = 0; i < 10; ++i) {
        if (i == 4) view::setText(otchet, "2");
        co_await eng::seconds(0.05);
        showCar(lift, girl, false);
        co_await eng::seconds(0.05);
        if (i == 7) view::setText(otchet, "1");
        co_await eng::seconds(0.1);
        showCar(lift, girl, true);
        if (i < 9) co_await eng::seconds(0.1);
    }
    view::setText(otchet, "Go!");
    setCarSolid(lift, true);
    if (LiftScriptMotion* m = motion()) m->b = false;
    view::setInteractable(pauseBtn, true);
    co_await eng::seconds(1.5);
    view::hide(otchet);
}

}  // namespace pirouelle
