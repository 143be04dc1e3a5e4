// The game menu: six games, each resting for a while after a won run, a game opened early for an
// advert, and the check that the girl is ready to play before a game's scene loads.
#include <iterator>
#include <optional>

#include "core/ads/advert.h"
#include "core/clock_text.h"
#include "core/lang/lang_records.h"
#include "core/lang/play_lang.h"
#include "core/state/keys.h"
#include "core/state/outfit_path.h"
#include "core/state/stored_date.h"
#include "core/view.h"
#include "hub/game_menu.h"
#include "hub/wardrobe.h"

#include "platform/ui/ui_rect.h"
#include "platform/engine/engine.h"
#include "platform/core/scene.h"
#include "platform/resources/resources.h"
#include "platform/store/store.h"
#include "platform/time/clock.h"
#include "platform/ui/scroll_view.h"

namespace pirouelle {

namespace {

// Gives the position in kGames, which is also the position in gameSlots, or nothing for a name
// that is not in the table.
std::optional<size_t> gameOf(const std::string& scene) {
    for (size_t i = 0; i < std::size(kGames); ++i)
        if (scene == kGames[i].scene) return i;
    return std::nullopt;
}

// "platya/3" -> "platya".
std::string garmentType(const std::string& path) { return path.substr(0, path.find('/')); }

// A dress, a swimsuit or shorts 7 is a whole outfit; anything else needs a top and a bottom.
bool dressed(const std::string& down, const std::string& up, const std::string& sviter) {
    // Dresses and swimsuits are told by type, the shorts by their whole path: "shorts/7" passes
    // alone, while "shorts/3" also needs an up or a sviter path. An empty bottom always fails.
    std::string type = garmentType(down);
    if (type == "platya" || type == "kupa" || down == "shorts/7") return true;
    return (!up.empty() || !sviter.empty()) && !down.empty();
}

}  // namespace

// CheckTimeGame has to run before the search for resting games further down, because it starts the
// countdowns that the search looks for.
void GameMenu::openGame() {
    wardrobe.closeProductWindow();
    hub.openPanel(panelGame);
    OpenPanelGameSound();
    setGameTitles();
    CheckTimeGame();
    if (content)
        if (auto* scroll = content->parent()->get<eng::ScrollView>()) {
            // Movement is stopped first, so that a swipe still running does not carry the list
            // away from its new position. Only the vertical position is reset.
            scroll->stopMovement();
            scroll->setContentPosition({scroll->contentPosition().x, 0});
        }
    if (hub.ad) hub.ad->RefreshRewardedAdGame();  // a request that did not fill is made again
    bool resting = false;
    for (const GameSlot& slot : gameSlots) resting = resting || hub.engine().routines().running(slot.countdown);
    // The old watcher is stopped even when no game rests, so opening the menu again never leaves
    // two of them running.
    hub.engine().routines().stop(ieCheckRewGame);
    if (resting) ieCheckRewGame = hub.engine().routines().start(hub.object(), checkRewGame());
}

// Stopping the countdowns loses no time: the rest is measured from the stored date, and
// CheckTimeGame works out what is left when the menu opens again.
void GameMenu::closeGame() {
    hub.closePanel(gameWindow);
    hub.engine().routines().stop(ieCheckRewGame);
    for (GameSlot& slot : gameSlots) {
        if (!hub.engine().routines().running(slot.countdown)) continue;
        hub.engine().routines().stop(slot.countdown);
        view::hide(slot.openAdsBtn);
    }
}

void GameMenu::CheckTimeGame() {
    auto& store = hub.engine().store();
    const bool advertReady = hub.ad && hub.ad->getActiveGame();
    for (size_t i = 0; i < std::size(kGames); ++i) {
        const GameKeys& g = kGames[i];
        // A game already stored as open is passed over, and its buttons are left as they are.
        if (store.getString(g.switchKey) == "open") continue;
        int64_t s = secondsSinceStored(store, hub.engine().clock(), g.dateKey);
        if (s < g.cooldown) {
            showGameOpen(i, false);
            // The advert button stays from an earlier rest unless an advert is ready now.
            view::show(gameSlots[i].openAdsBtn, advertReady);
            // The slot keeps only one countdown handle, so the old countdown must stop before the
            // new one replaces it; otherwise two would write the same text and bar. With a
            // cooldown of 600 and 150 seconds gone, the new one gets 450.
            hub.engine().routines().stop(gameSlots[i].countdown);
            gameSlots[i].countdown = hub.engine().routines().start(hub.object(), timeGameIE(i, int(g.cooldown - s)));
        } else {
            showGameOpen(i, true);
            store.setString(g.switchKey, "open");
        }
    }
}

eng::Routine GameMenu::timeGameIE(size_t game, int t) {
    const GameKeys& g = kGames[game];
    const GameSlot& slot = gameSlots[game];
    const float c = float(g.cooldown);
    view::setFill(slot.energy, float(g.cooldown - t) / c);
    for (int k = 1; k <= t; ++k) {
        view::setText(slot.timeLeft, clockText(t - k + 1));
        // One second's share each second, counted from the start so that no rounding builds up.
        view::setFill(slot.energy, float(g.cooldown - t + k) / c);
        co_await eng::seconds(1);
    }
    hub.engine().store().setString(g.switchKey, "open");
    showGameOpen(game, true);
}

// The advert buttons of resting games are shown exactly while an advert is loaded.
eng::Routine GameMenu::checkRewGame() {
    // Waits in turn for an advert to load and for it to go, and touches the buttons only at those
    // changes. The loop has no end of its own: openGame and closeGame stop it.
    for (;;) {
        co_await eng::waitUntil([this] { return hub.ad && hub.ad->getActiveGame(); });
        for (const GameSlot& slot : gameSlots)
            if (hub.engine().routines().running(slot.countdown)) view::show(slot.openAdsBtn);
        co_await eng::waitUntil([this] { return !hub.ad || !hub.ad->getActiveGame(); });
        for (const GameSlot& slot : gameSlots) view::hide(slot.openAdsBtn);
    }
}

void GameMenu::opentRewardGame(const std::string& type) {
    if (!hub.ad || !hub.ad->getActiveGame()) return;
    // Remembered before the advert is shown, because the outcome arrives later as flags that do
    // not say which game it was for.
    typeRewardGame = type;
    hub.ad->ShowGame();
}

// The next advert is requested before the name is looked up, so that happens even when the name
// matches no game. The countdown is stopped because the game is open now and must not go on
// showing time left.
void GameMenu::afterRewardCloseGame() {
    if (hub.ad) hub.ad->CreateAndLoadRewardedAdGame();
    std::optional<size_t> game = gameOf(typeRewardGame);
    if (!game) return;
    hub.engine().routines().stop(gameSlots[*game].countdown);
    hub.engine().store().setString(kGames[*game].switchKey, "open");
    showGameOpen(*game, true);
}

void GameMenu::showGameOpen(size_t game, bool open) {
    view::show(gameSlots[game].button, open);
    view::show(gameSlots[game].black, !open);
}

// Fills in the checklist as well as giving the answer, so the marks are up to date before
// panelNoReady is shown. Para wants a clean girl in a swimsuit and drops the shoe line; the other
// listed games want her clean, dressed and shod. A name outside the list gets false with the
// checklist untouched.
bool GameMenu::checkClothForGame(const std::string& game) {
    const bool para = game == "Para";
    if (!para && game != "Fotoset" && game != "Lift" && game != "Parashut" && game != "Rings") return false;
    auto& store = hub.engine().store();
    const std::string bottom = outfit_path::stored(store, "PathDown");
    // Only the exact value "clear" counts, so a missing key is taken as not clean.
    const bool clean = store.getString("shower") == "clear";
    const bool clothes = para ? garmentType(bottom) == "kupa"
                              : dressed(bottom, outfit_path::stored(store, "PathUp"),
                                        outfit_path::stored(store, "PathSviter"));
    const bool shod = !outfit_path::stored(store, "PathShoes").empty();
    for (eng::GameObject* o : {g1, g2, txtPunkt1, txtPunkt2}) view::show(o);
    view::show(g3, !para);
    view::show(txtPunkt3, !para);
    view::setText(txtPunkt2, para ? hub.lng.wordSwimsuit : hub.lng.wordOuterwear);
    view::setPicture(g1, clean ? GreenGalka : shadowGalka);
    view::setPicture(g2, clothes ? GreenGalka : shadowGalka);
    view::setPicture(g3, shod ? GreenGalka : shadowGalka);
    layOutChecklist(para ? 2 : 3);
    return clean && clothes && (para || shod);
}

void GameMenu::layOutChecklist(int lines) {
    eng::GameObject* dialog = g1 ? g1->parent() : nullptr;
    if (!dialog) return;
    // The dialog closes up over a line it does not show.
    constexpr float kFull = 560, kLine = 92;
    // Three lines give the full 560, two give 468. The button's centre follows at 520 or 428,
    // always 40 above the dialog's lower edge.
    const float h = kFull - kLine * float(3 - lines);
    if (auto* rect = dialog->get<eng::UiRect>()) rect->setLayout(eng::UiRect::centered(540, 960, 800, h));
    if (eng::GameObject* ok = dialog->child("ReadyOk"))
        if (auto* rect = ok->get<eng::UiRect>()) rect->setLayout(eng::UiRect::centered(400, h - 40, 150, 150));
}

void GameMenu::loadGameScene(size_t game, bool checkOutfit) {
    const char* scene = kGames[game].scene;
    // The check runs only when asked for, and a failed one leaves the player in the hub with the
    // checklist open.
    if (checkOutfit && !checkClothForGame(scene)) {
        view::show(panelNoReady);
        return;
    }
    // A game not in this build is refused (and logged) by the scene manager; the hub stays as it is.
    hub.engine().scenes().load(scene);
}

// The numbers here and below are positions in kGames, so reordering that table would send these
// buttons to other games. Only loadDuhi skips the outfit check.
void GameMenu::loadFotoModel() { loadGameScene(0, true); }
void GameMenu::loadDuhi() { loadGameScene(1, false); }
void GameMenu::loadPara() { loadGameScene(2, true); }
void GameMenu::loadLift() { loadGameScene(3, true); }
void GameMenu::loadParashut() { loadGameScene(4, true); }
void GameMenu::loadRings() { loadGameScene(5, true); }

void GameMenu::ReadyOk() { view::hide(panelNoReady); }

// Each game names itself in its own language file.
void GameMenu::setGameTitles() {
    const std::string code = storedLanguage(hub.engine().store()).code;
    for (size_t i = 0; i < std::size(kGames); ++i) {
        // When a game has no file for the current language, its title keeps the text it had.
        auto text = hub.engine().resources().readText(std::string("Language/") + kGames[i].scene + "/" + code);
        if (text) view::setText(gameSlots[i].title, parseLangRecord<LangGameInfo>(*text).wordName);
    }
}

// Called every frame. rewFlagGame tells that an outcome has arrived and flagGame that the reward
// was earned; they are cleared before anything else, so one advert is not handled twice. Without a
// reward a new advert is requested and the menu closes.
void GameMenu::handleGameAdvert() {
    if (!hub.ad || !hub.ad->rewFlagGame) return;
    if (hub.ad->flagGame) {
        hub.ad->flagGame = hub.ad->rewFlagGame = false;
        afterRewardCloseGame();
        return;
    }
    hub.ad->rewFlagGame = false;
    hub.ad->CreateAndLoadRewardedAdGame();
    closeGame();
}

void GameMenu::OpenPanelGameSound() { hub.playPanelSound(panelGame, hub.appearSound); }
void GameMenu::closeGamePanelSound() { hub.playPanelSound(panelGame, hub.disSound); }

}  // namespace pirouelle
