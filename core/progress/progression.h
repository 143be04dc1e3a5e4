#pragma once
// The player's progress as every scene shows and changes it: the HUD, the experience award of a won
// run or of a hub purchase, the level-up sequence with its gifts and the full last level.
//
// A controller owns one, binds it to its own object (routines run there), sets the scene objects and
// hooks, and forwards the level-up animation events (LevelUpHost) to it.
//
// Whatever is earned is stored in the frame it is earned: the experience, the new level, its gifts and
// the coins paid with them. The HUD may count them in later, as the award's waits and the level-up
// sequence show them ("banked" amounts), so leaving or a kill in between loses nothing.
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
    // A change of the field, its text and its stored key together (held within 0..kMaxTotal).
    void addCoin(int amount);
    void addCrystall(int amount);
    // Stored now; the HUD goes on showing the old count until what was paid (the result) is shown.
    int bankCoin(int amount);
    int bankCrystall(int amount);
    void showBankedCoin(int paid);
    void showBankedCrystall(int paid);
    // Everything banked, shown at once (a run restarted before its payment was shown).
    void showAllBanked();
    // "EndGameExp" is 1: no scene awards experience any more.
    bool progressionFinished() const;

    enum class Outcome { BelowTarget, LevelUp, LastLevelFull };
    // What an award stored, kept until the scene shows it.
    struct StoredAward {
        Outcome outcome = Outcome::BelowTarget;
        int amount = 0;       // the experience added
        int coinsFirst = 0;   // coins paid before the experience (the shower's wash)
    };

    // The award of a won run (callers skip it once progression is finished): stored at once, shown
    // with the scene's waits.
    eng::Routine exp();
    eng::RoutineHandle startExp();
    StoredAward storeWonRun();
    eng::Routine showWonRun(StoredAward award);
    // The award of a hub purchase: t is "coin" or "crystall", the currency that paid.
    void checkExp(int exp, const std::string& t);
    StoredAward storePurchase(int exp, const std::string& t);
    void showPurchase(const StoredAward& award);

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
    // Adds the experience and stores the result, level by level; the caller shows it with showAward.
    StoredAward award(int experienceBefore, int amount);
    void showAward(const StoredAward& award);
    void raiseLevel();  // one level, its gifts banked
    void showLastLevelFull();
    int change(int& total, int& unshown, const char* key, int amount, bool show);
    int readTotal(const char* key);  // held within 0..kMaxTotal
    void run(eng::Routine r);
    void playSound(const std::string& clip);
    void endSequence();
    eng::Store& store() const;
    int target() const { return ProgressTables::target(level); }

    SceneProgression data_;
    eng::GameObject* owner_ = nullptr;
    // Stored but not yet counted in by the HUD.
    int coinUnshown_ = 0, crystallUnshown_ = 0;
    // Gifts of the levels raised, which the level-up sequence counts in.
    int giftCoins_ = 0, giftCrystals_ = 0;
};

}  // namespace pirouelle
