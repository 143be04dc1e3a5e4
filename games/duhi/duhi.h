#pragma once
// The perfume game: ingredients ride a conveyor belt, the cloud shows the one the recipe wants next,
// and a press while it is in the marked zone drops it into the cauldron. A wrong ingredient, or a
// press on an empty zone, costs a heart. A perfume needs the level's number of right ingredients;
// three perfumes make a run. Every finished perfume pays and reveals a bottle on the shelf; the last
// one also awards experience.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "frame/run_frame.h"
#include "games/duhi/duhi_rules.h"
#include "platform/core/scene.h"

namespace pirouelle {

class Duhi : public RunFrame {
public:
    Duhi();

    // The belt and the recipe.
    std::vector<eng::GameObject*> fruits;  // on the belt, oldest first
    float speed = duhi::kFirstSpeed;
    eng::GameObject* fruitInQuad = nullptr;
    int currentNumSprite = 0;  // the wanted ingredient
    std::array<std::array<int, duhi::kPerfumes>, 5> listCount = duhi::listCount;
    std::array<int, 5> coinRewLevel = duhi::coinRewLevel;
    int currentPerfume = 0, currentIngr = 0;
    bool create = false;
    int count_6_11 = 0, countRand = 0;
    std::vector<int> listNumSpriteDuhi{0, 1, 2, 3, 4};  // bottle designs not shown yet this visit
    int countError = 3;
    eng::RoutineHandle speedIE;

    // Pictures and templates.
    std::vector<std::string> spriteFruits;
    std::array<std::string, duhi::kBottlePlaces> SpriteDuhi;
    std::array<std::string, 3> spriteCool;
    eng::Template fruitPrfb, plus1Prfb, badFruit, ooops, prfbCool;
    eng::Vec3 coolAt{0, 1.0f, -8.8f};  // where the praise word pops up

    // Scene pieces.
    eng::GameObject *cloud = nullptr, *pictureInCloud = nullptr, *whiteRama = nullptr, *fillFruitLine = nullptr;
    eng::GameObject *countFruitTxt = nullptr, *countDuhiTxt = nullptr, *countDuhiPauseTxt = nullptr;
    eng::GameObject* fruitPlate = nullptr;  // behind countFruitTxt, hidden with it
    std::array<eng::GameObject*, 3> heart{}, explHeart{};
    std::array<eng::GameObject*, duhi::kBottlePlaces> perfumes{};
    eng::GameObject *panelRed = nullptr, *blackPanel123 = nullptr, *txt123 = nullptr, *pressBtn = nullptr;
    eng::GameObject *vsplesk = nullptr, *vspleskBad = nullptr, *playEffectFill = nullptr, *StarChange = nullptr,
                    *firework = nullptr, *firework2 = nullptr;
    std::string wrong = "wrong", bulk = "splash", bril1 = "bril1", zvukGetCryst = "fillUp";
    // Where a bottle place waits, inside the cauldron, until its perfume is finished.
    static constexpr eng::Vec3 kBottleHome{0, -1.03f, -6.3f};

    // Buttons.
    void starts() { begin(); }
    void pressDown();
    void pauseAction() { pause(); }
    void contAction() { cont(); }

    // Called by the ingredients.
    void createFruit();
    void deleteFruit(eng::GameObject* f);
    void setFruitInQuad(eng::GameObject* f);
    void delFruitInQuad();
    void checkFruit(eng::GameObject* g);

    // Timed routines.
    eng::Routine black123();
    eng::Routine iePlayIngrInKotel();
    eng::Routine speedChange();
    eng::Routine fillPlavno(float f);
    eng::Routine fillZeroPlavno();
    eng::Routine IEErrorPanel();
    duhi::PerfumeReward storePerfumeReward();  // stored now, what was paid
    eng::Routine rewardDuhi(duhi::PerfumeReward paid);

    // Right ingredients the current perfume needs.
    int needed() const;
    bool showsWanted(const eng::GameObject* f) const;
    // What the belt's ingredients move at now (0 while it stands).
    float beltVelocity() const { return beltVelocity_; }

protected:
    void onSceneStart() override;
    void onBegin() override;
    void onPause() override;
    void onResume() override;
    void onContinue() override;
    void onReset() override;
    void onLosePanel() override;

private:
    void startGame();
    void chooseWanted();
    void showWanted();
    void error();
    void setButtons(bool on);
    void moveBelt(float velocity);
    void resumeBelt();
    void restartSpeed();
    void stopSpeed();
    void revealBottle(int place);
    void praise();
    void showPerfumeCount(int done);
    eng::Routine finishPerfume(uint64_t run);
    void launch(eng::Routine r);
    eng::GameObject& spawn(const eng::Template& t, const std::string& name);

    std::vector<eng::GameObject*> flying_;  // pressed ingredients on their way to the cauldron
    float beltVelocity_ = 0;
    uint64_t run_ = 0;  // changes with every reset, so routines of an abandoned run stop
};

void registerDuhiScene(eng::Engine& engine);

}  // namespace pirouelle
