#include "frame/game_frame_data.h"

namespace pirouelle {

GameFrameData::GameFrameData(const GameRecord& game, RunRules rules)
    : AdvertRules(game.adverts),
      RunRules(std::move(rules)),
      scene(game.scene),
      switchKey(game.switchKey),
      dateKey(game.dateKey),
      ownTexts(textsFolder(game)),
      progression(&gameProgression(game)),
      lockSeconds(game.cooldown) {}

RunRules collectingRun() {
    return {.winner = WinnerKind::Collected, .waitAfterCoins = 1.0, .reloadAtLockEnd = true};
}

}  // namespace pirouelle
