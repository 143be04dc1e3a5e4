// A won run: the colour rain, the judges' marks, the studio lights in turn, the winner panel.
#include "core/view.h"
#include "games/fotoset/foto_model.h"
#include "games/fotoset/throw_rules.h"
#include "platform/core/random.h"
#include "platform/engine/engine.h"

namespace pirouelle {

eng::Routine FotoModel::finish() {
    flagGameEnd = true;
    // The win is stored before the first wait, so it does not depend on the show reaching its end.
    storeRunWon();
    view::playEffect(ColorRain);
    playEffects(winner);
    // Draws 8 to 11, less 1, give marks from 7 to 10.
    for (eng::GameObject* mark : starsTxt) view::setText(mark, std::to_string(eng::draw(r, 8, 12) - 1));
    view::show(crown);
    // Stars appear 1.0, 1.3 and 1.6 s after the start, and the panel at 2.6 s.
    co_await eng::seconds(0.4);
    view::show(lightsFinish[0]);
    co_await eng::seconds(0.3);
    view::hide(lightsFinish[0]);
    view::show(lightsFinish[1]);
    co_await eng::seconds(0.3);
    view::show(stars[0]);
    view::hide(lightsFinish[1]);
    view::show(lightsFinish[2]);
    co_await eng::seconds(0.3);
    view::show(stars[1]);
    view::hide(lightsFinish[2]);
    view::show(lightsFinish[3]);
    co_await eng::seconds(0.3);
    view::hide(lightsFinish[3]);
    view::show(stars[2]);
    co_await eng::seconds(1);
    openPanelWinner();
}

void FotoModel::onAfterRunPanels() {
    // Undoes the lock lightApp put on pausing when the last photo was taken.
    view::setInteractable(pauseBtn, true);
    view::show(closeFinishBtn);
}

}  // namespace pirouelle
