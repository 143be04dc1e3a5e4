// The lift run: the start sequence at the ground floor, the shaft sliding down and its recycling, the
// speed steps, the progress bar, pause and continue, the pickups' counting.
#include "games/lift/lift.h"

#include <algorithm>

#include "core/progress/progress_tables.h"
#include "core/view.h"
#include "frame/random_plus_one.h"
#include "games/lift/lift_frame.h"
#include "games/lift/lift_script_motion.h"
#include "platform/anim/animator.h"
#include "platform/core/random.h"
#include "platform/engine/engine.h"
#include "platform/physics/rigid_body.h"

namespace pirouelle {

namespace {
void setVelocity(eng::GameObject* o, eng::Vec2 v) {
    if (!o) return;
    if (auto* rb = o->get<eng::RigidBody2D>()) rb->setVelocity(v);
}

void setAnimatorEnabled(eng::GameObject* o, bool on) {
    if (!o) return;
    if (auto* a = o->getInChildren<eng::Animator>()) a->setEnabled(on);
}
}  // namespace

Lift::Lift() : RunFrame(game_frame::Lift) {}

int Lift::randomBlocks() const { return lift::countStepLevel[ProgressTables::levelIndex(progress.level)]; }

float Lift::fillAmount() const { return view::fill(redLine); }

LiftScriptMotion* Lift::motion() const { return lift ? lift->get<LiftScriptMotion>() : nullptr; }

// Stops whatever the handle still refers to, so one handle never drives two copies of its routine
// at once.
void Lift::startRoutine(eng::RoutineHandle& handle, eng::Routine routine) {
    stopRoutine(handle);
    handle = engine().routines().start(object(), std::move(routine));
}

void Lift::stopRoutine(eng::RoutineHandle& handle) {
    if (handle) engine().routines().stop(handle);
    handle = {};
}

void Lift::setShaftVelocity(float v) {
    if (motionPanelRgdb) motionPanelRgdb->setVelocity({0, v});
}

// The start floor's four pieces are not children of the shaft panel, so they have to be given the
// shaft's speed separately.
void Lift::setStartFloorVelocity(float v) {
    for (eng::GameObject* o : {ground, rama, leftDoor, rightDoor}) setVelocity(o, {0, v});
}

void Lift::setButtons(bool on) {
    view::setInteractable(vlevo, on);
    view::setInteractable(vpravo, on);
}

bool Lift::groundStillShown() const { return rama && rama->localPosition().y > kGroundGone; }

void Lift::onSceneStart() {
    soundPitch_ = engine().makeRandom("Lift/pitch");
    view::hide(girl);
    view::setInteractable(pauseBtn, false);
    setButtons(false);
    if (LiftScriptMotion* m = motion()) m->setEnabled(false);
    view::setFill(redLine, 0);
    initList();
    constructorFloor(-1);
    constructorFloor(currentIndexEnd);
    constructorFloor(currentIndexEnd);
}

void Lift::onBegin() { startRoutine(startIE, startIEroutine()); }

// From the start sound to the first movement takes 6.2 seconds: 1.2 for the doors, 1 for the
// effects, 2 with the girl in view and 2 for the closing.
eng::Routine Lift::startIEroutine() {
    playEffects(LiftSound);
    view::trigger(leftDoor, "Open");
    view::trigger(rightDoor, "Open");
    co_await eng::seconds(1.2);
    for (eng::GameObject* e : {eff1, eff2, eff3}) view::playEffect(e);
    playEffects(bril4);
    co_await eng::seconds(1);
    view::show(girl);
    co_await eng::seconds(2);
    view::trigger(leftDoor, "Close");
    view::trigger(rightDoor, "Close");
    co_await eng::seconds(2);
    // The door animators stay off during the ride; openDoor switches them on again at the arrival.
    setAnimatorEnabled(leftDoor, false);
    setAnimatorEnabled(rightDoor, false);
    startRoutine(progressIE, scaleGo());
    setShaftVelocity(-speed);
    flagGameGo = true;
    setStartFloorVelocity(-speed);
    if (LiftScriptMotion* m = motion()) {
        m->setEnabled(true);
        m->b = false;
    }
    view::setInteractable(pauseBtn, true);
    co_await eng::seconds(0.8);
    setButtons(true);
    view::show(trailLift);
    co_await eng::seconds(5);
    if (rama && rama->localPosition().y < kGroundGone) setStartFloorVelocity(0);
    startIE = {};
}

void Lift::onFrame(float dt) {
    if (!motionPanel || currentCountFloor.empty()) return;
    const float y = motionPanel->worldPosition().y;
    // distance is the panel height from which the lowest group's slide is measured. Starting at
    // -2.9896 with a three-floor group, the group is done below -2.9896 - 3 * 1.2788 = -6.826.
    if (flagGameGo && y < distance - delta * float(currentCountFloor.front())) {
        // With 8 random blocks the shaft is recycled until 11 blocks are built; the next group to
        // slide out then starts the ending instead.
        if (countStage > randomBlocks() + 2) {
            flagGameGo = false;
            flagEnd = true;
        } else {
            recycle();
        }
    }
    // The lowest group was not erased, so its limit still stands, and the landing comes one floor
    // plus 0.7, or 1.9788 units, further down. Clearing flagEnd first makes the arrival start
    // once.
    if (!flagGameGo && flagEnd && y < distance - delta * float(currentCountFloor.front()) - delta - 0.7f) {
        flagEnd = false;
        engine().routines().start(object(), endGameIE());
    }
}

void Lift::recycle() {
    // The new starting height needs the front entry's floors, so it is worked out before that
    // entry goes. The two lists must lose their fronts together to stay in step.
    distance -= delta * float(currentCountFloor.front());
    currentCountFloor.erase(currentCountFloor.begin());
    engine().scenes().destroy(*listCurrentGO.front());
    listCurrentGO.erase(listCurrentGO.begin());
    flagChangeScaleStep = true;
    // The speed step is looked up with the count as it stands before the next block is built.
    changeSpeed();
    constructorFloor(currentIndexEnd);
}

void Lift::changeSpeed(int) {
    if (auto s = lift::speedStep(progress.level, countStage)) speed = *s;
    setShaftVelocity(-speed);
}

// The bar fills by one share per block slid out; the marker climbs 920 design pixels over the run.
eng::Routine Lift::scaleGo() {
    const float shares = float(randomBlocks() + 1);
    while (view::fill(redLine) <= 1) {
        if (!motionPanel || currentCountFloor.empty()) co_return;
        const float height = delta * float(currentCountFloor.front());
        // Negative until the panel has first sunk past distance; the clamp turns that into an
        // empty bar, and the marker waits for a positive value.
        const float gone = distance - motionPanel->worldPosition().y;
        // After a recycle gone is measured on the new lowest group, so the fill and marker height
        // reached so far become the new base.
        if (flagChangeScaleStep) {
            flagChangeScaleStep = false;
            upd = view::fill(redLine);
            stpd = point ? 460 - point->localPosition().y : -460;
        }
        // With 8 random blocks a share is 1/9: the first group half out gives a fill of 1/18, and
        // the marker, starting at y 920, rises 51.1 pixels to 868.9.
        view::setFill(redLine, std::clamp(upd + (1 / shares) / height * gone, 0.0f, 1.0f));
        if (gone > 0 && point) point->setLocalPosition(eng::Vec2{point->localPosition().x, 460 - (stpd + (920 / shares) / height * gone)});
        co_await eng::nextFrame();
    }
}

eng::Routine Lift::goGround() {
    setStartFloorVelocity(-speed);
    co_await eng::seconds(6);
    setStartFloorVelocity(0);
    goGr = {};
}

void Lift::playEffectsMotionSound() {
    view::setPitch(effectsLiftSound, float(eng::draw(soundPitch_, 88, 115)) / 100.0f);
    view::playOneShot(effectsLiftSound, swoosh);
}

void Lift::plus() {
    playEffects(getCoin);
    engine().routines().start(object(), countPickupIE(false));
}

void Lift::plusCrystall() {
    playEffects(getCrystall);
    engine().routines().start(object(), countPickupIE(true));
}

// Pickups keep no handle, so several can wait at once and each adds its own one. The arrival waits
// 2.3 seconds before storing the counts, which leaves time for a pickup caught just before it.
eng::Routine Lift::countPickupIE(bool crystal) {
    co_await eng::seconds(0.4);
    int& count = crystal ? crystallCount : coinCount;
    ++count;
    view::setText(crystal ? crystallTxtGame : coinTxtGame, std::to_string(count));
    if (popUpCanvas)
        randomPlusOne(*popUpCanvas, crystal ? plus1BlueAt : plus1YellowAt,
                      crystal ? pickup::Pickup::Crystal : pickup::Pickup::Coin);
}

}  // namespace pirouelle
