#pragma once
// The player's progress as every scene shows and changes it: the HUD, the experience award of a won
// run or of a hub purchase, the level-up sequence with its gifts and the full last level.
//
// A controller owns one, binds it to its own object (routines run there), sets the scene objects and
// hooks, and forwards the level-up animation events (LevelUpHost) to it.
#include <array>
#include <functional>
#include <string>

#include "core/progress/progress_tables.h"
#include "core/progress/scene_progression.h"
#include "platform/routine/routine.h"

namespace eng {
class GameObject;
class Store;
}  // namespace eng

namespace pirouelle {

class Progression {
public:
    explicit Progression(SceneProgression data);
    Progression(const Progression&) = delete;  // routines hold on to this object
    Progression& operator=(const Progression&) = delete;

    // The object whose routines run the award and the sequence: the controller's own.
    void bind(eng::GameObject& owner) { owner_ = &owner; }
    const SceneProgression& data() const { return data_; }

    // Mirrors of the stored keys.
    int level = 1, experience = 0, coin = 0, crystall = 0;

    // HUD.
    std::array<std::string, 5> levelPicture;
    eng::GameObject *txtLevel = nullptr, *txtCoin = nullptr, *txtCrystall = nullptr, *txtExp = nullptr,
                    *fillExp = nullptr;

    // Level-up and award presentation.
    eng::GameObject *panelNewLevel = nullptr, *numberStar = nullptr, *starMain = nullptr, *txtNewLevel = nullptr;
    std::string wordTxtNewLevel = "{0}";  // from the scene's language record
    eng::GameObject *RainLevelChange = nullptr, *StarWhiteStarLEvel = nullptr, *coinEffect = nullptr,
                    *crystallEffect = nullptr, *lightFinalLevel = nullptr, *ParticleExp = nullptr,
                    *ParticleExperienceStar = nullptr, *particleEndGame = nullptr, *CoinPS = nullptr;
    eng::GameObject *panelFinalGame = nullptr, *panelMark = nullptr;
    eng::GameObject* effectsAudio = nullptr;
    std::string bril1 = "bril1", bril2 = "bril2", bril4 = "bril4", newLevelSound = "newLevelSound";
    std::string finalSound;  // the scene's full-last-level clip

    // The scene's own endings (see LastStep): unset hooks do nothing.
    std::function<void()> afterRunPanels;
    std::function<void()> rebuildWardrobe;

    // HUD at scene start: level, coins, crystals, experience text and bar (from an empty bar).
    void initFourParams();
    void showLevelBadge();  // the badge of the current level
    void showCoin();
    void showCrystall();
    void showExperience();
    // A change of the field, its text and its stored key together.
    void addCoin(int amount);
    void addCrystall(int amount);
    // "EndGameExp" is 1: no scene awards experience any more.
    bool progressionFinished() const;

    // The award of a won run (callers skip it once progression is finished).
    eng::Routine exp();
    eng::RoutineHandle startExp();
    // The award of a hub purchase: t is "coin" or "crystall", the currency that paid.
    void checkExp(int exp, const std::string& t);

    eng::Routine startExpStar();
    void appearStarLevel();
    eng::Routine ieStartChangeLevel();
    void ChangeLevelStart();
    eng::Routine IElevelChange();
    void PlayLightLevel();
    void offPanelChengeLevel();
    void closeindowEndGame();

    // Text of the new-level label: wordTxtNewLevel with every "{0}" as the level.
    std::string newLevelText() const;

private:
    enum class Outcome { BelowTarget, LevelUp, LastLevelFull };
    // Adds the experience and stores the result; the caller waits or goes on as the outcome says.
    Outcome award(int experienceBefore, int amount);
    void raiseLevel(int carried);
    void fillLastLevel();
    void run(eng::Routine r);
    void playSound(const std::string& clip);
    void endSequence();
    eng::Store& store() const;
    int target() const { return ProgressTables::target(level); }

    SceneProgression data_;
    eng::GameObject* owner_ = nullptr;
};

}  // namespace pirouelle
