// The frame's interface: HUD and pause button, start and pause panels, lose panel with the continue
// offer and the restart plate, winner panel, and the shared level-up, final and rate panels.
#include "frame/frame_layout.h"

#include <algorithm>

#include "core/layout/final_panel.h"
#include "core/layout/hud_layout.h"
#include "core/layout/level_up_layout.h"
#include "core/layout/ui_build.h"
#include "core/layout/window_anim.h"
#include "core/rate/rate_panel.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace pirouelle {

using eng::UiRect;

namespace {

// A frame button: the click, then the operation.
eng::GameObject& frameButton(eng::GameObject& parent, const std::string& name, const std::string& sprite,
                             const eng::UiLayout& layout, const std::string& op, RunFrame& f, void (RunFrame::*call)()) {
    // The callback holds the frame by reference, so the RunFrame must outlive the button. `op`
    // only names the operation; what runs is `call`, so the two have to be kept in step.
    return ui::button(parent, name, sprite, layout, op, [&f, call] {
        f.playBtnSound();
        (f.*call)();
    });
}

// A label over a wide (420 x 150) or small (280 x 110) button's label area.
void label(eng::GameObject& button, const std::string& name, float w, float h, float size,
           eng::Color colour = ui::kWhite) {
    // The box follows from the button's size: 420 x 150 gives 360 x 104 centred at (210, 71), and
    // 280 x 110 gives 220 x 64 centred at (140, 51). The text starts empty and is found by its
    // name later.
    ui::text(button, name, "", size, UiRect::centered(w / 2, h / 2 - 4, w - 60, h - 46), colour);
}

void glyph(eng::GameObject& roundButton, const std::string& name, const std::string& icon) {
    ui::image(roundButton, name, icon, UiRect::centered(80, 71, 88, 88));
}

// `y` is the window's centre, not its top edge: a window 960 high at y = 1000 spans 520 to 1480.
// Children are then placed in the window's own coordinates.
eng::GameObject& window(eng::GameObject& panel, const std::string& name, const std::string& sprite, float y, float w,
                        float h) {
    auto& win = ui::image(panel, name, sprite, UiRect::centered(540, y, w, h), true);
    ui::addWindowAnimator(win, {});
    return win;
}

// Being 180 tall and centred 40 below the window's top, the ribbon spans -50 to 130 and stands out
// over the edge. Callers pass half the window's width as `x`: 480 for 960, 430 for 860.
eng::GameObject& ribbon(eng::GameObject& win, const std::string& name, const std::string& sprite, float x) {
    return ui::image(win, name, sprite, UiRect::centered(x, 40, 760, 180));
}

eng::GameObject& ribbonText(eng::GameObject& rib, const std::string& name) {
    return ui::text(rib, name, "", 66, UiRect::centered(380, 70, 560, 96), ui::kWhite);
}

// Unlike the pause, lose and winner panels, this one is left active at the end, so it is what the
// main panel shows as built.
void buildStartPanel(eng::GameObject& main, RunFrame& f) {
    const GameFrameData& d = f.frameData();
    auto& p = ui::group(main, d.startPanelName, UiRect::stretch());
    f.panelStart = &p;
    const float h = d.startWindowHeight, buttonY = h - 200;  // the button keeps its place over the foot
    auto& win = window(p, "startWindow", "ui/panel/window_medium", d.startWindowY, 960, h);
    f.startWindow = &win;
    ribbonText(ribbon(win, "startRibbon", "ui/panel/ribbon_pink", 480), "wordName");
    // The text shrinks with the window to stay between ribbon and button. At a height of 960,
    // buttonY is 760 and the limits apply: centre 390, height 440. At 700, buttonY is 500, giving
    // centre 272.5 and height 285, so the text spans 130 to 415, from the ribbon's foot to 10
    // above the button. A window of 415 or less would leave the text no height.
    auto& about = ui::text(win, "wordText", "", 50,
                           UiRect::centered(480, std::min(390.0f, (45 + buttonY) / 2), 780, std::min(440.0f, buttonY - 215)));
    about.get<eng::Text>()->wrap = true;
    about.get<eng::Text>()->bold = false;

    // The frame data chooses the operation's name only; the call is begin() whatever the name.
    auto& begin = frameButton(win, "beginBtn", "ui/button/wide_green", UiRect::centered(480, buttonY, 420, 150),
                              d.beginOp, f, &RunFrame::begin);
    label(begin, "wordBegin", 420, 150, 60);
    f.beginBtn = &begin;

    // Shares its centre with the begin button and would cover the same spot, so it starts hidden.
    // Code that shows one of the two has to hide the other.
    auto& time = ui::image(win, "timePanel", "ui/panel/row", UiRect::centered(480, buttonY, 700, 163));
    ui::text(time, "wordAvailable", "", 44, UiRect::centered(350, 48, 600, 60));
    f.txtTime = &ui::text(time, "txtTime", "", 70, UiRect::centered(350, 112, 400, 80));
    time.setActive(false);
    f.timePanel = &time;

    // A child of the panel, not of the window, so its place comes from the frame data alone and
    // doesn't shift with the window's height.
    auto& exit = frameButton(p, "btnExitStart", "ui/button/small_pink",
                             UiRect::centered(d.startExitX, d.startExitY, 280, 110),
                             f.frameData().exitOp, f, &RunFrame::exit);
    label(exit, "wordExit1", 280, 110, 48);
}

void buildPausePanel(eng::GameObject& main, RunFrame& f) {
    auto& p = ui::group(main, f.frameData().pausePanelName, UiRect::stretch());
    f.panelPause = &p;
    auto& d = window(p, "pauseWindow", "ui/panel/dialog", f.frameData().pauseWindowY, 860, 602);
    f.pauseWindow = &d;
    ribbonText(ribbon(d, "pauseRibbon", "ui/panel/ribbon_lilac", 430), "wordPause");
    auto& cont = frameButton(d, "btnCont", "ui/button/round_green", UiRect::centered(270, 330, 190, 190), "cont", f,
                             &RunFrame::cont);
    glyph(cont, "contIcon", "ui/icon/play");
    ui::text(d, "wordCont", "", 44, UiRect::centered(270, 470, 300, 60));
    auto& exit = frameButton(d, "btnExitPause", "ui/button/round_red", UiRect::centered(590, 330, 190, 190),
                             f.frameData().exitOp, f, &RunFrame::exit);
    glyph(exit, "exitIcon", "ui/icon/exit");
    ui::text(d, "wordExit2", "", 44, UiRect::centered(590, 470, 300, 60));
    // The pause and start panels share the main panel and its backdrop, so this one has to be off
    // while the start panel shows.
    p.setActive(false);
}

// The ring, the countdown and the reward button sit in the group WindowContinue, while the prompt
// and the refusal button are children of the window itself. Hiding the group therefore leaves
// those two as they are; each has to be switched separately.
void buildContinueOffer(eng::GameObject& win, RunFrame& f) {
    f.txtContinue = &ui::text(win, "txtContinue", "", 66, UiRect::centered(480, 215, 780, 110));
    // In the same place once the offer is over: what happened, over the restart plate.
    f.txtLost = &ui::text(win, "wordLost", "", 66, UiRect::centered(480, 215, 780, 110));
    f.txtLost->setActive(false);
    auto& offer = ui::group(win, "WindowContinue", UiRect::centered(480, 520, 800, 520));
    f.WindowContinue = &offer;
    ui::image(offer, "ringTrack", "ui/ring/continue_track", UiRect::centered(400, 160, 300, 300));
    auto& ring = ui::image(offer, "ringAd", "ui/ring/continue_fill", UiRect::centered(400, 160, 300, 300));
    // The fill lies in the same rectangle as the track and starts at 0, so at first only the track
    // is seen. Progress is shown by raising fillAmount towards 1.
    ring.get<eng::Image>()->fillMethod = eng::FillMethod::Radial360;
    ring.get<eng::Image>()->fillAmount = 0;
    f.ringAd = &ring;
    f.numAd = &ui::text(offer, "numAd", "10", 120, UiRect::centered(400, 160, 200, 150));
    auto& watch = frameButton(offer, "btnShowReward", "ui/button/wide_green", UiRect::centered(400, 400, 420, 150),
                              "showReward", f, &RunFrame::showReward);
    // Two pictures stand in for a label, so this button has no text to be filled in.
    ui::image(watch, "rewardVideo", "ui/mark/video", UiRect::centered(130, 71, 90, 90));
    ui::image(watch, "rewardPlay", "ui/icon/play", UiRect::centered(270, 71, 90, 90));

    // One flag picks both the operation's name and the call: refusing runs closeContinuePanel()
    // when the frame resets on decline, and btnNet() otherwise. Change the two choices together,
    // or the name will no longer match what runs.
    const bool resets = f.frameData().resetOnDecline;
    auto& no = frameButton(win, "netSpasibo", "ui/button/small_grey", UiRect::centered(480, 825, 340, 110),
                           resets ? "closeContinuePanel" : "btnNet", f,
                           resets ? &RunFrame::closeContinuePanel : &RunFrame::btnNet);
    label(no, "wordNoThanks", 340, 110, 44, ui::kInk);  // white would fade into the grey
    // Hidden separately from the offer, which stays active, so the offer can be on screen before
    // refusing is possible.
    no.setActive(false);
    f.netSpasibo = &no;
}

// Has the size of the continue offer and lies only 40 lower (centre 560 against 520), so the two
// would overlap if both were active. The plate starts hidden and the offer does not.
void buildRestartPlate(eng::GameObject& win, RunFrame& f) {
    auto& plate = ui::group(win, f.frameData().restartPlateName, UiRect::centered(480, 560, 800, 520));
    f.panelZanovo = &plate;
    auto& again = frameButton(plate, "btnZanovo", "ui/button/wide_pink", UiRect::centered(400, 150, 420, 150), "zanovo",
                              f, &RunFrame::zanovo);
    label(again, "wordRestart", 420, 150, 56);
    auto& exit = frameButton(plate, "btnExitLose", "ui/button/wide_blue", UiRect::centered(400, 340, 420, 150),
                             f.frameData().exitOp, f, &RunFrame::exit);
    label(exit, "wordExit3", 420, 150, 56);
    plate.setActive(false);
}

// Placed on the canvas and not under the main panel, so it brings its own backdrop and can be
// shown while panelMain is off. Its window holds both stages, the offer and the restart plate.
void buildLosePanel(eng::GameObject& canvas, RunFrame& f) {
    auto& p = ui::group(canvas, f.frameData().losePanelName, UiRect::stretch());
    f.panelLose = &p;
    ui::backdrop(p, "loseBackdrop");
    auto& win = window(p, "loseWindow", "ui/panel/window_medium", 1000, 960, 960);
    auto& rib = ribbon(win, "loseRibbon", "ui/panel/ribbon_blue", 480);
    ui::image(rib, "loseHeart", "ui/mark/heart_empty", UiRect::centered(380, 80, 110, 101));
    buildContinueOffer(win, f);
    buildRestartPlate(win, f);
    p.setActive(false);
}

void buildWinnerPanel(eng::GameObject& canvas, RunFrame& f) {
    const WinnerKind kind = f.frameData().winner;
    // With no winner kind nothing is built, and panelWinnerCount and the other winner fields keep
    // the values they had. Code that uses them has to allow for that.
    if (kind == WinnerKind::None) return;
    auto& p = ui::group(canvas, "panelWinnerCount", UiRect::stretch());
    f.panelWinnerCount = &p;
    ui::backdrop(p, "winnerBackdrop");
    auto& win = window(p, "winnerWindow", "ui/panel/window_medium", 1000, 960, 960);
    f.nameWinner = &ribbonText(ribbon(win, "winnerRibbon", "ui/panel/ribbon_pink", 480), "nameWinner");
    auto& rays = ui::image(win, "winnerRays", "ui/fx/rays", UiRect::centered(480, 440, 640, 640));
    rays.get<eng::Image>()->color = eng::Color{1.0f, 0.93f, 0.7f, 0.85f};
    // A draw shows one prize, whose picture and count are both kept so they can be changed later;
    // the coin is just the starting picture. Other kinds show coins and crystals in two rows, at y
    // 340 and 550, with fixed icons. One build fills only one of these two sets of pointers.
    if (kind == WinnerKind::Draw) {
        f.imageValueWin = &ui::image(win, "imageValueWin", f.cointSprite, UiRect::centered(480, 390, 230, 230));
        f.countTxtWin = &ui::text(win, "countTxtWin", "", 110, UiRect::centered(480, 590, 400, 130));
    } else {
        ui::image(win, "winCoinIcon", f.cointSprite, UiRect::centered(340, 340, 170, 170));
        f.countTxtWinCoin = &ui::text(win, "countTxtWinCoin", "", 100, UiRect::centered(590, 340, 300, 130));
        ui::image(win, "winCrystIcon", f.crystallSprite, UiRect::centered(340, 550, 170, 170));
        f.countTxtWinCryst = &ui::text(win, "countTxtWinCryst", "", 100, UiRect::centered(590, 550, 300, 130));
    }
    auto& take = frameButton(win, "btnGetWinner", "ui/button/wide_green", UiRect::centered(480, 790, 420, 150),
                             "getRewardWinner", f, &RunFrame::getRewardWinner);
    // Made directly because label() returns nothing and the frame keeps a pointer to this text.
    f.getWinner = &ui::text(take, "getWinner", "", 60, UiRect::centered(210, 71, 360, 90), ui::kWhite);
    p.setActive(false);
}

// Creates a scene object with one source in the Sound group; the clip is only assigned here, not
// played.
eng::GameObject& audioSource(eng::Engine& e, const char* name, const char* clip) {
    auto& o = e.scenes().create(name);
    auto& src = o.add<eng::AudioSource>();
    src.clip = clip;
    src.group = eng::AudioGroup::Sound;
    return o;
}

}  // namespace

