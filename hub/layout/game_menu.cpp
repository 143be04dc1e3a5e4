// The game menu's window: six game buttons in two columns, each with the dark cover it wears while the
// game rests, and the checklist that tells what the girl still needs before a game.
#include "core/layout/ui_build.h"
#include "core/games/game_table.h"
#include "hub/layout/hub_layout.h"
#include "hub/game_menu.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"

namespace pirouelle {

using eng::UiRect;

namespace {

constexpr eng::Color kPlum{0.353f, 0.227f, 0.29f, 1};

// A game button is 440 x 300; the cells leave a gap between the columns and the rows.
constexpr float kSlotW = 420, kSlotH = 286, kColumnX[] = {10, 450}, kRowStep = 340, kTopGap = 34;

eng::GameObject& outlined(eng::GameObject& label, float width) {
    auto* t = label.get<eng::Text>();
    t->outlineWidth = width;
    t->outlineColor = kPlum;
    return label;
}

// The slot's own picture stays under the cover, so a resting game still shows what it is.
void gameSlot(eng::GameObject& content, GameMenu& menu, size_t i) {
    const GameRecord& game = kGames[i];
    const std::string p = game.slotPrefix;
    auto& slot = ui::group(content, p + "Slot",
                           UiRect::topLeft(kColumnX[i % 2], kTopGap + kRowStep * float(i / 2), kSlotW, kSlotH));
    // Positions on the picture are given on its own 440 x 300 grid.
    const float k = kSlotW / 440;
    auto at = [k](float x, float y, float w, float h) { return UiRect::centered(x * k, y * k, w * k, h * k); };
    auto from = [k](float x, float y, float w, float h) { return UiRect::topLeft(x * k, y * k, w * k, h * k); };
    ui::image(slot, p + "Picture", game.tile, UiRect::stretch());

    auto& h = menu;
    auto& button = ui::button(slot, p + "Button", game.tile, UiRect::stretch(), game.loadOp, [&h, i] {
        h.hub.PlayPressBtnSound();
        h.loadGame(i);
    });
    auto& title = ui::text(button, p + "Title", "", 34, at(220, 243, 340, 40));

    auto& black = ui::image(slot, p + "Black", "ui/game/cover", UiRect::stretch(), true);
    auto& frame = ui::image(black, p + "EnergyFrame", "ui/bar/energy_frame", from(60, 150, 320, 48));
    auto& energy = ui::image(frame, p + "Energy", "ui/bar/energy_fill", from(9, 9, 302, 30));
    auto* fill = energy.get<eng::Image>();
    fill->fillMethod = eng::FillMethod::Horizontal;
    fill->fillAmount = 0;
    auto& timeLeft = outlined(ui::text(frame, p + "TimeLeft", "", 30, at(160, 24, 300, 40), ui::kWhite), 3);
    outlined(ui::text(black, "closedTxt", "", 36, at(220, 243, 340, 40), ui::kWhite), 3);

    const std::string scene = game.scene;
    auto& ads = ui::button(black, p + "OpenAdsBtn", "ui/button/icon/video", from(316, 24, 110, 110),
                           "opentRewardGame:" + scene, [&h, scene] {
                               h.hub.PlayPressBtnSound();
                               h.opentRewardGame(scene);
                           });
    outlined(ui::text(ads, "openTxt", "", 30, at(55, 118, 150, 36), ui::kWhite), 3);
    ads.setActive(false);
    black.setActive(false);

    menu.gameSlots[i].button = &button;
    menu.gameSlots[i].black = &black;
    menu.gameSlots[i].energy = &energy;
    menu.gameSlots[i].openAdsBtn = &ads;
    menu.gameSlots[i].timeLeft = &timeLeft;
    menu.gameSlots[i].title = &title;
}

void gameList(eng::GameObject& gameWindow, GameMenu& menu) {
    auto& view = ui::image(gameWindow, "gameScroll", "", UiRect::topLeft(40, 140, 880, 1060), true);
    view.get<eng::Image>()->color = {1, 1, 1, 0};
    auto& scroll = view.add<eng::ScrollView>();
    auto& content = ui::group(view, "content", UiRect::topLeft(0, 0, 880, kTopGap + 3 * kRowStep));
    scroll.content = &content;
    menu.content = &content;
    for (size_t i = 0; i < kGameCount; ++i) gameSlot(content, menu, i);
}

// One line of the checklist: its tick and its text.
void checkLine(eng::GameObject& dialog, int row, const char* tick, const char* word, eng::GameObject*& tickField,
               eng::GameObject*& textField) {
    const float y = 200 + 92 * float(row);
    tickField = &ui::image(dialog, tick, "ui/mark/not_yet", UiRect::centered(150, y, 84, 84));
    auto& line = ui::text(dialog, word, "", 46, UiRect::topLeft(220, y - 40, 520, 80), kPlum, false);
    line.get<eng::Text>()->alignX = eng::HAlign::Left;
    textField = &line;
}

// Over the whole screen, above the game window, so that nothing else is pressed until it is read.
void checklist(eng::GameObject& gameWindow, GameMenu& menu) {
    auto& p = ui::group(*gameWindow.parent(), "panelNoReady", UiRect::stretch());
    ui::backdrop(p, "noReadyBackdrop", 0.35f);
    auto& d = ui::image(p, "noReadyDialog", "ui/panel/dialog", UiRect::centered(540, 960, 800, 560), true);
    ui::text(d, "wordGirlNotReady", "", 50, UiRect::centered(400, 96, 700, 80));
    checkLine(d, 0, "g1", "wordTakeShower", menu.g1, menu.txtPunkt1);
    checkLine(d, 1, "g2", "wordOuterwearTxt", menu.g2, menu.txtPunkt2);
    checkLine(d, 2, "g3", "wordPutShoes", menu.g3, menu.txtPunkt3);
    auto& h = menu;
    ui::button(d, "ReadyOk", "ui/button/icon/tick", UiRect::centered(400, 520, 150, 150), "ReadyOk", [&h] {
        h.hub.PlayPressBtnSound();
        h.ReadyOk();
    });
    p.setActive(false);
    menu.panelNoReady = &p;
}

}  // namespace

void buildGameMenu(eng::GameObject& gameWindow, GameMenu& menu) {
    gameList(gameWindow, menu);
    checklist(gameWindow, menu);
}

}  // namespace pirouelle
