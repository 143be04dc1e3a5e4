// The photo shoot's run: the two throwers, photos taken, photos missed, a bomb, pause and continue,
// the lose step and the reset of a declined offer.
#include "games/fotoset/foto_model.h"

#include "games/fotoset/fotoset_frame.h"
#include "games/fotoset/pop_up.h"

#include <utility>

#include "core/progress/progress_tables.h"
#include "core/view.h"
#include "games/fotoset/foto_templates.h"
#include "games/fotoset/girl_pose.h"
#include "games/fotoset/pop_up.h"
#include "games/fotoset/throw_rules.h"
#include "platform/core/random.h"
#include "platform/engine/engine.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/sprite_renderer.h"

namespace pirouelle {

namespace {
constexpr float kPopUpZ = -8.89f, kThrownZ = -1.1f;
}  // namespace

FotoModel::FotoModel() : RunFrame(game_frame::Fotoset) {}

int FotoModel::photosNeeded() const { return countPhotoLevel[ProgressTables::levelIndex(progress.level)]; }

void FotoModel::showCount() {
    view::setText(countTxt, std::to_string(count) + "/" + std::to_string(photosNeeded()));
}

void FotoModel::showLives() {
    for (int i = 0; i < 3; ++i) view::show(fotoLive[size_t(i)], i < countFoto);
}

void FotoModel::onSceneStart() {
    showCount();
    showLives();
}

void FotoModel::onBegin() { runPhotoThrower(); }

// ---- Throwing --------------------------------------------------------------------------------------

void FotoModel::runPhotoThrower() {
    auto& routines = engine().routines();
    routines.stop(photoNum);
    photoNum = routines.start(object(), fotoStart());
}

void FotoModel::runBombThrower() {
    auto& routines = engine().routines();
    routines.stop(bombNum);
    bombNum = routines.start(object(), bombStart());
}

void FotoModel::stopThrowers() {
    engine().routines().stop(photoNum);
    engine().routines().stop(bombNum);
}

eng::Routine FotoModel::fotoStart() {
    co_await eng::seconds(1.3);
    for (;;) {
        throwOne(foto, "foto");
        co_await eng::seconds(fotoset::photoWait(r, count));
    }
}

eng::Routine FotoModel::bombStart() {
    for (;;) {
        throwOne(bmb, "bmb");
        co_await eng::seconds(fotoset::bombWait(r, count));
    }
}

void FotoModel::throwOne(const eng::Template& t, const std::string& name) {
    const fotoset::Throw th = fotoset::drawThrow(r);
    x = th.x;
    impulseX = th.impulseX;
    impulseY = th.impulseY;
    eng::GameObject& o = engine().scenes().instantiate(t, name);
    o.setLocalPosition(eng::Vec3{x, throwY, kThrownZ});
    if (auto* body = o.get<eng::RigidBody2D>()) body->addImpulse({impulseX, impulseY});
    obj.push_back(&o);
}

void FotoModel::forget(eng::GameObject* o) { std::erase(obj, o); }

void FotoModel::clearObjects() {
    for (eng::GameObject* o : obj)
        if (!o->destroyed()) engine().scenes().destroy(*o);
    obj.clear();
}

// ---- Taps and misses -------------------------------------------------------------------------------

void FotoModel::popUp(const eng::Template& t, const std::string& name, eng::Vec3 at, eng::Vec2 scale) {
    eng::GameObject& o = engine().scenes().instantiate(t, name);
    o.setLocalPosition(at);
    o.transform.localScale = scale;
}

const std::string& FotoModel::praisePicture(int d) const {
    switch (fotoset::praiseOf(d)) {
        case fotoset::Praise::Perfect: return perfect;
        case fotoset::Praise::Great: return great;
        default: return cool;
    }
}

void FotoModel::lightApp(float worldX, float worldY, float worldZ) {
    const int k = count;
    playEffects(hlop);
    eng::GameObject& flash = engine().scenes().instantiate(_light, "light");
    const eng::Vec3 popAt{worldX, worldY + 0.3f, kPopUpZ};
    if (fotoset::earnsPraise(k)) {
        eng::GameObject& word = engine().scenes().instantiate(nadpis, "nadpis");
        const std::string& picture = praisePicture(eng::draw(r, 1, 6));
        for (const auto& c : word.children())
            if (auto* s = c->get<eng::SpriteRenderer>()) s->setSprite(picture);
        // Whole on the screen also for a tap near a side.
        const float half = fotoset::kPraiseWidth * fotoset::PopUp::kOvershoot / 2;
        word.setLocalPosition(eng::Vec3{fotoset::wordX(worldX, half), popAt.y, popAt.z});
    } else {
        popUp(plus1, "plus1", popAt);
    }
    // The flash shines from the tap toward the middle of the stage.
    if (worldX < 0) {
        flash.transform.localScale = {-1, 1};
        flash.setLocalPosition(eng::Vec3{worldX + 1.4f, worldY + 0.8f, kPopUpZ});
    } else {
        flash.setLocalPosition(eng::Vec3{worldX - 1.4f, worldY + 0.8f, kPopUpZ});
    }
    if (psPressFoto) {
        psPressFoto->setLocalPosition(eng::Vec3{worldX, worldY, -8.88f});
        view::playEffect(psPressFoto);
    }
    if (girl) girl->pose(worldX);

    count = k + 1;
    if (k == fotoset::kBombsAfter) runBombThrower();
    showCount();
    if (count == photosNeeded()) {
        view::setInteractable(pauseBtn, false);
        stopThrowers();
        engine().routines().start(object(), finish());
        clearObjects();
    }
}

void FotoModel::Explsn(float worldX, float worldY, float worldZ) {
    popUp(expl, "expl", {worldX, worldY, kPopUpZ});
    popUp(boomPrfb, "boomPrfb", {worldX, worldY, kPopUpZ});
    playEffects(boomSound);
    startLoseStep();
}

void FotoModel::minusLive() {
    if (countFoto <= 0) return;
    countFoto -= 1;
    engine().scenes().instantiate(krest, "krest");
    playEffects(wrong);
    view::hide(fotoLive[size_t(countFoto)]);
    if (countFoto == 0) startLoseStep();
}

// ---- A lost run ------------------------------------------------------------------------------------

void FotoModel::startLoseStep() {
    // A bomb and the last miss in the same moment lose the run once.
    if (engine().routines().running(numCont)) return;
    numCont = engine().routines().start(object(), numContAd());
}

eng::Routine FotoModel::numContAd() {
    view::setFill(ringAd, 0);
    stopThrowers();
    clearObjects();
    co_await eng::seconds(1);
    numCont = {};
    // The frame decides on the interstitial (every second loss, 0.3 s later) and shows the lose panel.
    endLostRun();
}

void FotoModel::startAfterLoseAds() { afterInterLose(); }

void FotoModel::onContinue() {
    // A run lost by a bomb keeps its lives.
    if (countFoto <= 1) {
        countFoto = 2;
        view::show(fotoLive[0]);
        view::show(fotoLive[1]);
    }
    runPhotoThrower();
    if (count > fotoset::kBombsAfter) runBombThrower();
}

// Without a continue offer the restart plate comes at once and the counter still shows the lost run;
// the restart button resets it.
void FotoModel::onLosePanel() { keepRunOnPlate_ = !(ad && ad->getActiveGame()); }

void FotoModel::onReset() {
    if (std::exchange(keepRunOnPlate_, false)) return;
    stopThrowers();
    clearObjects();
    count = 0;
    countFoto = 3;
    showCount();
    showLives();
    // A new run after a won one starts fresh: the judges and the lights of the last one go.
    flagGameEnd = false;
    view::setInteractable(pauseBtn, true);
    view::hide(closeFinishBtn);
    view::hide(crown);
    for (eng::GameObject* s : stars) view::hide(s);
    for (eng::GameObject* l : lightsFinish) view::hide(l);
}

// ---- Pause -----------------------------------------------------------------------------------------

bool FotoModel::canPause() const { return !engine().routines().running(numCont); }

void FotoModel::closeWindowFinish() { view::hide(panelMain); }

void FotoModel::onPause() {
    view::setText(countInPause, std::to_string(count) + "/" + std::to_string(photosNeeded()));
    stopThrowers();
    // The cameras in the air are lost without costing lives.
    clearObjects();
}

void FotoModel::onResume() {
    runPhotoThrower();
    if (count > fotoset::kBombsAfter) runBombThrower();
}

}  // namespace pirouelle
