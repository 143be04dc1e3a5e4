/*
 * Builds the closing celebration once, hidden, and leaves its address in the progression, which
 * can then show it. The rays and the window are siblings under the panel, while the star, phrase
 * and tick button are children of the window and so share its animation.
 */
#include "core/layout/final_panel.h"

#include "core/layout/ui_build.h"
#include "core/layout/window_anim.h"
#include "core/progress/progression.h"
#include "platform/anim/animator.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace pirouelle {

using eng::UiRect;

namespace {
// The loop closes without a jump because 360 degrees looks the same as 0; at 16 seconds a turn
// this is 22.5 degrees a second.
void spinForever(eng::GameObject& o, float seconds) {
    eng::AnimationClip spin("Spin", seconds, true);
    spin.key(eng::AnimProperty::Rotation, 0, 0).key(eng::AnimProperty::Rotation, seconds, 360);
    o.add<eng::Animator>().addState("Spin", std::move(spin));
}
}  // namespace

eng::GameObject& buildFinalPanel(eng::GameObject& canvas, Progression& progress, std::function<void()> onClose) {
    auto& p = ui::group(canvas, "panelFinalGame", UiRect::stretch());
    // The HUD stays bright: its full bar is part of the celebration.
    ui::backdropUnderHud(p, "finalBackdrop", 0.6f);
    // The rays shine from behind the window; the star sits on its top edge.
    auto& rays = ui::image(p, "finalRays", "ui/fx/rays", UiRect::centered(540, 1010 - 301 - 40, 900, 900));
    rays.get<eng::Image>()->color = eng::Color{1.0f, 0.95f, 0.75f, 1};
    spinForever(rays, 16);
    auto& d = ui::image(p, "finalWindow", "ui/panel/dialog_pink", UiRect::centered(540, 1010, 860, 602), true);
    ui::addWindowAnimator(d, {});
    // Placed in the window's own coordinates: 430 is half of its 860 width, and -40 lies above its
    // top edge. On screen that is y 1010 - 301 - 40 = 669, the centre of the rays.
    auto& star = ui::image(d, "finalStar", "ui/fx/big_star", UiRect::centered(430, -40, 312, 300));
    // Index 4 is the fifth picture, so levelPicture needs at least five entries by now.
    ui::image(star, "finalBadge", progress.levelPicture[4], UiRect::centered(156, 157, 132, 132));
    auto& phrase = ui::text(d, "wordFinalPhrase", "", 54, UiRect::centered(430, 300, 720, 200));
    phrase.get<eng::Text>()->wrap = true;
    ui::button(d, "closeFinal", "ui/button/icon/tick", UiRect::centered(430, 540, 170, 170), "closeindowEndGame",
               std::move(onClose));
    p.setActive(false);
    progress.panelFinalGame = &p;
    return p;
}

}  // namespace pirouelle
