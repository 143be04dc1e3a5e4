// The hub's panels: shop, game menu, present and settings, each a window that pops in and out, and the
// tutorial, final and reward windows.
#include "core/layout/ui_build.h"
#include "core/view.h"
#include "core/layout/window_anim.h"
#include "hub/layout/hub_layout.h"
#include "hub/main_scene.h"
#include "hub/script_on_go.h"
#include "platform/audio/audio_source.h"

namespace pirouelle {

using eng::UiRect;

namespace {

struct PanelParts {
    eng::GameObject* panel;
    eng::GameObject* window;
};

PanelParts panel(eng::GameObject& canvas, ScriptMainScene& hub, const char* name, const char* windowName,
                 const char* title, const char* ribbon, const char* closeOp, std::function<void()> close,
                 const char* closeSoundEvent, const char* hideEvent) {
    auto& p = ui::group(canvas, name, UiRect::stretch());
    p.add<eng::AudioSource>().group = eng::AudioGroup::Sound;
    ui::backdrop(p, std::string(name) + "Backdrop");
    auto& w = ui::image(p, windowName, "ui/panel/window", UiRect::centered(540, 1000, 960, 1280), true);
    w.add<ScriptOnGO>();
    ui::addWindowAnimator(w, {closeSoundEvent, hideEvent}, "openWindowSound");
    auto& rib = ui::image(w, std::string(windowName) + "Ribbon", ribbon, UiRect::centered(480, 20, 760, 180));
    ui::text(rib, title, "", 60, UiRect::centered(380, 76, 520, 80), ui::kWhite);
    auto& h = hub;
    ui::button(w, std::string(windowName) + "Close", "ui/button/icon/close", UiRect::centered(900, 60, 130, 130),
               closeOp, [&h, close] {
                   h.PlayPressBtnSound();
                   close();
               });
    p.setActive(false);
    return {&p, &w};
}

void finalPanel(eng::GameObject& canvas, ScriptMainScene& hub) {
    auto& p = ui::group(canvas, "panelFinalGame", UiRect::stretch());
    ui::backdrop(p, "finalBackdrop");
    auto& d = ui::image(p, "finalWindow", "ui/panel/dialog_pink", UiRect::centered(540, 960, 800, 560), true);
    ui::image(d, "finalStar", "ui/fx/big_star", UiRect::centered(400, 0, 220, 220));
    ui::text(d, "wordFinalPhrase", "", 50, UiRect::centered(400, 270, 680, 240));
    auto& h = hub;
    ui::button(d, "closeFinal", "ui/button/icon/tick", UiRect::centered(400, 500, 150, 150), "closeindowEndGame",
               [&h] { h.PlayPressBtnSound(); h.closeindowEndGame(); });
    p.setActive(false);
    hub.progress.panelFinalGame = &p;
}

void tutorialPanel(eng::GameObject& canvas, ScriptMainScene& hub) {
    auto& p = ui::group(canvas, "panelStartGame", UiRect::stretch());
    ui::backdrop(p, "tutorialBackdrop");
    auto& w = ui::image(p, "tutorialWindow", "ui/panel/window_medium_lilac", UiRect::centered(540, 960, 960, 960), true);
    auto& rib = ui::image(w, "tutorialRibbon", "ui/panel/ribbon_lilac", UiRect::centered(480, 20, 760, 180));
    ui::text(rib, "wordInstruction", "", 58, UiRect::centered(380, 76, 520, 80), ui::kWhite);
    ui::text(w, "wordLearnPhrase1", "", 46, UiRect::centered(480, 330, 820, 300));
    ui::image(w, "fingerLearn1", "ui/tutorial/finger", UiRect::centered(480, 620, 180, 180));
    auto& h = hub;
    ui::button(w, "closeTutorial", "ui/button/icon/tick", UiRect::centered(480, 850, 160, 160), "closePanelStartGame",
               [&h] { h.PlayPressBtnSound(); h.closePanelStartGame(); });
    p.setActive(false);
    hub.panelStartGame = &p;
}

void rewardWindow(eng::GameObject& canvas, ScriptMainScene& hub) {
    auto& p = ui::group(canvas, "BuyWindowPresent", UiRect::stretch());
    ui::backdrop(p, "rewardBackdrop");
    auto& d = ui::image(p, "rewardWindow", "ui/panel/dialog", UiRect::centered(540, 960, 800, 560), true);
    ui::text(d, "wordHurryToPickUp", "", 50, UiRect::centered(400, 90, 700, 90));
    ui::image(d, "rewardCoins", "ui/currency/coin_pile", UiRect::centered(260, 270, 220, 180));
    hub.txtWindowCountPresent = &ui::text(d, "txtWindowCountPresent", "", 80, UiRect::centered(520, 270, 260, 110));
    auto& h = hub;
    ui::button(d, "closeRewardWindow", "ui/button/icon/close", UiRect::centered(760, 40, 120, 120), "closeRewardWindow",
               [&h] { h.PlayPressBtnSound(); view::hide(h.BuyWindowPresent); });
    p.setActive(false);
    hub.BuyWindowPresent = &p;
}

}  // namespace

void buildPanels(eng::GameObject& canvas, ScriptMainScene& hub) {
    auto& h = hub;
    auto shop = panel(canvas, hub, "panelShop", "shopWindow", "wordShop", "ui/panel/ribbon_pink", "closeShop",
                      [&h] { h.closeShop(); }, "closeShopPanelSound", "disPanShop");
    auto game = panel(canvas, hub, "panelGame", "gameWindow", "wordGame", "ui/panel/ribbon_lilac", "closeGame",
                      [&h] { h.closeGame(); }, "closeGamePanelSound", "disPanGame");
    auto present = panel(canvas, hub, "panelPresent", "presentWindow", "wordDailyGift", "ui/panel/ribbon_pink",
                         "closePresent", [&h] { h.closePresent(); }, "closePresentPanelSound", "disPanPresent");
    auto setting = panel(canvas, hub, "panelSetting", "settingWindow", "wordSettings", "ui/panel/ribbon_lilac",
                         "closeSetting", [&h] { h.closeSetting(); }, "closeSettingPanelSound", "disPanSetting");
    hub.panelShop = shop.panel;
    hub.shopWindow = shop.window;
    hub.panelGame = game.panel;
    hub.gameWindow = game.window;
    hub.panelPresent = present.panel;
    hub.presentWindow = present.window;
    hub.panelSetting = setting.panel;
    hub.settingWindow = setting.window;
    buildShopContent(*shop.window, hub);
    buildGameMenu(*game.window, hub);
    buildPresentContent(*present.window, hub);
    buildSettingsContent(*setting.window, hub);
    rewardWindow(canvas, hub);
    tutorialPanel(canvas, hub);
    finalPanel(canvas, hub);
}

}  // namespace pirouelle
