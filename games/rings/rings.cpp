// The ring game's run: rings and their colours, the ring's speed, balls, shots, hits, keys, the lock and
// the present.
#include "games/rings/rings.h"

#include <algorithm>

#include "core/view.h"
#include "games/rings/ball_rotate.h"
#include "games/rings/ring_rules.h"
#include "games/rings/ring_script.h"
#include "games/rings/ring_symbols.h"
#include "games/rings/rings_frame.h"
#include "platform/anim/animator.h"
#include "platform/anim/particle_system.h"
#include "platform/core/random.h"
#include "platform/engine/engine.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/touch_area.h"
#include "platform/render/sprite_renderer.h"
#include "platform/routine/routine.h"
#include "platform/routine/tween.h"

namespace pirouelle {

namespace {
eng::Vec2 blend(eng::Vec2 a, eng::Vec2 b, float t) {
    // Clamping keeps a tween value outside 0..1 from overshooting either end.
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}
}  // namespace

Rings::Rings() : RunFrame(game_frame::Rings) {}

int Rings::keysNeeded() const { return rings::countLevel[ProgressTables::levelIndex(progress.level)]; }

RingScript* Rings::ring() const { return currentRing ? currentRing->get<RingScript>() : nullptr; }
BallRotate* Rings::ball() const { return ballGo ? ballGo->get<BallRotate>() : nullptr; }

void Rings::startRoutine(eng::Routine routine) { engine().routines().start(object(), std::move(routine)); }

eng::GameObject& Rings::spawn(const eng::Template& t, const std::string& name, eng::Vec3 at) {
    eng::GameObject& o = engine().scenes().instantiate(t, name);
    o.setLocalPosition(at);
    return o;
}

void Rings::onSceneStart() {
    const int needed = keysNeeded();
    // The slots of this level, centred in their row under the HUD.
    for (size_t i = 0; i < shadowKey.size(); ++i) {
        view::show(shadowKey[i], int(i) < needed);
        // The row is centred on x = 540: with 4 slots the first sits at 540 - 1.5 * 116 = 366 and
        // the last at 714. Slots beyond the needed number get a position too, but stay hidden.
        shadowKey[i]->setLocalPosition(eng::Vec2{540 + (float(i) - float(needed - 1) / 2) * kSlotStep, kSlotY});
    }
    view::setText(txtCount, "0/" + std::to_string(needed));
    // Read once per scene start; the rings and balls made afterwards use this copy.
    symbols = rings::symbolsOn(engine().store());
}

void Rings::onBegin() { startRoutine(instFillColor()); }

// A new ring: its template by the keys earned so far, a colour of its own for every segment.
eng::Routine Rings::instFillColor() {
    startRoutine(pCircles());
    co_await eng::seconds(0.3);
    const int a = eng::draw(r, 3, 8);
    const int pick = rings::nextRingTemplate(countKey, keysNeeded(), a);
    const eng::Template& t = pick < 0 ? finalRingPrfb : ringsPrfb[size_t(pick)];
    currentRing = &spawn(t, "ring", {ringPosition.x, ringPosition.y, 0});
    RingScript* rs = ring();
    // From here on currentList must match the colours of the segments left on the ring, since
    // instBall draws from it and collisia removes from it.
    currentList.clear();
    const std::vector<int> colours = rings::colourSegments(r, int(rs->list.size()));
    for (size_t i = 0; i < colours.size(); ++i) {
        eng::GameObject* segment = rs->list[i];
        currentList.push_back(colours[i]);
        segment->getInChildren<eng::SpriteRenderer>()->color = rings::color[size_t(colours[i])];
        // The tag is what the ball reports on contact, and collisia compares it with currentColor,
        // so both must come from nameColor.
        segment->setTag(rings::nameColor[size_t(colours[i])]);
        rings::showSymbol(segment, colours[i], symbols);
    }
    restartSpeed();
    startRoutine(instBall());
}

eng::Routine Rings::pCircles() {
    view::playEffect(ParticleCircles);
    playEffects(bril3);
    co_await eng::seconds(0.5);
    view::stopEffect(ParticleCircles);
}

// Loops until stopSpeed ends it. The ring is looked up again on each pass because it may have been
// destroyed or replaced during the hold.
eng::Routine Rings::changeSpeed() {
    for (;;) {
        rings::SpeedHold hold = rings::drawSpeed(r, progress.level);
        if (RingScript* rs = ring()) rs->speed = hold.speed;
        co_await eng::seconds(hold.seconds);
    }
}

void Rings::restartSpeed() {
    // Stopping first keeps a single loop in charge of the speed; two would overwrite each other's
    // draws.
    stopSpeed();
    ieChangeSp = engine().routines().start(object(), changeSpeed());
}

void Rings::stopSpeed() { engine().routines().stop(ieChangeSp); }

void Rings::setTurning(bool on) {
    if (RingScript* rs = ring()) rs->flag = on;
}

// A ball in one of the colours still on the ring.
eng::Routine Rings::instBall() {
    view::show(strela);
    view::playEffect(changeBall);
    co_await eng::seconds(0.3);
    // An empty list leaves no index to draw. Otherwise the colour comes from the list, so the ball
    // has a segment it can burst.
    if (currentList.empty()) co_return;
    h = eng::draw(r, 1, int(currentList.size()) + 1) - 1;
    // Draws 1..4 for the ball's picture, independent of its colour; the index below is b - 1.
    const int b = eng::draw(r, 1, 5);
    const int colour = currentList[size_t(h)];
    ballGo = &spawn(prfbBall, "ball", {ballPosition.x, ballPosition.y, -0.5f});
    BallRotate* br = ball();
    br->flagpress = true;
    if (br->t)
        if (auto* pic = br->t->get<eng::SpriteRenderer>()) {
            pic->color = rings::color[size_t(colour)];
            pic->setSprite(ballSp[size_t(b - 1)]);
        }
    currentColor = rings::nameColor[size_t(colour)];
    rings::showSymbol(ballGo, colour, symbols);
}

void Rings::press() {
    BallRotate* br = ball();
    // Clearing flagpress after this check allows one impulse per ball, so further taps in flight
    // do nothing.
    if (!br || !br->flagpress) return;
    playEffects(swoosh);
    br->flagpress = false;
    if (br->rb) br->rb->addImpulse(shotImpulse);
}

// Called when the ball has left over the top: no heart is lost, the ring keeps its segments and a
// new colour is drawn.
void Rings::instB() {
    ballGo = nullptr;
    startRoutine(instBall());
}

void Rings::collisia(const std::string& s, eng::GameObject* g, eng::Vec2 v) {
    // BallRotate destroys the ball right after this call, so the pointer is dropped first; until
    // the next ball exists, press finds none and returns.
    ballGo = nullptr;
    view::hide(strela);
    // Segment colours within a ring all differ, so a matching tag means the segment that entry h
    // stands for; the size check guards the index.
    if (s != currentColor || size_t(h) >= currentList.size()) {
        playEffects(boomSound);
        startRoutine(boom(v));
        return;
    }
    engine().scenes().destroy(*g);
    eng::GameObject& burst = spawn(effect, "burst", {v.x, v.y, -1.5f});
    if (auto* ps = burst.get<eng::ParticleSystem>()) {
        // The burst takes its colour from entry h, so this must happen before that entry is erased
        // below.
        ps->startColor = rings::color[size_t(currentList[size_t(h)])];
        ps->play();
    }
    pslist.push_back(&burst);
    playEffects(crashRing);
    currentList.erase(currentList.begin() + h);
    // The last segment is gone: the speed loop stops and a key is earned. Otherwise the same ring
    // goes on with a new ball.
    if (currentList.empty()) {
        stopSpeed();
        startRoutine(ieNewRing());
    } else {
        startRoutine(instBall());
    }
}

eng::Routine Rings::boom(eng::Vec2 v) {
    eng::GameObject& explosion = engine().scenes().instantiate(expl, "expl");
    explosion.setLocalPosition(v);
    // Hearts go from the highest index down: with countLose at 3, heart[2] is hidden and 2 remain.
    if (countLose > 0) view::hide(heart[size_t(countLose - 1)]);
    countLose -= 1;
    if (countLose <= 0) closePause();
    spawn(ooops, "ooops", {0, 0, -8.11f});
    view::show(redpanel);
    co_await eng::seconds(0.5);
    view::hide(redpanel);
    if (countLose > 0) {
        // The next ball is started before the explosion is cleared, so play resumes without
        // waiting for it.
        startRoutine(instBall());
        co_await eng::seconds(0.3);
        engine().scenes().destroy(explosion);
        co_return;
    }
    co_await eng::seconds(0.6);
    engine().scenes().destroy(explosion);
    // On the last heart the ring keeps turning for the 1.1 s of the two waits, then both its speed
    // loop and its turning stop. onContinue restarts both.
    stopSpeed();
    setTurning(false);
    endLostRun();
}

// The ring is cleared: a key grows in its light, flies to its slot, and the next ring comes.
eng::Routine Rings::ieNewRing() {
    co_await eng::seconds(0.3);
    view::playEffect(starGetKey);
    playEffects(bril4);
    // Read before countKey rises, so the first key, with a count of 0, flies to slot 0.
    posEnd = shadowKey[size_t(countKey)]->localPosition().xy();
    view::show(Luchi);
    eng::GameObject& key = engine().scenes().instantiate(KeyPrfb, "key", cnvs);
    key.setLocalPosition(posStart);
    key.transform.localScale = scaleStart;
    // The routine waits for the tween to finish, so the key captured by reference stays valid
    // throughout.
    co_await eng::tween(engine(), durationScale,
                        [&](float f) { key.transform.localScale = blend(scaleStart, scaleEnd, f); });
    co_await eng::seconds(0.2);
    view::hide(Luchi);
    co_await eng::seconds(0.1);

    for (eng::GameObject* burst : pslist) engine().scenes().destroy(*burst);
    pslist.clear();
    // The emptied ring has nothing left to show.
    if (currentRing) engine().scenes().destroy(*currentRing);
    // Cleared so that ring() returns null until instFillColor has created the next ring.
    currentRing = nullptr;
    // Must rise before instFillColor starts, because the count chooses the next template.
    countKey += 1;
    const bool more = countKey < keysNeeded();
    // The next ring is started while the key still flies: it appears after 0.3 s, the flight takes
    // 0.6 s.
    if (more) startRoutine(instFillColor());
    eng::GameObject& plus = spawn(prfbYellowPlus, "plusKey", {0, 1, -8.7f});
    plus.transform.localScale = {1, 1};

    co_await eng::tween(engine(), durationPos, [&](float f) {
        key.setLocalPosition(blend(posStart, posEnd, f));
        key.transform.localScale = blend(scaleEnd, scale, f);
    });
    // The counter changes when the key lands, and the lock waits for that moment too.
    view::setText(txtCount, std::to_string(countKey) + "/" + std::to_string(keysNeeded()));
    if (more) co_return;
    startRoutine(openLock());
}

// The last key: the lock opens, the bubble bursts and the present waits to be touched.
eng::Routine Rings::openLock() {
    closePause();
    co_await eng::seconds(0.15);
    view::playEffect(effectZamok);
    co_await eng::seconds(0.1);
    view::hide(zamok);
    co_await eng::seconds(0.5);
    view::playEffect(effectPuzir);
    playEffects(bril3);
    co_await eng::seconds(0.1);
    view::hide(sphera);
    view::show(finger);
    view::hide(pressArea);  // the present takes the taps now
    // The win is stored as soon as the present is ready, before the player touches it.
    storeRunWon();
    if (present) {
        if (auto* a = present->get<eng::Animator>()) a->setEnabled(true);
        view::setTouchEnabled(present, true);
    }
}

void Rings::pressPresent() {
    // A second touch would start the ending again and open the winner panel twice.
    if (presentOpened_) return;
    presentOpened_ = true;
    view::setTouchEnabled(present, false);
    startRoutine(starsPresentIE());
}

eng::Routine Rings::starsPresentIE() {
    view::playEffect(starsPresent);
    playEffects(winner);
    co_await eng::seconds(0.2);
    view::hide(present);
    view::hide(finger);
    co_await eng::seconds(0.5);
    openPanelWinner();
}

void Rings::onContinue() {
    restartSpeed();
    setTurning(true);
    // The run resumes with two hearts, matching heart[0] and heart[1] shown below. Keys, the ring
    // and its remaining segments are kept, so the new ball's colour is drawn from the old list.
    countLose = 2;
    view::show(heart[0]);
    view::show(heart[1]);
    startRoutine(instBall());
}

}  // namespace pirouelle
