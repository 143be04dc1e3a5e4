// The perfume game's run: the countdown, the belt and its chain of ingredients, the press, the
// cauldron, hearts, pause and continue, and the reset after a declined continue.
#include "games/duhi/duhi.h"

#include <algorithm>

#include "core/progress/progress_tables.h"
#include "core/view.h"
#include "games/duhi/script_fruit.h"
#include "platform/anim/animator.h"
#include "platform/engine/engine.h"
#include "platform/physics/rigid_body.h"

namespace pirouelle {

namespace {
ScriptFruit* script(eng::GameObject* f) { return f ? f->get<ScriptFruit>() : nullptr; }

void erase(std::vector<eng::GameObject*>& list, eng::GameObject* f) {
    list.erase(std::remove(list.begin(), list.end(), f), list.end());
}
}  // namespace

Duhi::Duhi() : RunFrame(game_frame::Duhi) {}

// The handle isn't kept, so these routines can't be stopped one by one. Those that must not carry
// on after a reset remember run_ and leave when it has changed.
void Duhi::launch(eng::Routine routine) { engine().routines().start(object(), std::move(routine)); }

eng::GameObject& Duhi::spawn(const eng::Template& t, const std::string& name) {
    return engine().scenes().instantiate(t, name);
}

int Duhi::needed() const {
    // Clamped so that a currentPerfume past the last one still indexes listCount.
    const size_t perfume = size_t(std::clamp(currentPerfume, 0, duhi::kPerfumes - 1));
    return listCount[ProgressTables::levelIndex(progress.level)][perfume];
}

// Compares with the picture wanted at the moment of the call, so the answer for the same
// ingredient can change once chooseWanted has picked another.
bool Duhi::showsWanted(const eng::GameObject* f) const {
    return f && view::picture(f) == spriteFruits[size_t(currentNumSprite)];
}

void Duhi::onSceneStart() {
    fruits.clear();
    view::setText(countFruitTxt, "0/" + std::to_string(needed()));
    showPerfumeCount(currentPerfume);
    for (eng::GameObject* o : {cloud, whiteRama, panelRed, blackPanel123}) view::hide(o);
    for (eng::GameObject* burst : explHeart) view::hide(burst);
    for (eng::GameObject* place : perfumes)
        if (place) place->setLocalPosition(kBottleHome);
}

void Duhi::onBegin() {
    // Off during the countdown; startGame turns them on again.
    setButtons(false);
    launch(black123());
}

eng::Routine Duhi::black123() {
    const uint64_t run = run_;
    view::show(blackPanel123);
    view::show(txt123);
    for (int n = 3; n >= 1; --n) {
        view::setText(txt123, std::to_string(n));
        if (auto* pop = txt123 ? txt123->get<eng::Animator>() : nullptr) pop->play("pop");
        co_await eng::seconds(1);
        // A reset during the wait raised run_; without this check the old countdown would go on
        // and start a game in the abandoned run.
        if (run != run_) co_return;
    }
    view::hide(blackPanel123);
    startGame();
}

// Runs after each completed countdown, so for later perfumes too and not just the first. The
// wanted picture and the spacing count must be set before createFruit, which uses both.
void Duhi::startGame() {
    create = true;
    setButtons(true);
    currentIngr = 0;
    view::show(fruitPlate);
    view::show(countFruitTxt);
    view::setText(countFruitTxt, "0/" + std::to_string(needed()));
    showPerfumeCount(currentPerfume);
    chooseWanted();
    showWanted();
    count_6_11 = 0;
    countRand = duhi::drawCountRand(r);
    beltVelocity_ = speed;
    createFruit();
}

void Duhi::chooseWanted() { currentNumSprite = duhi::drawOtherThan(r, currentNumSprite); }

void Duhi::showWanted() {
    view::setPicture(pictureInCloud, spriteFruits[size_t(currentNumSprite)]);
    view::show(cloud);
    view::playEffect(StarChange);
    playEffects(bril1);
}

void Duhi::showPerfumeCount(int done) {
    const std::string text = std::to_string(done) + "/" + std::to_string(duhi::kPerfumes);
    view::setText(countDuhiTxt, text);
    view::setText(countDuhiPauseTxt, text);
}

void Duhi::setButtons(bool on) {
    view::setInteractable(pressBtn, on);
    view::setInteractable(pauseBtn, on);
}

// ---- The belt -----------------------------------------------------------------------------------------

void Duhi::createFruit() {
    if (!create) return;
    ++count_6_11;
    eng::GameObject& f = spawn(fruitPrfb, "fruit");
    int picture;
    // The countRand-th ingredient is the wanted one: with countRand 4, three others come first,
    // then the wanted picture, and a new spacing is drawn.
    if (count_6_11 == countRand) {
        picture = currentNumSprite;
        count_6_11 = 0;
        countRand = duhi::drawCountRand(r);
    } else {
        picture = duhi::drawOtherThan(r, currentNumSprite);
    }
    script(&f)->picture = picture;
    view::setPicture(&f, spriteFruits[size_t(picture)]);
    if (auto* rb = script(&f)->rb) rb->setVelocity({speed, 0});
    fruits.push_back(&f);
}

void Duhi::deleteFruit(eng::GameObject* f) {
    // Dropped from the list and the zone first, so neither keeps a pointer to the destroyed
    // object.
    erase(fruits, f);
    if (fruitInQuad == f) fruitInQuad = nullptr;
    engine().scenes().destroy(*f);
}

void Duhi::setFruitInQuad(eng::GameObject* f) {
    fruitInQuad = f;
    if (showsWanted(f) && create) view::show(whiteRama);
}

void Duhi::delFruitInQuad() {
    fruitInQuad = nullptr;
    if (view::shown(whiteRama)) view::hide(whiteRama);
}

void Duhi::moveBelt(float velocity) {
    // BeltMotion reads this through beltVelocity. Pressed ingredients have already left fruits, so
    // a change of speed here doesn't disturb their flight.
    beltVelocity_ = velocity;
    for (eng::GameObject* f : fruits)
        if (auto* rb = script(f)->rb) rb->setVelocity({velocity, 0});
}

eng::Routine Duhi::speedChange() {
    // Doesn't end by itself; stopSpeed ends it through the kept handle.
    for (;;) {
        const duhi::SpeedHold hold = duhi::drawBeltSpeed(r, progress.level, currentPerfume);
        speed = hold.speed;
        moveBelt(speed);
        co_await eng::seconds(hold.seconds);
    }
}

void Duhi::restartSpeed() {
    // The old routine is stopped first, or two of them would set the speed against each other.
    stopSpeed();
    speedIE = engine().routines().start(object(), speedChange());
}

void Duhi::stopSpeed() {
    if (speedIE) engine().routines().stop(speedIE);
    speedIE = {};
}

// ---- Press, cauldron, errors ------------------------------------------------------------------------

void Duhi::pressDown() {
    if (countError <= 0) return;  // lost: the lose panel is on its way
    eng::GameObject* f = fruitInQuad;
    if (!f) {
        playEffects(wrong);
        error();
        return;
    }
    // Off until the ingredient lands: a hit that leaves more to collect, or a miss with hearts
    // left, turns them on again.
    setButtons(false);
    erase(fruits, f);
    fruitInQuad = nullptr;
    view::hide(whiteRama);
    ScriptFruit* s = script(f);
    s->pressed = true;
    if (s->rb) {
        s->rb->setVelocity({0, 0});
        s->rb->addImpulse({0, 2});
        s->rb->setGravityScale(1.5f);
    }
    // onReset clears this list as well as fruits, so an ingredient in mid-flight doesn't survive a
    // reset.
    flying_.push_back(f);
}

void Duhi::checkFruit(eng::GameObject* g) {
    // The match and the picture name are read before the object is destroyed; the name is then put
    // on the badFruit.
    const bool right = showsWanted(g);
    const std::string picture = view::picture(g);
    erase(flying_, g);
    erase(fruits, g);
    engine().scenes().destroy(*g);
    if (countError <= 0) return;  // landed after the last heart was lost
    if (right) {
        view::playEffect(vsplesk);
        playEffects(bulk);
        launch(iePlayIngrInKotel());
        return;
    }
    error();
    view::playEffect(vspleskBad);
    playEffects(bulk);
    playEffects(wrong);
    view::setPicture(&spawn(badFruit, "badFruit"), picture);
}

void Duhi::error() {
    if (countError <= 0) return;
    // Lowered first, so it is also the index of the heart just lost: going from 3 to 2 hides
    // heart[2], going from 1 to 0 hides heart[0].
    --countError;
    view::show(explHeart[size_t(countError)]);
    view::hide(heart[size_t(countError)]);
    spawn(ooops, "ooops");
    if (countError > 0) {
        setButtons(true);
    } else {
        // Nothing more to press until the lose panel decides.
        setButtons(false);
        endLostRun();
    }
    launch(IEErrorPanel());
}

eng::Routine Duhi::IEErrorPanel() {
    view::show(panelRed);
    co_await eng::seconds(0.5);
    view::hide(panelRed);
}

// ---- Pause, loss, continue, reset -------------------------------------------------------------------

void Duhi::onPause() {
    // While this is false createFruit returns at once, so the standing belt gets no new
    // ingredients.
    create = false;
    stopSpeed();
    // Stops the ingredients but leaves speed as it was, so resumeBelt can go on at the old speed.
    moveBelt(0);
}

void Duhi::resumeBelt() {
    create = true;
    // The first perfume runs at a fixed speed; finishPerfume starts the speed routine from the
    // second one on, so there is none to restart before that.
    if (currentPerfume > 0) restartSpeed();
    // An ingredient that reached the screen while the belt stood could not ask for its successor.
    if (!fruits.empty()) script(fruits.back())->createNext = false;
    moveBelt(speed);
}

void Duhi::onResume() { resumeBelt(); }

void Duhi::onLosePanel() {
    create = false;
    stopSpeed();
    moveBelt(0);
}

void Duhi::onContinue() {
    // Two hearts come back, heart[0] and heart[1], while heart[2] stays lost. The count has to
    // match the indexes error works with.
    countError = 2;
    for (size_t i = 0; i < 2; ++i) {
        view::show(heart[i]);
        view::hide(explHeart[i]);
    }
    setButtons(true);
    resumeBelt();
}

void Duhi::onReset() {
    // Raised before anything else, so waiting routines of this run see the change and leave when
    // they resume.
    ++run_;
    progress.showAllBanked();  // a perfume's reward whose routine stops here was stored already
    create = false;
    stopSpeed();
    for (auto* list : {&fruits, &flying_}) {
        for (eng::GameObject* f : *list) engine().scenes().destroy(*f);
        list->clear();
    }
    fruitInQuad = nullptr;
    view::hide(whiteRama);
    view::hide(cloud);
    view::setPicture(pictureInCloud, "");
    for (eng::GameObject* place : perfumes)
        if (place) place->setLocalPosition(kBottleHome);
    currentPerfume = 0;
    currentIngr = 0;
    countError = 3;
    speed = duhi::kFirstSpeed;
    beltVelocity_ = 0;
    for (eng::GameObject* t : {countFruitTxt, countDuhiTxt, countDuhiPauseTxt}) view::setText(t, "");
    view::setFill(fillFruitLine, 0);
    for (eng::GameObject* burst : explHeart) view::hide(burst);
    for (eng::GameObject* h : heart) view::show(h);
}

}  // namespace pirouelle
