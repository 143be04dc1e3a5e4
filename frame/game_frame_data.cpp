#include "frame/game_frame_data.h"

namespace pirouelle {

GameFrameData::GameFrameData(const GameRecord& game)
    : AdvertRules(game.adverts),
      scene(game.scene),
      switchKey(game.switchKey),
      dateKey(game.dateKey),
      ownTexts(std::string("Language/") + game.scene + "/"),
      progression(&gameProgression(game)),
      lockSeconds(game.cooldown) {}

GameFrameData collectingRun(const GameRecord& game) {
    GameFrameData d(game);
    d.winner = WinnerKind::Collected;
    d.waitAfterCoins = 1.0;
    d.reloadAtLockEnd = true;
    return d;
}

}  // namespace pirouelle
