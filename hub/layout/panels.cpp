// The hub's panels: shop, game menu, present, settings and looks, each a window that pops in and out, and the
// tutorial, final and reward windows.
#include "core/anim/script_on_go.h"
#include "core/layout/final_panel.h"
#include "core/layout/level_up_layout.h"
#include "core/layout/ui_build.h"
#include "core/layout/window_anim.h"
#include "core/rate/rate_panel.h"
#include "core/view.h"
#include "hub/layout/hub_layout.h"
#include "hub/main_scene.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace pirouelle {

using eng::UiRect;

namespace {

// Both are kept because opening and closing act on different objects: openPanel shows the whole
// panel, while closePanel triggers the animation of the window.
struct PanelParts {
    eng::GameObject* panel;
    eng::GameObject* window;
};

// Builds the frame that the five themed panels share; the caller fills the window afterwards. The
// two event names go to the window's animator, and since closePanel only triggers "Out", hiding
// the panel rests on hideEvent. A name with no matching operation in fillAnimationEvents would
// leave the panel on the screen.
PanelParts panel(eng::GameObject& canvas, HubCommon& hub, const char* name, const char* windowName,
                 const char* title, const char* ribbon, const char* closeOp, std::function<void()> close,
                 const char* closeSoundEvent, const char* hideEvent) {
    auto& p = ui::group(canvas, name, UiRect::stretch());
    // This is the source that playPanelSound needs, as it plays on the panel it is given.
    p.add<eng::AudioSource>().group = eng::AudioGroup::Sound;
    ui::backdrop(p, std::string(name) + "Backdrop");
    auto& w = ui::image(p, windowName, "ui/panel/window", UiRect::centered(540, 1000, 960, 1280), true);
    w.add<ScriptOnGO>();
    ui::addWindowAnimator(w, {closeSoundEvent, hideEvent}, "openWindowSound");
    // The ribbon is centred at y = 20 and is 180 tall, so it spans -70 to 110 and stands 70 above
    // the window's top edge.
    auto& rib = ui::image(w, std::string(windowName) + "Ribbon", ribbon, UiRect::centered(480, 20, 760, 180));
    ui::text(rib, title, "", 60, UiRect::centered(380, 76, 520, 80), ui::kWhite);
    auto& h = hub;
    // The handler keeps its own copy of close, because the parameter is gone once this function
    // returns, long before the button is pressed.
    ui::button(w, std::string(windowName) + "Close", "ui/button/icon/close", UiRect::centered(900, 60, 130, 130),
               closeOp, [&h, close] {
                   h.PlayPressBtnSound();
                   close();
               });
    p.setActive(false);
    return {&p, &w};
}

// The tutorial's pointing finger: still until its step plays "Tap", then it reaches for the target and
// presses it, again and again.
void addFingerAnimator(eng::GameObject& finger) {
    using eng::AnimProperty;
    // Idle holds the offset 70, 90 that Tap starts from, so the finger does not jump when its step
    // begins.
    eng::AnimationClip idle("Idle", 1, true);
    idle.key(AnimProperty::PositionX, 0, 70).key(AnimProperty::PositionY, 0, 90);
    eng::AnimationClip tap("Tap", 1.1f, true);
    // The finger arrives at 0.45 s, stays until 0.8 s and is back at 1.1 s. The last key equals
    // the first, so the loop has no visible seam; x and y use the same times to keep the path
    // straight.
    tap.key(AnimProperty::PositionX, 0, 70, eng::Ease::Smooth).key(AnimProperty::PositionX, 0.45f, 0)
        .key(AnimProperty::PositionX, 0.8f, 0, eng::Ease::Smooth).key(AnimProperty::PositionX, 1.1f, 70);
    tap.key(AnimProperty::PositionY, 0, 90, eng::Ease::Smooth).key(AnimProperty::PositionY, 0.45f, 0)
        .key(AnimProperty::PositionY, 0.8f, 0, eng::Ease::Smooth).key(AnimProperty::PositionY, 1.1f, 90);
    // The press, a shrink to 0.86 and back, runs from 0.45 to 0.72 s and so falls wholly within
    // the stay on the target. If the stay is moved, these keys have to move with it.
    tap.key(AnimProperty::ScaleX, 0.45f, 1, eng::Ease::Smooth).key(AnimProperty::ScaleX, 0.58f, 0.86f, eng::Ease::Smooth)
        .key(AnimProperty::ScaleX, 0.72f, 1);
    tap.key(AnimProperty::ScaleY, 0.45f, 1, eng::Ease::Smooth).key(AnimProperty::ScaleY, 0.58f, 0.86f, eng::Ease::Smooth)
        .key(AnimProperty::ScaleY, 0.72f, 1);
    auto& a = finger.add<eng::Animator>();
    a.addState("Idle", idle);
    a.addState("Tap", tap);
}

// A tap circle ripples out where the player tapped; at its widest it moves the tutorial on (event).
void addCircleAnimator(eng::GameObject& circle, const std::string& event) {
    using eng::AnimProperty;
    eng::AnimationClip pop("Pop", 0.45f);
    pop.key(AnimProperty::ScaleX, 0, 0.3f, eng::Ease::Smooth).key(AnimProperty::ScaleX, 0.3f, 1.15f, eng::Ease::Smooth)
        .key(AnimProperty::ScaleX, 0.45f, 1);
    pop.key(AnimProperty::ScaleY, 0, 0.3f, eng::Ease::Smooth).key(AnimProperty::ScaleY, 0.3f, 1.15f, eng::Ease::Smooth)
        .key(AnimProperty::ScaleY, 0.45f, 1);
    pop.key(AnimProperty::Alpha, 0, 0.2f).key(AnimProperty::Alpha, 0.15f, 1);
    // The time must match the 1.15 scale key above, as the step should change when the ripple is
    // widest.
    pop.event(0.3f, event);
    eng::AnimationClip hold("Hold", 1, true);
    hold.key(AnimProperty::ScaleX, 0, 1).key(AnimProperty::ScaleY, 0, 1);
    auto& a = circle.add<eng::Animator>();
    a.addState("Pop", pop);
    a.addState("Hold", hold);
    // Pop does not loop and Hold carries no event, so the circle rests at its normal size without
    // firing the event again.
    a.addExitTransition("Pop", "Hold");
    circle.add<ScriptOnGO>();
}

struct TutorialTarget {
    eng::GameObject* circle;
    eng::GameObject* finger;
};

// What the player taps in a step: the finger points at it, and the tap shows the circle on it, whose
// ripple moves the tutorial on.
TutorialTarget tapTarget(eng::GameObject& target, const std::string& name, const std::string& circleEvent,
                         eng::GameObject& step, eng::Vec2 fingertip) {
    // Only the size is set; the centring comes from the layout's defaults.
    eng::UiLayout middle;  // centred on the target
    middle.sizeDelta = {200, 200};
    auto& circle = ui::image(target, "circle" + name, "ui/tutorial/tap_circle", middle);
    addCircleAnimator(circle, circleEvent);
    // Hidden at first, so that showing it on the tap is what sets the ripple off.
    circle.setActive(false);
    eng::GameObject* c = &circle;
    // The tap does not move the tutorial on directly: it shows the circle, the circle plays "Pop",
    // and the event in that clip does the rest. circleEvent serves both as the button's operation
    // name and as the clip's event.
    target.add<eng::Button>(circleEvent).addListener([c] { view::show(c); });
    // The picture's fingertip is at (78, 14) of its 160 x 200.
    auto& finger = ui::image(step, "fingerLearn" + name, "ui/tutorial/finger",
                             UiRect::topLeft(fingertip.x - 78, fingertip.y - 14, 160, 200));
    // The finger is a child of the step and not of the target, so fingertip is in the step's
    // coordinates. In step 1 the fingertip (480, 700) puts the picture's corner at (402, 686).
    addFingerAnimator(finger);
    return {&circle, &finger};
}

eng::GameObject& tutorialText(eng::GameObject& parent, const char* key, float size, const eng::UiLayout& at) {
    return ui::text(parent, key, "", size, at, ui::kInk, false);
}

void tutorialGreeting(eng::GameObject& w, Settings& settings) {
    auto& hello = ui::group(w, "startHelloText", UiRect::stretch());
    ui::image(hello, "helloHeart", "ui/button/icon/heart", UiRect::centered(480, 300, 200, 200));
    tutorialText(hello, "wordLearnPhrase1", 64, UiRect::centered(480, 620, 800, 380));
    settings.startHelloText = &hello;
    auto& h = settings;
    // The button belongs to the window and not to the greeting group, so hiding startHelloText
    // leaves it visible; it has to be hidden through its own field.
    settings.btnLearning = &ui::button(w, "btnLearning", "ui/button/icon/play", UiRect::centered(480, 1000, 240, 240),
                                       "pressLearn", [&h] { h.hub.PlayPressBtnSound(); h.pressLearn(); });
}

// Step 1: choose a clothing type.
void tutorialStep1(eng::GameObject& w, Settings& settings) {
    auto& step = ui::group(w, "step1", UiRect::stretch());
    tutorialText(step, "wordLearnPhrase2", 60, UiRect::centered(480, 300, 820, 300));
    const char* types[] = {"PICTURE/blusa/1", "PICTURE/platya/1", "PICTURE/shoes/1"};
    eng::GameObject* target = nullptr;
    // The frames are centred at x = 220, 480 and 740. Only the middle one is drawn as selected and
    // becomes the target; the other two are pictures with no button.
    for (int i = 0; i < 3; ++i) {
        auto& frame = ui::image(step, "learnType" + std::to_string(i), i == 1 ? "ui/type/frame_selected" : "ui/type/frame",
                                UiRect::centered(220 + 260 * float(i), 680, 200, 200), i == 1);
        ui::image(frame, "learnTypePicture", types[i], UiRect::centered(100, 94, 141, 141));
        if (i == 1) target = &frame;
    }
    // The target is set only when the loop passes index 1, so a change to the loop must keep that
    // index or this would dereference null. The fingertip lies inside the middle frame, which
    // spans 380 to 580 across and 580 to 780 down.
    auto parts = tapTarget(*target, "1", "playCircle1", step, {480, 700});
    settings.circle1 = parts.circle;
    settings.fingerLearn1 = parts.finger;
    step.setActive(false);
    settings.step1 = &step;
}

// Step 2: put a garment on, and take it off again on the girl.
void tutorialStep2(eng::GameObject& w, Settings& settings) {
    auto& step = ui::group(w, "step2", UiRect::stretch());
    tutorialText(step, "wordLearnPhrase3", 60, UiRect::centered(480, 240, 820, 200));
    // The tile spans 330 to 630 across and 420 to 780 down, which leaves room for one phrase above
    // it and one below. Both phrases belong to the step and appear together with the tile.
    auto& tile = ui::image(step, "learnTile", "ui/tile/frame", UiRect::centered(480, 600, 300, 360), true);
    ui::image(tile, "learnTilePicture", "PICTURE/blusa/3", UiRect::topLeft(22, 20, 256, 256));
    auto parts = tapTarget(tile, "2", "playCircle2", step, {480, 580});
    settings.circle2 = parts.circle;
    settings.fingerLearn2 = parts.finger;
    tutorialText(step, "wordLearnPhrase4", 54, UiRect::centered(480, 1000, 820, 220));
    step.setActive(false);
    settings.step2 = &step;
}

// Step 3: coins and crystals, the games and the shower; then the player is on her own.
void tutorialStep3(eng::GameObject& w, Settings& settings) {
    auto& step = ui::group(w, "step3", UiRect::stretch());
    const std::pair<const char*, const char*> rows[] = {
        {"ui/currency/coin_pile", "wordLearnPhrase5"}, {"ui/button/icon/game", "wordLearnPhrase6"},
        {"ui/button/icon/shower", "wordLearnPhrase7"}};
    // The rows are centred at y = 290, 540 and 790. The coin pile is wider than it is tall, so the
    // first icon is 160 x 131 while the others are square.
    for (int i = 0; i < 3; ++i) {
        float y = 290 + 250 * float(i);
        ui::image(step, std::string("learnIcon") + std::to_string(i), rows[i].first,
                  UiRect::centered(160, y, 160, 160 * (i == 0 ? 0.82f : 1.0f)));
        ui::text(step, rows[i].second, "", 50, UiRect::centered(590, y, 600, 220), ui::kInk, false)
            .get<eng::Text>()->alignX = eng::HAlign::Left;
    }
    auto& h = settings;
    // Finishing runs the same operation as the close button in the window's corner, so both ways
    // out of the tutorial end alike.
    ui::button(step, "btnLearnDone", "ui/button/icon/tick", UiRect::centered(480, 1070, 200, 200), "closePanelStartGame",
               [&h] { h.hub.PlayPressBtnSound(); h.closePanelStartGame(); });
    step.setActive(false);
    settings.step3 = &step;
}

// The three steps are built hidden and the greeting is not, so the panel starts on the greeting
// when it is first shown.
void tutorialPanel(eng::GameObject& canvas, Settings& settings) {
    auto& p = ui::group(canvas, "panelStartGame", UiRect::stretch());
    ui::backdrop(p, "tutorialBackdrop");
    auto& w = ui::image(p, "tutorialWindow", "ui/panel/window_lilac", UiRect::centered(540, 1000, 960, 1280), true);
    auto& rib = ui::image(w, "tutorialRibbon", "ui/panel/ribbon_lilac", UiRect::centered(480, 20, 760, 180));
    ui::text(rib, "wordInstruction", "", 58, UiRect::centered(380, 76, 520, 80), ui::kWhite);
    tutorialGreeting(w, settings);
    tutorialStep1(w, settings);
    tutorialStep2(w, settings);
    tutorialStep3(w, settings);
    auto& h = settings;
    // Added after the steps, which stretch over the whole window, and parented to the window, so
    // that it serves the greeting and every step.
    ui::button(w, "closeTutorial", "ui/button/icon/close", UiRect::centered(900, 60, 130, 130), "closePanelStartGame",
               [&h] { h.hub.PlayPressBtnSound(); h.closePanelStartGame(); });
    p.setActive(false);
    settings.panelStartGame = &p;
}

// This window is hidden directly by its close button. It has no "Out" animation and does not pass
// through closePanel, so closing it leaves the garments' touch as it was.
void rewardWindow(eng::GameObject& canvas, Shop& shop) {
    auto& p = ui::group(canvas, "BuyWindowPresent", UiRect::stretch());
    ui::backdrop(p, "rewardBackdrop");
    auto& d = ui::image(p, "rewardWindow", "ui/panel/dialog", UiRect::centered(540, 960, 800, 560), true);
    ui::text(d, "wordHurryToPickUp", "", 50, UiRect::centered(400, 90, 700, 90));
    ui::image(d, "rewardCoins", "ui/currency/coin_pile", UiRect::centered(260, 270, 220, 180));
    // Empty here: the amount has to be written through this field before the window is shown.
    shop.txtWindowCountPresent = &ui::text(d, "txtWindowCountPresent", "", 80, UiRect::centered(520, 270, 260, 110));
    buildRewardWindowTake(d, shop);
    auto& h = shop;
    ui::button(d, "closeRewardWindow", "ui/button/icon/close", UiRect::centered(760, 40, 120, 120), "closeRewardWindow",
               [&h] { h.hub.PlayPressBtnSound(); view::hide(h.BuyWindowPresent); });
    p.setActive(false);
    shop.BuyWindowPresent = &p;
}

}  // namespace

