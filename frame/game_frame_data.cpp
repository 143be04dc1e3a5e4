/*
 * Builds one settings record per mini-game and finds it by scene name. Each builder starts from
 * base(), which fills the names, keys, progression and lock time, then changes only the defaults
 * of GameFrameData that differ for its game. The six records are made once, during static
 * initialisation, and are handed out by pointer, so callers never own or free them.
 */
#include "frame/game_frame_data.h"

namespace pirouelle {

namespace {
GameFrameData base(std::string scene, std::string switchKey, std::string dateKey, std::string ownTexts,
                   const SceneProgression& progression, int lockSeconds) {
    GameFrameData d;
    d.scene = std::move(scene);
    d.switchKey = std::move(switchKey);
    d.dateKey = std::move(dateKey);
    d.ownTexts = std::move(ownTexts);
    // Only the address is kept, so the progression must outlive the record; it need not be
    // constructed yet while these statics are being built.
    d.progression = &progression;
    d.lockSeconds = lockSeconds;
    return d;
}

// Keeps the default draw: 1 to 9, where 8 and 9 pay crystals because crystalEnd 0 stands for
// drawEnd.
GameFrameData rings() {
    GameFrameData d = base("Rings", "Rings", "DataRings", "Language/Rings/", scene_progression::Rings, 1200);
    d.listCoin = {25, 30, 40, 50, 65};
    d.crystallRewLevel = {1, 1, 2, 3, 3};
    d.waitAfterCrystals = 1.2;
    // A new run after a finished one starts fresh: the scene is loaded again when the lock ends.
    d.reloadAtLockEnd = true;
    d.startWindowY = 775;  // her head shows under it, the key slots over it
    d.startWindowHeight = 730;
    d.pauseWindowY = 760;
    return d;
}

GameFrameData para() {
    GameFrameData d = base("Para", "Para", "DataPara", "Language/Para/", scene_progression::Para, 300);
    d.newRewardOnContinue = false;
    d.newRewardOnDecline = true;
    d.restart = RestartKind::InPlace;
    d.drawEnd = 13;
    d.crystalFrom = 9;  // 9 and 10 only: 11 and 12 pay coins
    d.crystalEnd = 11;
    d.listCoin = {25, 30, 40, 50, 60};
    d.crystallRewLevel = {1, 2, 3, 4, 5};
    d.restartPlateName = "PlahaZanovo";
    d.exitOp = "exitHome";
    d.beginOp = "StartGame";
    return d;
}

// Takes and returns the record by value, so lift() can go on changing the result. No draw is made,
// so both reward tables stay at zero.
GameFrameData collecting(GameFrameData d) {
    d.winner = WinnerKind::Collected;
    d.waitAfterCoins = 1.0;
    d.reloadAtLockEnd = true;
    return d;
}

GameFrameData lift() {
    GameFrameData d = collecting(base("Lift", "Lift", "DataLift", "Language/Lift/", scene_progression::Lift, 900));
    // Start and rule belong together: with the default start of 2, the counter would reach 3 at
    // the second loss and skip that one instead of the third.
    d.countLoseAdsStart = 1;
    d.interstitial = InterstitialRule::NotMultipleOf3;
    d.newRewardOnContinue = false;
    return d;
}

GameFrameData parashut() {
    return collecting(
        base("Parashut", "Parashut", "DataParashut", "Language/Parashut/", scene_progression::Parashut, 900));
}

GameFrameData duhi() {
    GameFrameData d = base("Duhi", "Duhi", "DataDuhi", "Language/Duhi/", scene_progression::Duhi, 600);
    d.interstitialDelay = 1.0;
    d.newRewardOnDecline = true;
    d.resetOnDecline = true;
    d.restart = RestartKind::InPlace;
    // Without a winner panel the draw range and the reward tables have no use here and keep their
    // defaults.
    d.winner = WinnerKind::None;
    d.showsOutfit = false;
    d.losePanelName = "panelLoser";
    d.restartPlateName = "PlahaZanovo";
    d.beginOp = "starts";
    d.startExitX = 170;  // beside the press button, not on it
    d.startExitY = 1720;
    return d;
}

// The switch key is not the scene name here, so gameFrameData() finds this record under "Fotoset",
// not "FotoModel".
GameFrameData fotoset() {
    GameFrameData d =
        base("Fotoset", "FotoModel", "DataModel", "Language/Fotoset/", scene_progression::Fotoset, 480);
    // The game's lose step waits 1 s before the frame's loss; the interstitial comes 0.3 s after that.
    d.interstitialDelay = 0.3;
    d.newRewardOnDecline = true;
    d.resetOnDecline = true;
    d.restart = RestartKind::InPlace;
    // Draws run from 1 to 7 and only 7 pays crystals, as crystalEnd stays 0.
    d.drawEnd = 8;
    d.crystalFrom = 7;
    d.listCoin = {25, 40, 55, 60, 70};
    d.crystallRewLevel = {1, 2, 3, 4, 6};
    d.losePanelName = "PlahaLose";
    d.restartPlateName = "PlahaZanovo";
    d.beginOp = "begin";
    return d;
}
}  // namespace

namespace game_frame {
const GameFrameData Rings = rings();
const GameFrameData Para = para();
const GameFrameData Lift = lift();
const GameFrameData Parashut = parashut();
const GameFrameData Duhi = duhi();
const GameFrameData Fotoset = fotoset();
}  // namespace game_frame

const GameFrameData* gameFrameData(const std::string& scene) {
    using namespace game_frame;
    for (const GameFrameData* d : {&Rings, &Para, &Lift, &Parashut, &Duhi, &Fotoset})
        if (d->scene == scene) return d;
    return nullptr;
}

}  // namespace pirouelle
