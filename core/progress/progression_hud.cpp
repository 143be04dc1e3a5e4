// The HUD of the progress: level badge, coins, crystals, experience text and bar.
#include "core/progress/progression.h"
#include "core/view.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/store/store.h"

namespace pirouelle {

Progression::Progression(SceneProgression data) : finalSound(data.finalSound), data_(std::move(data)) {
    for (size_t i = 0; i < levelPicture.size(); ++i) levelPicture[i] = "ui/hud/level_" + std::to_string(i + 1);
}

eng::Store& Progression::store() const { return owner_->engine().store(); }

void Progression::initFourParams() {
    eng::Store& s = store();
    // A tampered level is held inside the tables; the stored value is left as it is.
    level = ProgressTables::clampLevel(s.getInt("Level"));
    showLevelBadge();
    coin = s.getInt("Coin");
    showCoin();
    crystall = s.getInt("Crystall");
    showCrystall();
    experience = s.getInt("Experience");
    showExperience();
    view::setFill(fillExp, 0);
    view::setFill(fillExp, view::fill(fillExp) + float(experience) / float(target()));
}

void Progression::showLevelBadge() {
    view::setPicture(txtLevel, levelPicture[ProgressTables::levelIndex(level)]);
}
void Progression::showCoin() { view::setText(txtCoin, std::to_string(coin)); }
void Progression::showCrystall() { view::setText(txtCrystall, std::to_string(crystall)); }
void Progression::showExperience() {
    view::setText(txtExp, std::to_string(experience) + "/" + std::to_string(target()));
}

void Progression::addCoin(int amount) {
    coin += amount;
    showCoin();
    store().setInt("Coin", coin);
}

void Progression::addCrystall(int amount) {
    crystall += amount;
    showCrystall();
    store().setInt("Crystall", crystall);
}

bool Progression::progressionFinished() const { return store().getInt("EndGameExp") != 0; }

void Progression::run(eng::Routine r) {
    if (owner_) owner_->engine().routines().start(*owner_, std::move(r));
}

void Progression::playSound(const std::string& clip) { view::playOneShot(effectsAudio, clip); }

}  // namespace pirouelle
