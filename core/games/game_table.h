#pragma once
// The six mini-games, one record each: everything outside a game's own folder that differs by game is
// read from here (the hub's menu and its rest countdowns, the adverts, the run frame, the level-up).
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace pirouelle {

// What the girl must wear before the hub loads the game.
enum class OutfitCheck {
    None,      // nothing: the game loads at once
    Swimsuit,  // washed and in a swimsuit
    Dressed,   // washed, a whole outfit (or a top and a bottom) and shoes
};

// When a lost run shows the interstitial (if one is loaded), by the losses counter.
enum class InterstitialRule {
    Even,            // counter starts at 2: losses 1, 3, 5, ...
    NotMultipleOf3,  // counter starts at 1: losses 1, 2, 4, 5, ...
};

struct AdvertRules {
    int countLoseAdsStart = 2;
    InterstitialRule interstitial = InterstitialRule::Even;
    double interstitialDelay = 0;  // seconds between the loss and the interstitial

    bool newRewardOnContinue = true;  // contAfterReward requests the next rewarded advert
    bool newRewardOnDecline = false;  // a close without the reward requests the next one
    bool resetOnDecline = false;      // decline, countdown end, close without reward: onReset() first
};

// The experience a won run pays and the waits of its award.
struct PlayAward {
    std::array<int, 5> listExpCount{};  // at levels 1..5
    double firstWait = 0.1;
    double secondWait = 1.7;
    double lastWait = 0.9;  // after the last step of the payments
};

struct GameRecord {
    const char* scene;      // scene name, also its language folder and its generator's name
    const char* switchKey;  // "close" from a win until the rest ends
    const char* dateKey;    // date of the last win
    int cooldown;           // seconds of rest after a win

    const char* slotPrefix;  // the menu slot's object names: FotoButton, FotoBlack, ...
    const char* tile;        // the menu button's picture
    const char* loadOp;      // the operation the menu button calls
    OutfitCheck outfit;

    AdvertRules adverts;
    PlayAward award;
    bool hubLevelUpNames = false;  // the level-up effects carry the hub's object names
};

inline constexpr GameRecord kGames[] = {
    {.scene = "Fotoset", .switchKey = "FotoModel", .dateKey = "DataModel", .cooldown = 480,
     .slotPrefix = "Foto", .tile = "ui/game/fotoset", .loadOp = "loadFotoModel", .outfit = OutfitCheck::Dressed,
     // The game's lose step waits 1 s before the frame's loss; the interstitial comes 0.3 s after that.
     .adverts = {.interstitialDelay = 0.3, .newRewardOnDecline = true, .resetOnDecline = true},
     .award = {.listExpCount = {5, 8, 10, 12, 15}, .firstWait = 0.15, .secondWait = 1.8},
     .hubLevelUpNames = true},
    {.scene = "Duhi", .switchKey = "Duhi", .dateKey = "DataDuhi", .cooldown = 600,
     .slotPrefix = "Duhi", .tile = "ui/game/duhi", .loadOp = "loadDuhi", .outfit = OutfitCheck::None,
     .adverts = {.interstitialDelay = 1.0, .newRewardOnDecline = true, .resetOnDecline = true},
     .award = {.listExpCount = {5, 8, 10, 12, 15}, .firstWait = 1.2}},
    {.scene = "Para", .switchKey = "Para", .dateKey = "DataPara", .cooldown = 300,
     .slotPrefix = "Para", .tile = "ui/game/para", .loadOp = "loadPara", .outfit = OutfitCheck::Swimsuit,
     .adverts = {.newRewardOnContinue = false, .newRewardOnDecline = true},
     .award = {.listExpCount = {3, 5, 8, 10, 15}}},
    {.scene = "Lift", .switchKey = "Lift", .dateKey = "DataLift", .cooldown = 900,
     .slotPrefix = "Lift", .tile = "ui/game/lift", .loadOp = "loadLift", .outfit = OutfitCheck::Dressed,
     .adverts = {.countLoseAdsStart = 1, .interstitial = InterstitialRule::NotMultipleOf3,
                 .newRewardOnContinue = false},
     .award = {.listExpCount = {7, 10, 12, 15, 20}, .lastWait = 1.2}},
    {.scene = "Parashut", .switchKey = "Parashut", .dateKey = "DataParashut", .cooldown = 900,
     .slotPrefix = "Parashut", .tile = "ui/game/parashut", .loadOp = "loadParashut",
     .outfit = OutfitCheck::Dressed, .adverts = {},
     .award = {.listExpCount = {7, 10, 15, 20, 30}, .lastWait = 1.2}},
    {.scene = "Rings", .switchKey = "Rings", .dateKey = "DataRings", .cooldown = 1200,
     .slotPrefix = "Rings", .tile = "ui/game/rings", .loadOp = "loadRings", .outfit = OutfitCheck::Dressed,
     .adverts = {}, .award = {.listExpCount = {8, 10, 15, 18, 22}}},
};

inline constexpr std::size_t kGameCount = std::size(kGames);

// The position of a game in the table; none for a scene that is not a mini-game.
constexpr std::optional<std::size_t> gameIndex(std::string_view scene) {
    for (std::size_t i = 0; i < kGameCount; ++i)
        if (scene == kGames[i].scene) return i;
    return std::nullopt;
}

// The record of a game; nullptr for a scene that is not a mini-game.
constexpr const GameRecord* gameRecord(std::string_view scene) {
    auto i = gameIndex(scene);
    return i ? &kGames[*i] : nullptr;
}

// The folder of a game's own texts: its name and how to play it.
inline std::string textsFolder(const GameRecord& game) { return std::string("Language/") + game.scene + "/"; }

// A game's own record by its scene name, checked when the program is compiled.
consteval const GameRecord& gameNamed(std::string_view scene) { return *gameRecord(scene); }

}  // namespace pirouelle
