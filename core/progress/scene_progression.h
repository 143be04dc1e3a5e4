#pragma once
// How each scene runs the award of a won run and the level-up sequence: the same steps everywhere,
// with these waits, amounts and endings.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pirouelle {

struct GameRecord;

// What the bar does when an award stays below the level's target.
enum class BarUpdate {
    Set,  // experience / target
    Add,  // award / target added to the current fill
};

// What the level-up sequence does after its closing animations.
enum class LastStep {
    AfterRunPanels,   // play scenes: lock countdown and after-run panels
    RebuildWardrobe,  // hub: the current type's product list and the new marks
    Nothing,          // shower
};

struct SceneProgression {
    std::string scene;
    std::array<int, 5> listExpCount{};  // experience of a won run at levels 1..5 (zero in the hub)
    // Coins paid before the experience, by level (the shower pays for a wash this way).
    std::optional<std::array<int, 5>> coinsFirst;
    double firstWait = 0;
    double coinWait = 0;  // after the coins paid first
    // Wait before the after-run panels of an award below target; none: the award just ends.
    std::optional<double> secondWait;
    BarUpdate barUpdate = BarUpdate::Set;
    std::string finalSound;                // clip of the full last level
    std::vector<double> levelChangeWaits;  // after each step of the payments; fewer waits, fewer pauses
    LastStep lastStep = LastStep::AfterRunPanels;
    bool hubLevelUpNames = false;  // the level-up effects carry the hub's object names

    // The final panel's close button leads on to the after-run panels.
    bool hasAfterRunPanels() const { return lastStep == LastStep::AfterRunPanels; }
};

namespace scene_progression {
extern const SceneProgression Shower, Main;
}

// The data of a mini-game's scene, made from its record.
const SceneProgression& gameProgression(const GameRecord& game);

// The data of a scene by its name; nullptr for a scene without progression.
const SceneProgression* sceneProgression(std::string_view scene);

}  // namespace pirouelle
