// The buttons at the room's sides, the present box and the thought cloud.
#include "core/layout/ui_build.h"
#include "hub/layout/hub_layout.h"
#include "hub/main_scene.h"

namespace pirouelle {

using eng::UiRect;

// Each handler captures the hub by reference, so the hub has to outlive the canvas's buttons. The
// local h only shortens the captures: a reference captured by reference stays bound to the hub
// itself after this function returns.
void buildSideButtons(eng::GameObject& canvas, ScriptMainScene& hub) {
    auto& h = hub;
    // The two columns mirror each other across the 1080 px width: x is 110 on the left and 1080 -
    // 110 = 970 on the right. Rows lie 210 px apart, which leaves 40 px between buttons 170 px
    // high.
    ui::button(canvas, "btnShop", "ui/button/icon/shop", UiRect::centered(110, 560, 170, 170), "openShop",
               [&h] { h.PlayPressBtnSound(); h.shop.openShop(); });
    ui::button(canvas, "btnGame", "ui/button/icon/game", UiRect::centered(110, 770, 170, 170), "openGame",
               [&h] { h.PlayPressBtnSound(); h.gameMenu.openGame(); });
    ui::button(canvas, "btnScreenshot", "ui/button/icon/camera", UiRect::centered(110, 980, 170, 170),
               "loadScreenshot", [&h] { h.PlayPressBtnSound(); h.loadScreenshot(); });
    ui::button(canvas, "btnSetting", "ui/button/icon/settings", UiRect::centered(970, 560, 170, 170), "openSetting",
               [&h] { h.PlayPressBtnSound(); h.settings.openSetting(); });
    ui::button(canvas, "btnShower", "ui/button/icon/shower", UiRect::centered(970, 770, 170, 170), "loadShower",
               [&h] { h.PlayPressBtnSound(); h.dirtiness.loadShower(); });
    ui::button(canvas, "btnLooks", "ui/button/icon/hanger", UiRect::centered(970, 980, 170, 170), "openLooks",
               [&h] { h.PlayPressBtnSound(); h.looks.openLooks(); });
    DailyPresent& gift = hub.dailyPresent;
    gift.present = &ui::button(canvas, "present", "ui/present/box", UiRect::centered(930, 1250, 230, 238),
                               "openPresent", [&gift] { gift.openPresent(); });
    gift.present->setActive(false);
    // The alias is a reference to the pointer field, so assigning the new image to it sets
    // dirtiness.cloudPrefer.
    eng::GameObject*& cloud = hub.dirtiness.cloudPrefer;
    cloud = &ui::image(canvas, "cloudPrefer", "ui/hub/thought_cloud", UiRect::centered(760, 420, 300, 220));
    ui::image(*cloud, "kapelki", "ui/hub/cloud_drops", UiRect::stretch(40, 30, 40, 40)).setTag("kapelki");
    cloud->setActive(false);
}

}  // namespace pirouelle
