// The pairs game's scene: the frame (camera, controller, adverts, sounds, HUD, panels), the sky with its
// plane, the girl at the left, the board of twenty cards at the right, the clock, moves and record.
#include <string>

#include "core/layout/ui_build.h"
#include "frame/doll/doll.h"
#include "frame/frame_layout.h"
#include "games/para/card_flip.h"
#include "games/para/para.h"
#include "games/para/para_effects.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace pirouelle {

using eng::UiRect;

namespace {

// The board: 4 columns x 5 rows of 3:4 cards on a plate at the right of the screen (design pixels).
constexpr int kColumns = 4, kRows = 5;
constexpr float kCardW = 147, kCardH = 196, kGapX = 12, kGapY = 16;
constexpr eng::Vec2 kBoardCentre{730, 1010};
constexpr float kBoardMargin = 22;
// The girl stands left of the board, soles on the floor near the bottom (world units).
constexpr eng::Vec2 kGirlAt{-1.78f, -1.52f};
constexpr float kGirlHeight = 6.3f;
constexpr int kGirlOrder = 10, kPlaneOrder = 1;
constexpr float kPlaneY = 610;  // in the open sky between the record plate and her head

eng::Vec2 cardCentre(int k) {
    const float w = kColumns * kCardW + (kColumns - 1) * kGapX, hgt = kRows * kCardH + (kRows - 1) * kGapY;
    const int col = k % kColumns, row = k / kColumns;
    return {kBoardCentre.x - w / 2 + kCardW / 2 + float(col) * (kCardW + kGapX),
            kBoardCentre.y - hgt / 2 + kCardH / 2 + float(row) * (kCardH + kGapY)};
}

void buildCard(eng::GameObject& board, Para& g, int k) {
    const eng::Vec2 at = cardCentre(k);
    const std::string n = std::to_string(k);
    ui::image(board, "slot" + n, "games/para/slot", UiRect::centered(at.x, at.y, kCardW, kCardH));
    auto& face = ui::image(board, "imageShell" + n, g.spriteShell[size_t(k)],
                           UiRect::centered(at.x, at.y, kCardW, kCardH));
    face.add<CardFlip>();
    face.setActive(false);
    g.imageShell[size_t(k)] = &face;

    auto& back = ui::button(board, "redCard" + n, "games/para/back", UiRect::centered(at.x, at.y, kCardW, kCardH),
                            "pressRed:" + n, [&g, k] { g.pressRed(k); });
    // Locked while an attempt is judged, but the board should not flicker grey for it.
    back.get<eng::Button>()->disabledTint = {1, 1, 1, 1};
    back.add<CardFlip>();
    g.redCard[size_t(k)] = &back;
}

void buildBoard(eng::GameObject& canvas, Para& g) {
    const float w = kColumns * kCardW + (kColumns - 1) * kGapX + 2 * kBoardMargin;
    const float hgt = kRows * kCardH + (kRows - 1) * kGapY + 2 * kBoardMargin;
    ui::image(canvas, "board", "games/para/board", UiRect::centered(kBoardCentre.x, kBoardCentre.y, w, hgt));
    auto& cards = ui::group(canvas, "cards", UiRect::stretch());
    for (int k = 0; k < Para::kCards; ++k) buildCard(cards, g, k);
}

eng::GameObject& counter(eng::GameObject& plate, const std::string& name, float size, float left = 24) {
    auto& t = ui::text(plate, name, "", size, UiRect::stretch(left, 6, 20, 10));
    t.get<eng::Text>()->bestFit = true;
    return t;
}

// Under the HUD: the clock above the board, the moves and the record at the left above the girl.
void buildCounters(eng::GameObject& canvas, Para& g) {
    auto& clock = ui::image(canvas, "timePlate", "ui/hud/plate_value", UiRect::centered(660, 345, 330, 104));
    g.txtTimeGame = &counter(clock, "txtTimeGame", 62, 86);
    g.txtTimeGame->get<eng::Text>()->text = "00:00";
    ui::image(canvas, "timeIcon", "games/para/clock", UiRect::centered(500, 342, 118, 118));

    auto& moves = ui::image(canvas, "movesPlate", "games/para/plate_tall", UiRect::centered(190, 350, 300, 150));
    g.countStepTxt = &counter(moves, "countStepTxt", 44);

    auto& record = ui::image(canvas, "recordPlate", "games/para/plate", UiRect::centered(190, 498, 300, 96));
    g.wordRecordTxt = &counter(record, "wordRecordTxt", 40);
    g.recordTxt = &counter(record, "recordTxt", 40);
}

// In the pause panel, under its window: the run's moves and time.
void buildPauseInfo(Para& g) {
    if (!g.panelPause) return;
    auto& plate = ui::image(*g.panelPause, "pauseInfoPlate", "games/para/plate_tall",
                            UiRect::centered(540, 1420, 600, 220));
    g.txtInfoPause = &counter(plate, "txtInfoPause", 50);
}

// Over the restart plate's buttons, where the continue question stood: why the run ended.
void buildRestartTitle(Para& g) {
    if (!g.panelZanovo) return;
    g.endTimeTxt = &ui::text(*g.panelZanovo, "endTimeTxt", "", 66, UiRect::centered(400, -120, 780, 100));
    g.endTimeTxt->get<eng::Text>()->bestFit = true;
    ui::image(*g.panelZanovo, "endTimeClock", "games/para/clock", UiRect::centered(400, -8, 100, 100));
}

void buildWorld(eng::Engine& e, Para& g) {
    auto& girl = e.scenes().create("Girl");
    girl.setLocalPosition(kGirlAt);
    g.outfit = buildDoll(girl, {.height = kGirlHeight, .sortingOrder = kGirlOrder}).layers;
    g.plane = &para::plane(e, kPlaneY, kPlaneOrder);
}

void buildEffects(eng::Engine& e, Para& g) {
    for (int k = 0; k < Para::kCards; ++k) {
        const std::string n = std::to_string(k);
        g.effectRed[size_t(k)] = &para::turnSparkle(e, "effectRed" + n, cardCentre(k));
        g.effectStart[size_t(k)] = &para::pairBurst(e, "effectStart" + n, cardCentre(k));
    }
    g.firework = &para::firework(e, kBoardCentre);
}

void buildParaScene(eng::Engine& e) {
    Para& g = addFrameController<Para>(e);
    auto& back = ui::canvas(e, "BackgroundCanvas", -10);
    ui::image(back, "background", "games/para/background", UiRect::stretch());
    buildWorld(e, g);
    auto& game = ui::canvas(e, "GameCanvas", 0);
    buildBoard(game, g);
    buildCounters(game, g);
    buildEffects(e, g);
    buildFrameInterface(e, g);
    buildPauseInfo(g);
    buildRestartTitle(g);
}

}  // namespace

void registerParaScene(eng::Engine& engine) { engine.scenes().registerScene("Para", buildParaScene); }

}  // namespace pirouelle
