// The run: the 3-2-1, the rising course and its recycling, falling boxes, hits and hearts, the loss and
// the continue with its re-spawn, pause, pickups, and the landing that wins.
#include <algorithm>

#include "core/view.h"
#include "frame/random_plus_one.h"
#include "games/parashut/course_fairness.h"
#include "games/parashut/girl_move_parashut.h"
#include "games/parashut/parashut.h"
#include "games/parashut/parashut_templates.h"
#include "platform/anim/animator.h"
#include "platform/anim/particle_system.h"
#include "platform/core/random.h"
#include "platform/engine/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/sprite_renderer.h"

namespace pirouelle {

GirlMoveParashut* Parashut::move() const { return girl ? girl->get<GirlMoveParashut>() : nullptr; }
eng::RigidBody2D* Parashut::girlBody() const { return girl ? girl->get<eng::RigidBody2D>() : nullptr; }

// Stops whatever the slot still holds before starting, so one handle never has two live routines
// behind it. A routine that finishes by itself empties its own slot, which lets end() read respIE
// as "still running".
void Parashut::startRoutine(eng::RoutineHandle& handle, eng::Routine routine) {
    stopRoutine(handle);
    handle = engine().routines().start(object(), std::move(routine));
}

void Parashut::stopRoutine(eng::RoutineHandle& handle) {
    if (handle) engine().routines().stop(handle);
    handle = {};
}

void Parashut::setPanelSpeed(float v) {
    if (auto* body = motionPanel ? motionPanel->get<eng::RigidBody2D>() : nullptr) body->setVelocity({0, v});
}

void Parashut::setGirlCollider(bool on) {
    if (girl)
        for (auto* c : girl->getAll<eng::BoxCollider2D>()) c->setEnabled(on);
}

void Parashut::setParachuteShown(bool on) {
    if (auto* s = parash ? parash->get<eng::SpriteRenderer>() : nullptr) s->setEnabled(on);
}

void Parashut::onSceneStart() {
    view::setInteractable(pauseBtn, false);
    emptyGO = &engine().scenes().create("emptyGO");
    for (int i = 0; i < 7; ++i) generateBlock();
}

void Parashut::onBegin() {
    flagGame = true;
    engine().routines().start(object(), startIE());
}

// Three waits of 0.93 s make 2.79 s, a little longer than the 2.6 s "In" clip, so the swing has
// run out before the animator is switched off. Only then does the course move and the crate
// routine start.
eng::Routine Parashut::startIE() {
    view::setText(numStart, "3");
    view::show(numStart);
    view::hide(panelMain);
    auto* anim = girl ? girl->get<eng::Animator>() : nullptr;
    if (anim) {
        anim->setEnabled(true);
        anim->setTrigger("In");
    }
    co_await eng::seconds(0.93);
    view::setText(numStart, "2");
    co_await eng::seconds(0.93);
    view::setText(numStart, "1");
    co_await eng::seconds(0.93);
    view::hide(numStart);
    if (anim) anim->setEnabled(false);
    if (auto* m = move()) m->flagRespawn = false;
    setPanelSpeed(speed);
    view::setInteractable(pauseBtn, true);
    startRoutine(boxIE, boxDown());
}

// Each time the panel climbs past distance, the oldest row goes and a new one is made, at most one
// per frame. The last crossing does not raise distance, so it is end() clearing flagGame that
// keeps this from running again on the next frame.
void Parashut::onFrame(float dt) {
    if (!flagGame || !motionPanel || motionPanel->worldPosition().y <= distance) return;
    if (!currentBlocks.empty()) {
        // The row leaves the list as it leaves the scene, because crateLeavesAWay walks
        // currentBlocks and must not meet a destroyed one.
        engine().scenes().destroy(*currentBlocks.front());
        currentBlocks.erase(currentBlocks.begin());
    }
    if (count < rows() + 1) {
        distance += delta;
        generateBlock();
        return;
    }
    end();
}

// ---- Boxes ----

eng::Routine Parashut::boxDown() {
    for (;;) {
        // Drawn in hundredths of a second: 600 waits 6 s. The cast keeps the fraction, so 455
        // gives 4.55 s and not 4.
        co_await eng::seconds(double(eng::draw(r, 450, 750)) / 100);
        eng::GameObject& b = engine().scenes().instantiate(box, "box");
        const float y = b.worldPosition().y;
        b.setWorldPosition(eng::Vec3{drawCrateX(), y, -2});
        boxes.push_back(&b);
    }
}

// Crates fall where drawn, except where one would close the only way through the bars passing her
// then: that place is drawn again (and, should the draws keep failing, the first place that leaves one).
float Parashut::drawCrateX() {
    const float y = parashut::kBoxStartY;
    const float gravity = -engine().physics().gravity().y * parashut::kBoxGravityScale;
    float x = float(eng::draw(r, -170, 170)) / 100;
    // tries starts at 1 because the first draw is already made. The last redraw can leave the loop
    // untested, hence the check after it.
    for (int tries = 1; tries < kCrateTries && !crateLeavesAWay(x, y, gravity); ++tries) x = float(eng::draw(r, -170, 170)) / 100;
    if (crateLeavesAWay(x, y, gravity)) return x;
    // Sweeps from -1.7 to 1.6 in steps of 0.1. If none of these leaves a way either, the last draw
    // stands and the crate falls all the same.
    for (int c = -170; c < 170; c += 10)
        if (crateLeavesAWay(float(c) / 100, y, gravity)) return float(c) / 100;
    return x;
}

// Turns the current rows and the crate into spans of time that close parts of the column, then
// asks whether a way is left through them.
bool Parashut::crateLeavesAWay(float x, float y, float gravity) const {
    auto* panel = motionPanel ? motionPanel->get<eng::RigidBody2D>() : nullptr;
    // A hit holds the panel at 0, and at that speed no row would ever reach her, so the run's
    // normal speed stands in.
    const float v = panel && panel->velocity().y > 0 ? panel->velocity().y : speed;
    std::vector<parashut::Closing> closings, crate;
    std::vector<parashut::Entry> entries;
    for (eng::GameObject* row : currentBlocks) {
        std::vector<parashut::Obstacle> bars;
        eng::forEachObject(*row, [&](eng::GameObject& o) {
            if (!o.compareTag(parashut::kBlockTag)) return;
            const eng::Vec3 at = o.worldPosition();
            // Colliders hold full sizes and the check takes halves: a piece of 1.12 by 0.24 goes
            // in as 0.56 by 0.12. Disabled colliders, as disableObstacle leaves them, no longer
            // count as bars.
            for (auto* c : o.getAll<eng::BoxCollider2D>())
                if (c->enabled()) bars.push_back({at.x + c->offset.x, at.y + c->offset.y, c->size.x / 2, c->size.y / 2});
        });
        parashut::addRow(bars, v, closings, entries);
    }
    // A spinning crate reaches out to its corners.
    parashut::addFalling(x, y, gravity, parashut::kBoxHit / 2 * 1.4143f, crate);
    // Until she is past the crate and the row after it.
    const float until = std::min(parashut::lastEnd(closings), parashut::lastEnd(crate) + 1.5f);
    // Closings with from at or below 0 have already begun; what they shut is taken out of the
    // column she can start from.
    parashut::Intervals closedNow;
    for (const auto& c : closings)
        if (c.from <= 0) closedNow.insert(closedNow.end(), c.closed.begin(), c.closed.end());
    return parashut::leavesAWay(parashut::openColumn(closedNow), entries, closings, crate, until);
}

// Also takes a crate that is no longer listed, as after clearBoxes; the scene and destroyed tests
// then keep it from being destroyed twice.
void Parashut::removeBox(eng::GameObject& b) {
    auto it = std::find(boxes.begin(), boxes.end(), &b);
    if (it == boxes.end()) {
        if (b.scene() && !b.destroyed()) engine().scenes().destroy(b);
        return;
    }
    boxes.erase(it);
    engine().scenes().destroy(b);
}

void Parashut::clearBoxes() {
    for (eng::GameObject* b : boxes) engine().scenes().destroy(*b);
    boxes.clear();
}

// ---- Hits ----

void Parashut::loseHeart() {
    // The count after the loss is also the index of the heart to hide: going from 3 to 2 hides
    // hearts[2]. The range test keeps a count below 0 from being used as an index.
    --countLive;
    if (countLive >= 0 && countLive <= 2) view::hide(hearts[size_t(countLive)]);
    // A pause and continue while she falls would set the lost run going again; "Go!" gives it back.
    if (countLive <= 0) view::setInteractable(pauseBtn, false);
}

// Only one hit routine may drive her body at a time, so the other kind's is stopped here, and
// startRoutine replaces one of the same kind.
void Parashut::colErrorBlock() {
    loseHeart();
    stopRoutine(boomToBoxIE);
    startRoutine(boomToBlockIE, boomTo(false, {}, &boomToBlockIE));
}

void Parashut::colErrorBox(eng::Vec3 at) {
    loseHeart();
    if (countLive == 0) {
        // At once, not after the effect: nothing else may reach her in this frame.
        setPanelSpeed(0);
        setGirlCollider(false);
    }
    stopRoutine(boomToBlockIE);
    startRoutine(boomToBoxIE, boomTo(true, at, &boomToBoxIE));
}

// loseHeart has already counted the hit, so countLive picks the path: above 0 a short bounce,
// otherwise the fall that loses the run. handle is the slot this routine was started in, emptied
// wherever it finishes.
eng::Routine Parashut::boomTo(bool boxHit, eng::Vec3 at, eng::RoutineHandle* handle) {
    auto& scenes = engine().scenes();
    // A hit of the other kind cut short leaves its explosion behind: it goes now.
    if (explosionCopy_) scenes.destroy(*explosionCopy_);
    explosionCopy_ = nullptr;
    if (boxHit) {
        explosionCopy_ = &scenes.instantiate(explosion, "explosion");
        explosionCopy_->setWorldPosition(eng::Vec3{at.x, at.y, -3});
    }
    setPanelSpeed(0);
    // The puff removes itself through Expire after 1.2 s. The explosion has no such timer, so it
    // is destroyed on both paths below.
    eng::GameObject& puff = scenes.instantiate(boom, "boom");
    const eng::Vec3 g = girl->worldPosition();
    puff.setWorldPosition(eng::Vec3{g.x, g.y, -3});
    playEffects(boomSound);
    view::show(redPanel);
    eng::RigidBody2D* body = girlBody();

    if (countLive > 0) {
        // For a unit mass and a gravity of 9.81, the fall rate here is 19.62, and a push of 3 is
        // back at its start after 6 / 19.62 = 0.31 s, close to the 0.3 s wait.
        body->setGravityScale(2);
        body->addImpulse({0, 3});  // a bounce that comes back to about where it began
        co_await eng::seconds(0.3);
        body->setGravityScale(0);
        body->setVelocity({0, 0});
        if (state() == State::Running) setPanelSpeed(speed);  // a pause during the bounce keeps the course still
        co_await eng::seconds(0.2);
        view::hide(redPanel);
        if (explosionCopy_) scenes.destroy(*explosionCopy_);
        explosionCopy_ = nullptr;
        *handle = {};
        co_return;
    }

    stopRoutine(boxIE);
    setGirlCollider(false);
    if (auto* m = move()) m->setEnabled(false);
    body->setGravityScale(1.5f);
    body->addImpulse({0, 6});
    parash->transform.localScale = {boxHit ? 1.5f : 2.5f, parash->transform.localScale.y};  // it collapses
    co_await eng::seconds(0.3);
    view::hide(redPanel);
    co_await eng::seconds(0.9);
    if (explosionCopy_) scenes.destroy(*explosionCopy_);
    explosionCopy_ = nullptr;
    if (numcont) {
        *handle = {};
        co_return;
    }
    if (state() == State::Running || state() == State::Paused) endLostRun();
    setGirlCollider(false);
    // She falls on for 2 s more before gravity and speed are taken away; without that she would
    // drop without end.
    co_await eng::seconds(2);
    body->setGravityScale(0);
    body->setVelocity({0, 0});
    *handle = {};
}

// ---- Continue ----

void Parashut::onContinue() { restartAfterReward(); }

// Undoes what the losing fall left on her: gravity, speed, spin, colliders and the collapsed
// canopy. Her move component stays off until respawnIE enables it, and flagRespawn stays up until
// "Go!".
void Parashut::restartAfterReward() {
    countLive = 2;
    view::show(hearts[0]);
    view::show(hearts[1]);
    eng::RigidBody2D* body = girlBody();
    body->setGravityScale(0);
    body->setVelocity({0, 0});
    body->setAngularVelocity(0);
    girl->transform.localRotation = 0;
    girl->setWorldPosition(eng::Vec3{0, kRespawnY, GirlMoveParashut::kZ});
    if (auto* m = move()) m->flagRespawn = true;
    setGirlCollider(true);
    parash->transform.localScale = {kParachuteScale, kParachuteScale};
    setPanelSpeed(speed);
    startRoutine(respIE, respawnIE());
}

// The count lasts 3 s: 0.1 s, then ten blinks of 0.3 s, the last one 0.1 s shorter. "2" comes at
// 0.1 + 4 x 0.3 = 1.3 s and "1" at 2.3 s. In each blink the parachute is hidden for 0.15 s.
eng::Routine Parashut::respawnIE() {
    view::setText(otchet, "3");
    view::show(otchet);
    co_await eng::seconds(0.1);
    for (int i = 0; i < 10; ++i) {
        if (i == 4) view::setText(otchet, "2");
        if (i == 2)
            if (auto* m = move()) m->setEnabled(true);
        co_await eng::seconds(0.05);
        setParachuteShown(false);
        co_await eng::seconds(0.05);
        if (i == 7) view::setText(otchet, "1");
        co_await eng::seconds(0.1);
        setParachuteShown(true);
        if (i < 9) co_await eng::seconds(0.1);
    }
    view::setText(otchet, "Go!");
    if (auto* m = move()) m->flagRespawn = false;
    view::setInteractable(pauseBtn, true);
    co_await eng::seconds(1.5);
    view::hide(otchet);
    // Emptied only once "Go!" is hidden, so a landing during that last 1.5 s still finds the
    // routine and clears the text.
    respIE = {};
}

// ---- Pause ----

void Parashut::onPause() {
    // Crates in the air are thrown away, not frozen, and onResume starts boxDown afresh, so the
    // next crate is at least 4.5 s off.
    setGirlCollider(false);
    stopRoutine(boxIE);
    clearBoxes();
    setPanelSpeed(0);
}

void Parashut::onResume() {
    setGirlCollider(true);
    setPanelSpeed(speed);
    startRoutine(boxIE, boxDown());
}

// ---- Pickups ----

void Parashut::plus() {
    playEffects(getCoin);
    engine().routines().start(object(), countPickup(false));
}

void Parashut::plusCrystall() {
    playEffects(getCrystall);
    engine().routines().start(object(), countPickup(true));
}

// Each pickup runs its own routine with no handle, so several caught within 0.4 s are counted side
// by side.
eng::Routine Parashut::countPickup(bool crystal) {
    co_await eng::seconds(0.4);
    int& n = crystal ? crystallCount : coinCount;
    ++n;
    view::setText(crystal ? crystallTxtGame : coinTxtGame, std::to_string(n));
    if (gameCanvas)
        randomPlusOne(*gameCanvas, crystal ? plusCrystallAt : plusCoinAt,
                      crystal ? pickup::Pickup::Crystal : pickup::Pickup::Coin);
}

// ---- Landing ----

void Parashut::end() {
    // The count may be cut short while the parachute is blinked off, so it is shown again by hand.
    if (respIE) {
        stopRoutine(respIE);
        view::hide(otchet);
        setParachuteShown(true);
    }
    setPanelSpeed(0);
    flagGame = false;
    // The course stands still from here on, so her own gravity has to bring her down the rest of
    // the way.
    if (auto* body = girlBody()) body->setGravityScale(0.8f);
    if (auto* m = move()) m->setEnabled(false);
    view::setInteractable(pauseBtn, false);
    stopRoutine(boxIE);
    clearBoxes();
}

void Parashut::downParashut() {
    playEffects(winner);
    view::playEffect(ParticleStars);
    engine().routines().start(object(), stopStarsLater());
    view::hide(trailP);
    if (auto* anim = parash ? parash->get<eng::Animator>() : nullptr) {
        anim->setEnabled(true);
        anim->play("land");
    }
    storeRunWon(coinCount, crystallCount);  // first: without pickups the payment runs on at once
    openPanelWinner();
}

eng::Routine Parashut::stopStarsLater() {
    // The emitter is set to loop, so it would go on without this stop.
    co_await eng::seconds(2);
    view::stopEffect(ParticleStars);
}

}  // namespace pirouelle
