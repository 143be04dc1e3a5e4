// The wash on the girl: foam while the washcloth rubs her, the rinse, the drops and the end of a wash.
#include "shower/shower_girl.h"

#include <algorithm>
#include <numeric>

#include "core/view.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/store/store.h"
#include "platform/time/clock.h"
#include "shower/bath_room.h"
#include "shower/shower_places.h"

namespace pirouelle {

using namespace shower;

void ShowerGirl::awake() { r = engine().makeRandom("Shower/girl"); }

void ShowerGirl::start() {
    // br stays null without a tagged camera or its BathRoom, so later uses test it.
    if (eng::GameObject* cam = engine().scenes().findWithTag("MainCamera")) br = cam->get<BathRoom>();
    if (isDirty())
        for (eng::GameObject* o : {sleza1, sleza2, green, dirty}) view::show(o);
}

// Read from the store at each call, so the answer changes as soon as final() stores "clear".
bool ShowerGirl::isDirty() const { return engine().store().getString("shower") == "dirty"; }

// ----- foam -----

void ShowerGirl::onTriggerEnter(const eng::Contact&) { startFoam(); }
void ShowerGirl::onTriggerExit(const eng::Contact&) { stopFoam(); }

void ShowerGirl::update(float) {
    // Lifting the finger ends the foam even if the washcloth still touches her and no exit contact
    // comes.
    if (state == "mochalka" && engine().input().pointerReleased()) stopFoam();
}

void ShowerGirl::startFoam() {
    auto& routines = engine().routines();
    // A second contact replaces the running routine; two at once would double the foam and the
    // count.
    if (numerator) routines.stop(numerator);
    numerator = routines.start(object(), Bubble());
}

void ShowerGirl::stopFoam() {
    if (numerator) engine().routines().stop(numerator);
}

eng::Routine ShowerGirl::Bubble() {
    // Contacts in any other step fall through both tests, and the routine ends without effect.
    if (state == "mochalka") {
        if (br) br->closeEyeOpen(false);
        view::hide(sleza1);
        view::hide(sleza2);
    }
    while (state == "mochalka") {
        addBubbles();
        // count1 outlives the routine, so rubbing in several goes adds up. Testing for equality
        // makes the switch to the shower happen once, though foam keeps coming while she is
        // rubbed.
        if (++count1 == kFoamSteps) {
            view::setPicture(pic, showerPic);
            view::hide(bubbleForPic);
            view::show(RainForPic);
            view::playEffect(starPicPS);
            view::playOneShot(effectsAudio, bril1);
        }
        // One batch per physics step, so the foam builds at the same pace at any frame rate.
        co_await eng::nextPhysicsStep();
    }
}

void ShowerGirl::addBubbles() {
    auto& e = engine();
    const eng::Vec2 pointer = e.input().pointerScreen();
    for (int n = 0; n < kBubblesPerStep; ++n) {
        const int s = std::uniform_int_distribution<int>(11, 19)(r);
        // The spread narrows within a batch: the first bubble falls -38..37 from the pointer on
        // each axis, the second -37..36.
        const int reach = 38 - n;
        const int dy = std::uniform_int_distribution<int>(-reach, reach - 1)(r);
        const int dx = std::uniform_int_distribution<int>(-reach, reach - 1)(r);
        eng::GameObject& b = e.scenes().instantiate(prfbBubble, "bubble");
        b.transform.localScale = {s / 100.0f, s / 100.0f};
        // The scatter is in screen units, so it is applied before the conversion to world units.
        const eng::Vec2 at = eng::screenToWorld(e, {pointer.x - float(dx), pointer.y - float(dy)});
        b.setLocalPosition(eng::Vec3{at.x, at.y, kBubbleZ});
        // Kept in order of creation, which lets the rinse eat the foam from both ends.
        bbls.push_back(&b);
    }
}

// ----- rinse -----

void ShowerGirl::startDisapp() {
    auto& routines = engine().routines();
    if (DisBbl) routines.stop(DisBbl);
    DisBbl = routines.start(object(), disappearBbl());
}

void ShowerGirl::stopDisapp() {
    if (DisBbl) engine().routines().stop(DisBbl);
}

void ShowerGirl::removeBubble(size_t index) {
    // Destroyed before the erase, while the index still finds it. The erase shifts every later
    // bubble down by one.
    engine().scenes().destroy(*bbls[index]);
    bbls.erase(bbls.begin() + std::ptrdiff_t(index));
}

void ShowerGirl::revealDrop(std::vector<int>& pool) {
    if (pool.empty()) return;
    // With a single entry the range below would be 1..0, which the distribution does not allow, so
    // index 0 is used directly.
    size_t at = 0;
    // The last index of the pool is only taken when it is the one left.
    if (pool.size() > 1) at = size_t(std::uniform_int_distribution<int>(1, int(pool.size()) - 1)(r) - 1);
    eng::GameObject* drop = kap[size_t(pool[at])];
    if (drop && !drop->activeSelf()) drop->setActive(true);
    // Leaves the pool even if the drop was already showing, so each number comes up once per
    // rinse.
    pool.erase(pool.begin() + std::ptrdiff_t(at));
}

eng::Routine ShowerGirl::disappearBbl() {
    std::vector<int> pool(kDrops);
    std::iota(pool.begin(), pool.end(), 0);
    // The number of steps, one per whole batch of foam. A restarted rinse counts only the bubbles
    // left.
    const int u = int(bbls.size()) / kBubblesPerStep;
    auto* dirt = dirty ? dirty->get<eng::SpriteRenderer>() : nullptr;
    eng::Color colour = dirt ? dirt->color : eng::Color{};
    for (int i = 0; i < u; ++i) {
        // Equal shares: over 50 steps each takes 0.02, so full dirt is gone at the last one. A
        // resumed rinse starts from a fainter colour, hence the floor at 0.
        colour.a = std::max(0.0f, colour.a - 1.0f / float(u));
        if (dirt) dirt->color = colour;
        // From both ends of the foam at once: first, last, second, second-to-last.
        const size_t n = bbls.size();
        // The highest index goes first, so each removal leaves the remaining ones valid: with 8
        // bubbles, 7, 6, 1, 0.
        for (size_t index : {n - 1, n - 2, size_t(1), size_t(0)}) removeBubble(index);
        if (!view::shown(kapls) && i == u / 2) view::show(kapls);
        // Spreads the drops over the rinse: 100 steps and 25 drops reveal one every 4 steps. The
        // first test also keeps u / kDrops from being 0 as a divisor. With 60 steps the interval
        // is 2 and the last calls find the pool empty.
        if (u > kDrops - 1 && i % (u / kDrops) == 0) revealDrop(pool);
        co_await eng::nextPhysicsStep();
    }
    while (!bbls.empty()) removeBubble(bbls.size() - 1);
    // A rinse resumed with too little foam left reveals no drop of its own; without the ones still
    // missing, the towel could never wipe all 25.
    for (int index : pool) view::show(kap[size_t(index)]);
    // The next wash has to build up its foam from nothing.
    count1 = 0;
    // Undoes the shut eyes from Bubble and restarts the idle animation.
    if (br) br->closeEyeOpen(true);
    view::hide(green);
    view::setPicture(pic, polotencePic);
    view::hide(RainForPic);
    view::playEffect(starPicPS);
    view::playOneShot(effectsAudio, bril1);
}

void ShowerGirl::stateFingerPos(float x, float y, float z) {
    if (finger) finger->setLocalPosition(eng::Vec3{x, y, z});
}

// ----- the end of a wash -----

void ShowerGirl::final() {
    view::setPicture(pic, mochalkaPic);
    view::show(bubbleForPic);
    // The drip has stopped by now; hidden, it starts again with the next rinse.
    view::hide(kapls);
    auto& store = engine().store();
    // The reward belongs to a dirty girl only; washing a clean one just resets the pictures and
    // updates the time below.
    if (isDirty()) {
        view::playOneShot(effectsAudio, bril4);
        flyPraise();
        if (br) {
            br->ExpAdd();
            br->smile();
        }
        // Moves on from 1 only, so any other stored value is left alone.
        if (store.getInt("BathRoomBegin") == 1) store.setInt("BathRoomBegin", 2);
        // Stored after the reward has started, so that another wash does not pay again until she
        // is dirty.
        store.setString("shower", "clear");
    }
    store.setString("DataShower", engine().clock().nowText());
}

void ShowerGirl::flyPraise() {
    if (!prfbTxtFly || !flyParent) return;
    // Draws 1..3 and shifts it to index 0..2 of txtCool.
    const int k = std::uniform_int_distribution<int>(1, 3)(r) - 1;
    eng::GameObject& fly = engine().scenes().instantiate(prfbTxtFly, "txtFly", flyParent);
    view::setPicture(&fly, txtCool[size_t(k)]);
}

}  // namespace pirouelle
