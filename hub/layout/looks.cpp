// The looks window: four slots in two rows, each a frame showing her in its look (or "empty") with a
// Save button under it, and the question before a saved look is replaced.
#include <string>

#include "core/layout/ui_build.h"
#include "core/view.h"
#include "hub/layout/hub_layout.h"
#include "hub/looks.h"

namespace pirouelle {

using eng::UiRect;

namespace {

constexpr float kColumns[] = {250, 710};
constexpr float kRows[] = {360, 920};  // the frames' centres; each Save button sits under its frame

void lookSlot(eng::GameObject& w, Looks& looks, int i) {
    auto& h = looks;
    const std::string n = std::to_string(i);
    const float x = kColumns[i % 2], y = kRows[i / 2];
    Looks::LookSlot& slot = looks.lookSlots[size_t(i)];
    slot.frame = &ui::button(w, "lookSlot" + n, "ui/tile/frame", UiRect::centered(x, y, 380, 420), "pressLook:" + n,
                             [&h, i] { h.hub.PlayPressBtnSound(); h.pressLook(i); });
    // The doll's canvas is twice as tall as it is wide; she stands above the frame's name plate.
    slot.doll = &ui::group(*slot.frame, "lookDoll", UiRect::centered(190, 178, 150, 300));
    slot.layers = buildOutfitImages(*slot.doll);
    slot.empty = &ui::text(*slot.frame, "wordEmptyLook", "", 48, UiRect::centered(190, 180, 320, 100));
    slot.incomplete = &ui::group(*slot.frame, "lookIncomplete", UiRect::stretch());
    ui::image(*slot.incomplete, "lookIncompleteMark", "ui/button/icon/question", UiRect::centered(320, 62, 90, 90));
    ui::text(*slot.incomplete, "wordLookIncomplete", "", 30, UiRect::centered(190, 365, 290, 40));
    slot.incomplete->setActive(false);
    auto& save = ui::button(w, "btnSaveLook" + n, "ui/button/small_green", UiRect::centered(x, y + 265, 300, 110),
                            "saveLook:" + n, [&h, i] { h.hub.PlayPressBtnSound(); h.pressSaveLook(i); });
    buttonLabel(save, "wordSaveLook", 46, UiRect::centered(150, 47, 260, 64));
}

// Over the whole looks panel, as the reset question is over the settings.
void replaceQuestion(eng::GameObject& panel, Looks& looks) {
    auto& h = looks;
    looks.panelReplaceLook =
        &questionDialog(panel, {"panelReplaceLook", "replaceLookBackdrop", "replaceLookWindow", "wordReplaceLook"},
                        {"btnYesReplaceLook", "ui/button/small_green", "yesReplaceLook", [&h] { h.yesReplaceLook(); }},
                        {"btnNoReplaceLook", "ui/button/small_red", "noReplaceLook", [&h] { h.noReplaceLook(); }},
                        looks.hub);
}

}  // namespace

void buildLooksContent(eng::GameObject& looksWindow, Looks& looks) {
    for (int i = 0; i < saved_look::kSlots; ++i) lookSlot(looksWindow, looks, i);
    replaceQuestion(*looksWindow.parent(), looks);
}

}  // namespace pirouelle
