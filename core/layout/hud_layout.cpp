// The heads-up display along the top.
#include "core/layout/ui_build.h"
#include "core/layout/hud_layout.h"
#include "core/progress/progression.h"
#include "platform/ui/image.h"

namespace pirouelle {

using eng::UiRect;

namespace {
// Builds one counter and hands its number back through the reference, so the progression's own
// pointer is set here. Positions are inside the 280 by 88 plate: the 100-wide icon centred at x 10
// overhangs the left edge by 40.
eng::GameObject& valuePlate(eng::GameObject& hud, const char* name, const char* icon, float x, eng::GameObject*& text) {
    auto& plate = ui::image(hud, std::string(name) + "Plate", "ui/hud/plate_value", UiRect::centered(x, 92, 280, 88));
    ui::image(plate, std::string(name) + "Icon", icon, UiRect::centered(10, 44, 100, 100));
    text = &ui::text(plate, name, "0", 54, UiRect::centered(160, 44, 190, 70));
    return plate;
}
}  // namespace

void buildHud(eng::GameObject& canvas, Progression& hub) {
    auto& hud = ui::group(canvas, "HUD", UiRect::topStrip(0, 250));
    ui::image(hud, "topBand", "ui/hud/top_band", UiRect::stretch());
    hub.txtLevel = &ui::image(hud, "txtLevel", hub.levelPicture[0], UiRect::centered(120, 125, 170, 170));
    // The strip starts at the screen's top left corner, so these positions are also screen
    // positions. buildEffects repeats the centres of both plates and the bar as plain numbers;
    // move them together.
    valuePlate(hud, "txtCoin", "ui/currency/coin", 440, hub.txtCoin);
    valuePlate(hud, "txtCrystall", "ui/currency/crystal", 800, hub.txtCrystall);
    auto& bar = ui::image(hud, "expBar", "ui/bar/exp_frame", UiRect::centered(620, 190, 600, 60));
    hub.fillExp = &ui::image(bar, "fillExp", "ui/bar/exp_fill", UiRect::stretch(9, 9, 9, 9));
    auto* fill = hub.fillExp->get<eng::Image>();
    fill->fillMethod = eng::FillMethod::Horizontal;
    // Starts empty to agree with the "0/50" text below.
    fill->fillAmount = 0;
    hub.txtExp = &ui::text(bar, "txtExp", "0/50", 38, UiRect::stretch(0, 4, 0, 4), ui::kWhite);
}

}  // namespace pirouelle
