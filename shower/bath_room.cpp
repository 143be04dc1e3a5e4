// The shower scene's controller: start-up, the girl's face, the smile, the reward and the exit.
#include "shower/bath_room.h"

#include <utility>

#include "core/lang/lang_key.h"
#include "core/progress/scene_progression.h"
#include "core/state/keys.h"
#include "core/state/outfit_path.h"
#include "core/view.h"
#include "frame/doll/doll_face.h"
#include "frame/doll/doll_idle.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/resources/resources.h"
#include "platform/store/store.h"

namespace pirouelle {

namespace {
// A stored path is outside input: anything unsafe shows nothing.
void showSprite(eng::GameObject* o, const std::string& path) {
    view::setPicture(o, eng::Resources::isSafePath(path) ? path : std::string());
}
}  // namespace

BathRoom::BathRoom() : progress(scene_progression::Shower) {}

void BathRoom::awake() {
    progress.bind(object());
    soundRandom_ = engine().makeRandom("Shower/sound");
}

void BathRoom::start() {
    LangSystem();
    initFourParams();
    ad = findAdvert(engine());
    // A null ad is allowed: leave() then goes straight to the hub.
    if (ad) ad->loadOb();
    dressForShower();
}

void BathRoom::LangSystem() {
    auto& e = engine();
    // Starts from the defaults, which remain when the language file cannot be read.
    lng = LangBath{};
    if (auto text = e.resources().readText(langResourcePath<LangBath>(storedLanguage(e.store()).code)))
        lng = parseLangRecord<LangBath>(*text);
    view::setText(wordFinalPhrase, lng.wordFinalPhrase);
    progress.wordTxtNewLevel = lng.wordTxtNewLevel;
}

std::string BathRoom::lipsPicture(doll_face::Mood mood) const {
    return doll_face::lips(mood, outfit_path::part(outfit_path::stored(engine().store(), "PathGirl"), 1));
}

void BathRoom::dressForShower() {
    const eng::Store& s = engine().store();
    const std::string hairDown = outfit_path::stored(s, "PathHairDown"), hairUp = outfit_path::stored(s, "PathHairUp");
    // Both keys dress the same object, so PathHairUp wins when both are stored. With neither, the
    // hair keeps the picture it has.
    if (!hairDown.empty()) showSprite(hair, hairDown);
    if (!hairUp.empty()) showSprite(hair, hairUp);
    showSprite(girl, outfit_path::stored(s, "PathGirl"));
    const std::string eyePath = outfit_path::stored(s, "PathEye");
    showSprite(eye, eyePath);
    showSprite(closeEye, doll_face::closedEye(eyePath));
    // Any other value, a missing key included, counts as not dirty and gives happy lips.
    const bool dirty = s.getString("shower") == "dirty";
    showSprite(lips, lipsPicture(dirty ? doll_face::Mood::Sad : doll_face::Mood::Happy));
}

void BathRoom::closeEyeOpen(bool open) {
    // The idle animation blinks by itself, so it must be off while the eyes are held shut, or a
    // blink could open them.
    if (girlAnim) girlAnim->setEnabled(open);
    view::show(eye, open);
    view::show(closeEye, !open);
}

void BathRoom::smile() {
    auto& s = engine().store();
    showSprite(lips, lipsPicture(doll_face::Mood::Happy));
    const std::string happy = doll_face::eye(doll_face::Mood::Happy, outfit_path::part(outfit_path::stored(s, "PathEye"), 2));
    showSprite(eye, happy);
    // Derived from the new eye path, so later blinks match the happy eyes. Storing that path below
    // lets dressForShower pick them up on the next visit.
    showSprite(closeEye, doll_face::closedEye(happy));
    s.setString("PathEye", happy);
}

void BathRoom::ExpAdd() {
    // With no award to make, payOut never starts and payingOut_ stays false, so the exit is not
    // held up.
    if (progress.progressionFinished()) return;
    // Cleared before the award starts, so a panel closed after an earlier wash cannot satisfy this
    // wait. The level is also read first, since startExp may raise it.
    levelUpClosed_ = false;
    const int levelBefore = progress.level;
    award_ = progress.startExp();  // stored in this frame
    engine().routines().start(object(), payOut(levelBefore));
}

eng::Routine BathRoom::payOut(int levelBefore) {
    payingOut_ = true;
    co_await eng::waitUntil([this] { return !engine().routines().running(award_); });
    // A new level's coins and crystals are counted in during its panel, which closes last.
    if (progress.level > levelBefore) co_await eng::waitUntil([this] { return levelUpClosed_; });
    payingOut_ = false;
    // The exchange clears the request as it reads it, so an exit pressed during the payment,
    // however many times, leaves once.
    if (std::exchange(leaveWhenPaid_, false)) leave();
}

void BathRoom::offPanelChengeLevel() {
    progress.offPanelChengeLevel();
    // Set after progress has handled the closing, because this flag releases payOut, which may
    // leave the scene.
    levelUpClosed_ = true;
}

void BathRoom::loadMain() {
    // The reward is stored already; the exit waits only for the player to see it fly in.
    if (payingOut_) leaveWhenPaid_ = true;
    else leave();
}

void BathRoom::leave() {
    // Without a loaded interstitial there is no closing to wait for, so the hub is loaded
    // directly.
    if (ad && ad->getLoadedInterstitial()) ad->ObView();  // its closing loads the hub
    else engine().scenes().load("Main");
}

void BathRoom::playBtnSound() {
    // A slightly different pitch for each press keeps repeated clicks from sounding identical.
    view::setPitch(pressBtnAudio, std::uniform_real_distribution<float>(0.95f, 1.18f)(soundRandom_));
    view::playSource(pressBtnAudio);
}

}  // namespace pirouelle
