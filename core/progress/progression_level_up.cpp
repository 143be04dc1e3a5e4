// The level-up sequence: star and panel, gifts, closing animations, the level light and the final panel.
#include <utility>

#include "core/progress/progression.h"
#include "core/view.h"

namespace pirouelle {

void Progression::appearStarLevel() { run(ieStartChangeLevel()); }

eng::Routine Progression::ieStartChangeLevel() {
    co_await eng::seconds(1.5);
    // The level is read after the wait, so the star carries the level as it is when the panel
    // opens.
    view::setPicture(numberStar, levelPicture[ProgressTables::levelIndex(level)]);
    view::show(panelNewLevel);
    view::playEffect(StarWhiteStarLEvel);
    // A star that is already visible needs the trigger to replay its entrance.
    if (view::shown(starMain)) view::trigger(starMain, "In");
    else view::show(starMain);
}

void Progression::ChangeLevelStart() {
    run(IElevelChange());
    playSound(newLevelSound);
}

eng::Routine Progression::IElevelChange() {
    // A reference into this object, used across the waits, so the object must outlive the routine.
    // The list may be short: a missing entry skips only its pause, and the step after it still
    // runs.
    const std::vector<double>& waits = data_.levelChangeWaits;
    view::playEffect(RainLevelChange);
    if (waits.size() > 0) co_await eng::seconds(waits[0]);

    view::setText(txtNewLevel, newLevelText());
    if (view::shown(txtNewLevel)) view::trigger(txtNewLevel, "In");
    else view::show(txtNewLevel);
    if (waits.size() > 1) co_await eng::seconds(waits[1]);

    view::playEffect(coinEffect);
    playSound(bril1);
    // Takes the gift and leaves zero, so a second run of the sequence cannot count it in again.
    // After reaching level 2 this adds 30 coins to the HUD.
    showBankedCoin(std::exchange(giftCoins_, 0));
    if (waits.size() > 2) co_await eng::seconds(waits[2]);

    view::playEffect(crystallEffect);
    playSound(bril2);
    showBankedCrystall(std::exchange(giftCrystals_, 0));
    if (waits.size() > 3) co_await eng::seconds(waits[3]);

    view::stopEffect(StarWhiteStarLEvel);
    view::trigger(txtNewLevel, "Out");
    view::trigger(starMain, "Out");
    // Time for the closing animations before the scene's own ending starts.
    if (waits.size() > 4) co_await eng::seconds(waits[4]);

    endSequence();
}

// A hook that is not set simply ends the sequence.
void Progression::endSequence() {
    switch (data_.lastStep) {
        case LastStep::AfterRunPanels:
            if (afterRunPanels) afterRunPanels();
            break;
        case LastStep::RebuildWardrobe:
            if (rebuildWardrobe) rebuildWardrobe();
            break;
        case LastStep::Nothing:
            break;
    }
}

void Progression::PlayLightLevel() {
    view::playEffect(lightFinalLevel);
    playSound(bril4);
    // The HUD badge changes only here; until then it shows the old level, although the new one was
    // stored with the award.
    showLevelBadge();
    view::show(panelMark);
}

void Progression::offPanelChengeLevel() { view::hide(panelNewLevel); }

void Progression::closeindowEndGame() {
    view::hide(panelFinalGame);
    // Takes the place of the step that showWonRun() leaves out when the last level is full.
    if (data_.hasAfterRunPanels() && afterRunPanels) afterRunPanels();
}

std::string Progression::newLevelText() const {
    const std::string placeholder = "{0}", number = std::to_string(level);
    std::string out = wordTxtNewLevel;
    // The search resumes behind the inserted number. With level 3, "Level {0}!" becomes "Level
    // 3!"; a text without the placeholder comes back unchanged.
    for (size_t at = out.find(placeholder); at != std::string::npos; at = out.find(placeholder, at + number.size()))
        out.replace(at, placeholder.size(), number);
    return out;
}

}  // namespace pirouelle
