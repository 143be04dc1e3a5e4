// The shower scene's controller: start-up, the girl's face, the smile, the reward and the exit.
#include "shower/bath_room.h"

#include <utility>

#include "core/lang/lang_key.h"
#include "core/progress/scene_progression.h"
#include "core/state/keys.h"
#include "core/state/outfit_path.h"
#include "core/view.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/resources/resources.h"
#include "platform/store/store.h"
#include "shower/girl_idle.h"

namespace pirouelle {

namespace {
// A stored path is outside input: anything unsafe shows nothing.
void showSprite(eng::GameObject* o, const std::string& path) {
    view::setPicture(o, eng::Resources::isSafePath(path) ? path : std::string());
}
}  // namespace

std::string pathPart(const std::string& path, int n) {
    size_t from = 0;
    for (int i = 0; i < n; ++i) {
        from = path.find('/', from);
        if (from == std::string::npos) return {};
        ++from;
    }
    return path.substr(from, path.find('/', from) - from);
}

BathRoom::BathRoom() : progress(scene_progression::Shower) {}

void BathRoom::awake() {
    progress.bind(object());
    soundRandom_ = engine().makeRandom("Shower/sound");
}

void BathRoom::start() {
    LangSystem();
    initFourParams();
    ad = findAdvert(engine());
    if (ad) ad->loadOb();
    dressForShower();
}

void BathRoom::LangSystem() {
    auto& e = engine();
    lng = LangBath{};
    if (auto text = e.resources().readText(langResourcePath<LangBath>(storedLanguage(e.store()).code)))
        lng = parseLangRecord<LangBath>(*text);
    view::setText(wordFinalPhrase, lng.wordFinalPhrase);
    progress.wordTxtNewLevel = lng.wordTxtNewLevel;
}

std::string BathRoom::lipsNumber() const {
    return pathPart(outfit_path::stored(engine().store(), "PathGirl"), 1) == "1" ? "1" : "2";
}

void BathRoom::dressForShower() {
    const eng::Store& s = engine().store();
    const std::string hairDown = outfit_path::stored(s, "PathHairDown"), hairUp = outfit_path::stored(s, "PathHairUp");
    if (!hairDown.empty()) showSprite(hair, hairDown);
    if (!hairUp.empty()) showSprite(hair, hairUp);
    showSprite(girl, outfit_path::stored(s, "PathGirl"));
    const std::string eyePath = outfit_path::stored(s, "PathEye");
    showSprite(eye, eyePath);
    showSprite(closeEye, eyePath + "/" + pathPart(eyePath, 2));
    const bool dirty = s.getString("shower") == "dirty";
    showSprite(lips, std::string(dirty ? "lips/Sad/" : "lips/Happy/") + lipsNumber());
}

void BathRoom::closeEyeOpen(bool open) {
    if (girlAnim)
        if (auto* idle = girlAnim->get<GirlIdle>()) idle->setEnabled(open);
    view::show(eye, open);
    view::show(closeEye, !open);
}

void BathRoom::smile() {
    auto& s = engine().store();
    showSprite(lips, "lips/Happy/" + lipsNumber());
    const std::string n = pathPart(outfit_path::stored(s, "PathEye"), 2);
    showSprite(eye, "eye/Happy/" + n);
    showSprite(closeEye, "eye/Happy/" + n + "/" + n);
    s.setString("PathEye", "eye/Happy/" + n);
}

void BathRoom::ExpAdd() {
    if (progress.progressionFinished()) return;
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
    if (std::exchange(leaveWhenPaid_, false)) leave();
}

void BathRoom::offPanelChengeLevel() {
    progress.offPanelChengeLevel();
    levelUpClosed_ = true;
}

void BathRoom::loadMain() {
    // The reward is stored already; the exit waits only for the player to see it fly in.
    if (payingOut_) leaveWhenPaid_ = true;
    else leave();
}

void BathRoom::leave() {
    if (ad && ad->getLoadedInterstitial()) ad->ObView();  // its closing loads the hub
    else engine().scenes().load("Main");
}

void BathRoom::playBtnSound() {
    view::setPitch(pressBtnAudio, std::uniform_real_distribution<float>(0.95f, 1.18f)(soundRandom_));
    view::playSource(pressBtnAudio);
}

}  // namespace pirouelle
