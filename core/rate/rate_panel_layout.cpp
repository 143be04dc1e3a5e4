// The rate panel's look: a small dialog with a heart, five stars, the rate button and a close button.
#include "core/layout/ui_build.h"
#include "core/layout/window_anim.h"
#include "core/progress/progression.h"
#include "core/rate/rate_panel.h"
#include "platform/anim/animator.h"

namespace pirouelle {

using eng::UiRect;

namespace {
// One pulse in each 1.1 seconds: both scales rise from 1 to 1.12 at 0.25 and are back at 1 at 0.5,
// and with no later key the rest of the clip is a pause. Both axes get the same keys, which keeps
// the picture's proportions.
void beat(eng::GameObject& o) {
    eng::AnimationClip c("Beat", 1.1f, true);
    for (auto p : {eng::AnimProperty::ScaleX, eng::AnimProperty::ScaleY})
        c.key(p, 0, 1, eng::Ease::Smooth).key(p, 0.25f, 1.12f, eng::Ease::Smooth).key(p, 0.5f, 1, eng::Ease::Smooth);
    o.add<eng::Animator>().addState("Beat", std::move(c));
}
}  // namespace

// Everything visible hangs under the one group p, so showing or hiding that object is enough for
// the whole dialog. The button callbacks hold a reference to the RatePanel on it, which therefore
// has to live as long as the buttons do.
RatePanel& buildRatePanel(eng::GameObject& canvas, Progression& progress) {
    auto& p = ui::group(canvas, "panelMark", UiRect::stretch());
    auto& rate = p.add<RatePanel>();
    rate.panelMark = &p;
    // The pointer is copied now, so progress.effectsAudio must be set before this call for the
    // panel to have its press sound.
    rate.clickAudio = progress.effectsAudio;
    // The HUD stays bright: the new level badge has just lit up there.
    ui::backdropUnderHud(p, "markBackdrop");
    auto& d = ui::image(p, "markWindow", "ui/panel/dialog", UiRect::centered(540, 980, 860, 602), true);
    ui::addWindowAnimator(d, {});

    auto& heart = ui::image(d, "markHeart", "ui/button/round_pink", UiRect::centered(430, 0, 190, 190));
    ui::image(heart, "markHeartIcon", "ui/icon/heart", UiRect::centered(95, 84, 110, 110));
    beat(heart);

    // The dialog is 860 wide, so 430 is its middle and the five stars are centred at 130, 280,
    // 430, 580 and 730.
    const float step = 150, left = 430 - 2 * step;
    for (int i = 0; i < 5; ++i) {
        // Object names count from 0 but ratings from 1: starBtn0 calls pressStarMark(1). The
        // callback copies i, because the loop variable is gone by the time of a tap.
        auto& b = ui::button(d, "starBtn" + std::to_string(i), rate.shadownStarYellow,
                             UiRect::centered(left + i * step, 250, 140, 134), "pressStarMark:" + std::to_string(i + 1),
                             [&rate, i] { rate.pressStarMark(i + 1); });
        rate.starBtn[size_t(i)] = &b;
    }
    auto& rateBtn = ui::button(d, "btnMark", "ui/button/wide_yellow", UiRect::centered(430, 470, 420, 150), "pressMark",
                               [&rate] { rate.pressMark(); });
    ui::image(rateBtn, "btnMarkIcon", "ui/icon/heart", UiRect::centered(150, 64, 84, 84));
    ui::image(rateBtn, "btnMarkStar", "ui/icon/star", UiRect::centered(270, 64, 84, 84));
    ui::button(d, "closeMarkBtn", "ui/button/icon/close", UiRect::centered(810, 50, 130, 130), "closeMark",
               [&rate] { rate.closeMark(); });

    p.setActive(false);
    progress.panelMark = &p;
    return rate;
}

}  // namespace pirouelle
