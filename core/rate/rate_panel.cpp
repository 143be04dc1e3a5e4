/*
 * Answers the taps on the rating dialog: a star repaints the row and sets flagMark, and without
 * that flag the rate button only clicks.
 */
#include "core/rate/rate_panel.h"

#include "core/config.h"
#include "core/view.h"
#include "platform/device/device.h"
#include "platform/engine/engine.h"
#include "platform/resources/resources.h"

namespace pirouelle {

void RatePanel::pressStarMark(int i) {
    click();
    flagMark = true;
    // With i = 3, indexes 0 to 2 get the lit picture and 3 and 4 the dim one, so a lower choice
    // also darkens stars lit before.
    for (int k = 0; k < int(starBtn.size()); ++k)
        view::setPicture(starBtn[size_t(k)], k < i ? starsYellow : shadownStarYellow);
}

void RatePanel::pressMark() {
    click();
    if (flagMark && !link().empty()) engine().device().openUrl(link());
}

void RatePanel::closeMark() {
    click();
    view::hide(panelMark);
}

void RatePanel::click() { view::playOneShot(clickAudio, "click"); }

const std::string& RatePanel::link() {
    if (storeLink.empty()) storeLink = loadGameConfig(engine().resources().assetsDir()).storeLink;
    return storeLink;
}

}  // namespace pirouelle
