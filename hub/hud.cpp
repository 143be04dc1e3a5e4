// The heads-up display: level badge, coins, crystals, experience text and bar.
#include "core/view.h"
#include "hub/main_scene.h"

namespace pirouelle {

void ScriptMainScene::showCoin() { view::setText(txtCoin, std::to_string(coin)); }
void ScriptMainScene::showCrystall() { view::setText(txtCrystall, std::to_string(crystall)); }
void ScriptMainScene::showLevelBadge() { view::setPicture(txtLevel, levelPicture[size_t(level - 1)]); }
void ScriptMainScene::showExperience() {
    view::setText(txtExp, std::to_string(experience) + "/" + std::to_string(expListLevel[size_t(level - 1)]));
}

}  // namespace pirouelle