eng::GameObject& createFrameCamera(eng::Engine& e) {
    auto& cam = e.scenes().create("Main Camera");
    cam.setTag("MainCamera");
    cam.add<eng::Camera>();
    return cam;
}

// Adds the tagged advert object and the two sound sources the frame refers to.
void bindFrameServices(eng::Engine& e, RunFrame& frame) {
    auto& ads = e.scenes().create("Ads");
    ads.setTag("Ads");
    ads.add<Advert>();
    frame.effectsAudio = &audioSource(e, "effectsAudio", "");
    frame.pressBtnAudio = &audioSource(e, "pressBtnAudio", "click");
    // The frame and its progress share one source, so a pitch set through either affects both.
    // This line must follow the creation of effectsAudio, as it copies the pointer.
    frame.progress.effectsAudio = frame.effectsAudio;
}

// The shared HUD is tied to the frame's progress, while the pause button calls the frame itself.
void buildFrameHud(eng::GameObject& canvas, RunFrame& f) {
    buildHud(canvas, f.progress);
    auto& pause = frameButton(canvas, "pauseBtn", "ui/button/icon/pause", UiRect::centered(990, 330, 150, 150),
                              "pause", f, &RunFrame::pause);
    f.pauseBtn = &pause;
}

// The start and pause panels go under panelMain; the rest are given the canvas, so switching
// panelMain off doesn't take them with it.
void buildFramePanels(eng::GameObject& canvas, RunFrame& f) {
    auto& main = ui::group(canvas, f.frameData().mainPanelName, UiRect::stretch());
    f.panelMain = &main;
    ui::backdrop(main, "mainBackdrop", 0.45f);
    buildStartPanel(main, f);
    buildPausePanel(main, f);
    buildLosePanel(canvas, f);
    buildWinnerPanel(canvas, f);
    buildLevelUpPresentation(canvas, f.progress);
    // The payment plays the same coin and crystal effects as the level-up gifts.
    f.coinEffect = f.progress.coinEffect;
    // Both pointers are copied after the level-up build has received the progress object. They are
    // plain copies and don't follow a later change in progress.
    f.crystallEffect = f.progress.crystallEffect;
    // The callback keeps the order of frameButton(), click first and then the operation, and
    // likewise holds the frame by reference.
    buildFinalPanel(canvas, f.progress, [&f] {
        f.playBtnSound();
        f.closeindowEndGame();
    });
    buildRatePanel(canvas, f.progress);
}

// The HUD and the panels get separate canvases, so either can be switched as a whole without the
// other.
void buildFrameInterface(eng::Engine& e, RunFrame& frame) {
    auto& front = ui::canvas(e, "Canvas", 0);
    buildFrameHud(front, frame);
    auto& panels = ui::canvas(e, "PanelCanvas", 10);
    buildFramePanels(panels, frame);
}

}  // namespace pirouelle
