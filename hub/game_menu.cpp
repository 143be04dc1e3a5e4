// The game menu: six games, each resting for a while after a won run, a game opened early for an
// advert, and the check that the girl is ready to play before a game's scene loads.
#include <iterator>
#include <optional>

#include "core/ads/advert.h"
#include "core/clock_text.h"
#include "core/games/game_table.h"
#include "core/lang/lang_records.h"
#include "core/lang/play_lang.h"
#include "core/state/keys.h"
#include "core/state/outfit_path.h"
#include "core/state/stored_date.h"
#include "core/view.h"
#include "hub/main_scene.h"

#include "platform/ui/ui_rect.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/resources/resources.h"
#include "platform/store/store.h"
#include "platform/time/clock.h"
#include "platform/ui/scroll_view.h"

namespace pirouelle {

namespace {

// "platya/3" -> "platya".
std::string garmentType(const std::string& path) { return path.substr(0, path.find('/')); }

// A dress, a swimsuit or shorts 7 is a whole outfit; anything else needs a top and a bottom.
bool dressed(const std::string& down, const std::string& up, const std::string& sviter) {
    std::string type = garmentType(down);
    if (type == "platya" || type == "kupa" || down == "shorts/7") return true;
    return (!up.empty() || !sviter.empty()) && !down.empty();
}

}  // namespace

void ScriptMainScene::openGame() {
    if (view::shown(kassa)) backFromKassa();
    openPanel(panelGame, &ScriptMainScene::OpenPanelGameSound);
    setGameTitles();
    CheckTimeGame();
    if (content)
        if (auto* scroll = content->parent()->get<eng::ScrollView>()) {
            scroll->stopMovement();
            scroll->setContentPosition({scroll->contentPosition().x, 0});
        }
    if (ad) ad->RefreshRewardedAdGame();  // a request that did not fill is made again
    bool resting = false;
    for (const GameSlot& slot : gameSlots) resting = resting || engine().routines().running(slot.countdown);
    engine().routines().stop(ieCheckRewGame);
    if (resting) ieCheckRewGame = engine().routines().start(object(), checkRewGame());
}

void ScriptMainScene::closeGame() {
    closePanel(gameWindow);
    engine().routines().stop(ieCheckRewGame);
    for (GameSlot& slot : gameSlots) {
        if (!engine().routines().running(slot.countdown)) continue;
        engine().routines().stop(slot.countdown);
        view::hide(slot.openAdsBtn);
    }
}

void ScriptMainScene::CheckTimeGame() {
    auto& store = engine().store();
    const bool advertReady = ad && ad->getActiveGame();
    for (size_t i = 0; i < kGameCount; ++i) {
        const GameRecord& g = kGames[i];
        if (store.getString(g.switchKey) == "open") continue;
        int64_t s = secondsSinceStored(store, engine().clock(), g.dateKey);
        if (s < g.cooldown) {
            showGameOpen(i, false);
            // The advert button stays from an earlier rest unless an advert is ready now.
            view::show(gameSlots[i].openAdsBtn, advertReady);
            engine().routines().stop(gameSlots[i].countdown);
            gameSlots[i].countdown = engine().routines().start(object(), timeGameIE(i, int(g.cooldown - s)));
        } else {
            showGameOpen(i, true);
            store.setString(g.switchKey, "open");
        }
    }
}

eng::Routine ScriptMainScene::timeGameIE(size_t game, int t) {
    const GameRecord& g = kGames[game];
    const GameSlot& slot = gameSlots[game];
    const float c = float(g.cooldown);
    view::setFill(slot.energy, float(g.cooldown - t) / c);
    for (int k = 1; k <= t; ++k) {
        view::setText(slot.timeLeft, clockText(t - k + 1));
        // One second's share each second, counted from the start so that no rounding builds up.
        view::setFill(slot.energy, float(g.cooldown - t + k) / c);
        co_await eng::seconds(1);
    }
    engine().store().setString(g.switchKey, "open");
    showGameOpen(game, true);
}

// The advert buttons of resting games are shown exactly while an advert is loaded.
eng::Routine ScriptMainScene::checkRewGame() {
    for (;;) {
        co_await eng::waitUntil([this] { return ad && ad->getActiveGame(); });
        for (const GameSlot& slot : gameSlots)
            if (engine().routines().running(slot.countdown)) view::show(slot.openAdsBtn);
        co_await eng::waitUntil([this] { return !ad || !ad->getActiveGame(); });
        for (const GameSlot& slot : gameSlots) view::hide(slot.openAdsBtn);
    }
}

void ScriptMainScene::opentRewardGame(const std::string& type) {
    if (!ad || !ad->getActiveGame()) return;
    typeRewardGame = type;
    ad->ShowGame();
}

void ScriptMainScene::afterRewardCloseGame() {
    if (ad) ad->CreateAndLoadRewardedAdGame();
    std::optional<size_t> game = gameIndex(typeRewardGame);
    if (!game) return;
    engine().routines().stop(gameSlots[*game].countdown);
    engine().store().setString(kGames[*game].switchKey, "open");
    showGameOpen(*game, true);
}

void ScriptMainScene::showGameOpen(size_t game, bool open) {
    view::show(gameSlots[game].button, open);
    view::show(gameSlots[game].black, !open);
}

bool ScriptMainScene::checkClothForGame(const std::string& game) {
    const GameRecord* record = gameRecord(game);
    if (!record || record->outfit == OutfitCheck::None) return false;
    const bool swimsuit = record->outfit == OutfitCheck::Swimsuit;
    auto& store = engine().store();
    const std::string down = outfit_path::stored(store, "PathDown");
    const bool clean = store.getString("shower") == "clear";
    const bool clothes = swimsuit ? garmentType(down) == "kupa"
                                  : dressed(down, outfit_path::stored(store, "PathUp"),
                                            outfit_path::stored(store, "PathSviter"));
    const bool shoes = !outfit_path::stored(store, "PathShoes").empty();
    for (eng::GameObject* o : {g1, g2, txtPunkt1, txtPunkt2}) view::show(o);
    view::show(g3, !swimsuit);
    view::show(txtPunkt3, !swimsuit);
    view::setText(txtPunkt2, swimsuit ? lng.wordSwimsuit : lng.wordOuterwear);
    view::setPicture(g1, clean ? GreenGalka : shadowGalka);
    view::setPicture(g2, clothes ? GreenGalka : shadowGalka);
    view::setPicture(g3, shoes ? GreenGalka : shadowGalka);
    layOutChecklist(swimsuit ? 2 : 3);
    return clean && clothes && (swimsuit || shoes);
}

void ScriptMainScene::layOutChecklist(int lines) {
    eng::GameObject* dialog = g1 ? g1->parent() : nullptr;
    if (!dialog) return;
    // The dialog closes up over a line it does not show.
    constexpr float kFull = 560, kLine = 92;
    const float h = kFull - kLine * float(3 - lines);
    if (auto* r = dialog->get<eng::UiRect>()) r->setLayout(eng::UiRect::centered(540, 960, 800, h));
    if (eng::GameObject* ok = dialog->child("ReadyOk"))
        if (auto* r = ok->get<eng::UiRect>()) r->setLayout(eng::UiRect::centered(400, h - 40, 150, 150));
}

void ScriptMainScene::loadGame(size_t game) {
    const GameRecord& g = kGames[game];
    if (g.outfit != OutfitCheck::None && !checkClothForGame(g.scene)) {
        view::show(panelNoReady);
        return;
    }
    // A game not in this build is refused (and logged) by the scene manager; the hub stays as it is.
    engine().scenes().load(g.scene);
}

void ScriptMainScene::ReadyOk() { view::hide(panelNoReady); }

// Each game names itself in its own language file.
void ScriptMainScene::setGameTitles() {
    const std::string code = storedLanguage(engine().store()).code;
    for (size_t i = 0; i < kGameCount; ++i) {
        auto text = engine().resources().readText(textsFolder(kGames[i]) + code);
        if (text) view::setText(gameSlots[i].title, parseLangRecord<LangGameInfo>(*text).wordName);
    }
}

}  // namespace pirouelle