// The frames come first, then the fields are bound, then the contents are built. The game
// checklist and the question about replacing a look are attached to their window's parent, so they
// need a finished frame and lie outside the animated window.
void buildPanels(eng::GameObject& canvas, ScriptMainScene& hub) {
    auto& h = hub;
    auto shop = panel(canvas, hub, "panelShop", "shopWindow", "wordShop", "ui/panel/ribbon_pink", "closeShop",
                      [&h] { h.shop.closeShop(); }, "closeShopPanelSound", "disPanShop");
    auto game = panel(canvas, hub, "panelGame", "gameWindow", "wordGame", "ui/panel/ribbon_lilac", "closeGame",
                      [&h] { h.gameMenu.closeGame(); }, "closeGamePanelSound", "disPanGame");
    auto present = panel(canvas, hub, "panelPresent", "presentWindow", "wordDailyGift", "ui/panel/ribbon_pink",
                         "closePresent", [&h] { h.dailyPresent.closePresent(); }, "closePresentPanelSound",
                         "disPanPresent");
    auto setting = panel(canvas, hub, "panelSetting", "settingWindow", "wordSettings", "ui/panel/ribbon_lilac",
                         "closeSetting", [&h] { h.settings.closeSetting(); }, "closeSettingPanelSound",
                         "disPanSetting");
    auto looks = panel(canvas, hub, "panelLooks", "looksWindow", "wordLooks", "ui/panel/ribbon_pink", "closeLooks",
                       [&h] { h.looks.closeLooks(); }, "closeLooksPanelSound", "disPanLooks");
    hub.shop.panelShop = shop.panel;
    hub.shop.shopWindow = shop.window;
    hub.gameMenu.panelGame = game.panel;
    hub.gameMenu.gameWindow = game.window;
    hub.dailyPresent.panelPresent = present.panel;
    hub.dailyPresent.presentWindow = present.window;
    hub.settings.panelSetting = setting.panel;
    hub.settings.settingWindow = setting.window;
    buildShopContent(*shop.window, hub.shop);
    // The inner call runs first: it builds the product window, and the payments object it returns
    // is what the payout is built on.
    buildExchangePayout(buildProductWindow(canvas.engine(), hub.wardrobe), hub.shop);
    buildGameMenu(*game.window, hub.gameMenu);
    buildPresentContent(*present.window, hub.dailyPresent);
    buildSettingsContent(*setting.window, hub.settings);
    hub.looks.panelLooks = looks.panel;
    hub.looks.looksWindow = looks.window;
    buildLooksContent(*looks.window, hub.looks);
    // These windows join the canvas after the themed panels and do not use their shared frame.
    rewardWindow(canvas, hub.shop);
    tutorialPanel(canvas, hub.settings);
    buildLevelUpPresentation(canvas, hub.progress);
    buildRatePanel(canvas, hub.progress);
    // The click sound is part of the handler, as in the other close buttons, and comes before the
    // window is closed.
    buildFinalPanel(canvas, hub.progress, [&h] {
        h.PlayPressBtnSound();
        h.closeindowEndGame();
    });
}

}  // namespace pirouelle
