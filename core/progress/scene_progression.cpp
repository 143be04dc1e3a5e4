/*
 * Turns mini-game records into progression data and finds a scene's data by its name. The games
 * share one table indexed like kGames, while the shower and the hub are two separate constants. A
 * lookup by name tries the games first and then those two. The references and pointers handed out
 * lead to objects that last until the program ends, so callers must not free them.
 */
#include "core/progress/scene_progression.h"

#include "core/games/game_table.h"

namespace pirouelle {

namespace {
SceneProgression playScene(const GameRecord& game) {
    SceneProgression p;
    p.scene = game.scene;
    p.listExpCount = game.award.listExpCount;
    p.firstWait = game.award.firstWait;
    p.secondWait = game.award.secondWait;
    p.finalSound = "finalSound";
    // The first four waits are common to the games; only the fifth comes from the record.
    p.levelChangeWaits = {0.8, 1.2, 1.2, 1.2, game.award.lastWait};
    p.lastStep = LastStep::AfterRunPanels;
    p.hubLevelUpNames = game.hubLevelUpNames;
    return p;
}

SceneProgression shower() {
    SceneProgression p;
    p.scene = "Shower";
    p.listExpCount = {3, 5, 8, 10, 15};
    p.coinsFirst = std::array<int, 5>{5, 10, 15, 20, 30};
    p.firstWait = 1.2;
    p.coinWait = 1.0;
    p.barUpdate = BarUpdate::Add;
    p.finalSound = "winner";
    // Four waits where the play scenes and the hub have five, so this sequence makes one pause
    // fewer.
    p.levelChangeWaits = {0.8, 0.8, 0.6, 0.8};
    p.lastStep = LastStep::Nothing;
    p.hubLevelUpNames = true;
    return p;
}

SceneProgression hub() {
    SceneProgression p;
    p.scene = "Main";
    p.barUpdate = BarUpdate::Add;
    p.finalSound = "winner";
    p.levelChangeWaits = {0.8, 1.2, 0.6, 1.2, 0.85};
    p.lastStep = LastStep::RebuildWardrobe;
    p.hubLevelUpNames = true;
    return p;
}
}  // namespace

namespace scene_progression {
const SceneProgression Shower = shower();
const SceneProgression Main = hub();
}  // namespace scene_progression

const SceneProgression& gameProgression(const GameRecord& game) {
    // Made on first use: the games' frame data reads it while the program starts.
    static const auto games = [] {
        std::array<SceneProgression, kGameCount> all;
        for (std::size_t i = 0; i < kGameCount; ++i) all[i] = playScene(kGames[i]);
        return all;
    }();
    // The index is the record's distance from the start of kGames, so game must be an element of
    // that very array; a copy of a record would give a meaningless index. The third record, for
    // example, gives 2.
    return games[std::size_t(&game - kGames)];
}

const SceneProgression* sceneProgression(std::string_view scene) {
    if (const GameRecord* game = gameRecord(scene)) return &gameProgression(*game);
    for (const SceneProgression* p : {&scene_progression::Shower, &scene_progression::Main})
        if (p->scene == scene) return p;
    return nullptr;
}

}  // namespace pirouelle
