// The heads-up display along the top and the buttons at the room's sides.
#include "core/layout/ui_build.h"
#include "hub/layout/hub_layout.h"
#include "hub/main_scene.h"
#include "platform/ui/image.h"

namespace pirouelle {

using eng::UiRect;

namespace {
// The text object is handed back through the reference, so the caller's field is bound in the same
// call. The icon spans -40 to 60 on a plate 280 wide and so juts out 40 to the left; the text
// spans 65 to 255 and clears it.
eng::GameObject& valuePlate(eng::GameObject& hud, const char* name, const char* icon, float x, eng::GameObject*& text) {
    auto& plate = ui::image(hud, std::string(name) + "Plate", "ui/hud/plate_value", UiRect::centered(x, 92, 280, 88));
    ui::image(plate, std::string(name) + "Icon", icon, UiRect::centered(10, 44, 100, 100));
    text = &ui::text(plate, name, "0", 54, UiRect::centered(160, 44, 190, 70));
    return plate;
}
}  // namespace

void buildHud(eng::GameObject& canvas, ScriptMainScene& hub) {
    auto& hud = ui::group(canvas, "HUD", UiRect::topStrip(0, 250));
    ui::image(hud, "topBand", "ui/hud/top_band", UiRect::stretch());
    // Pictures are counted from 0 and levels from 1, so the first picture is level 1.
    hub.txtLevel = &ui::image(hud, "txtLevel", hub.levelPicture[0], UiRect::centered(120, 125, 170, 170));
    valuePlate(hud, "txtCoin", "ui/currency/coin", 440, hub.txtCoin);
    valuePlate(hud, "txtCrystall", "ui/currency/crystal", 800, hub.txtCrystall);
    auto& bar = ui::image(hud, "expBar", "ui/bar/exp_frame", UiRect::centered(620, 190, 600, 60));
    // Inset by 9 on each side, the fill is 582 x 42 inside the 600 x 60 frame. Progress is shown
    // by fillAmount and not by resizing, so this layout stays fixed.
    hub.fillExp = &ui::image(bar, "fillExp", "ui/bar/exp_fill", UiRect::stretch(9, 9, 9, 9));
    auto* fill = hub.fillExp->get<eng::Image>();
    fill->fillMethod = eng::FillMethod::Horizontal;
    fill->fillAmount = 0;
    hub.txtExp = &ui::text(bar, "txtExp", "0/50", 38, UiRect::stretch(0, 4, 0, 4), ui::kWhite);
}

void buildSideButtons(eng::GameObject& canvas, ScriptMainScene& hub) {
    // The handlers capture the scene object through this reference, so they stay valid after the
    // function returns, for as long as the hub itself lives.
    auto& h = hub;
    ui::button(canvas, "btnShop", "ui/button/icon/shop", UiRect::centered(110, 560, 170, 170), "openShop",
               [&h] { h.PlayPressBtnSound(); h.openShop(); });
    ui::button(canvas, "btnGame", "ui/button/icon/game", UiRect::centered(110, 770, 170, 170), "openGame",
               [&h] { h.PlayPressBtnSound(); h.openGame(); });
    ui::button(canvas, "btnScreenshot", "ui/button/icon/camera", UiRect::centered(110, 980, 170, 170),
               "loadScreenshot", [&h] { h.PlayPressBtnSound(); h.loadScreenshot(); });
    ui::button(canvas, "btnSetting", "ui/button/icon/settings", UiRect::centered(970, 560, 170, 170), "openSetting",
               [&h] { h.PlayPressBtnSound(); h.openSetting(); });
    ui::button(canvas, "btnShower", "ui/button/icon/shower", UiRect::centered(970, 770, 170, 170), "loadShower",
               [&h] { h.PlayPressBtnSound(); h.loadShower(); });
    // Unlike the buttons above, its handler plays no click sound. It is hidden until something
    // shows it.
    hub.present = &ui::button(canvas, "present", "ui/present/box", UiRect::centered(930, 1250, 230, 238),
                              "openPresent", [&h] { h.openPresent(); });
    hub.present->setActive(false);
    hub.cloudPrefer = &ui::image(canvas, "cloudPrefer", "ui/hub/thought_cloud", UiRect::centered(760, 420, 300, 220));
    // The drops are a child of the cloud, so showing or hiding the cloud takes them with it.
    ui::image(*hub.cloudPrefer, "kapelki", "ui/hub/cloud_drops", UiRect::stretch(40, 30, 40, 40)).setTag("kapelki");
    hub.cloudPrefer->setActive(false);
}

}  // namespace pirouelle
