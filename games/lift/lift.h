#pragma once
// The lift game: the car with the girl in it stays at one height while a shaft of floors slides down
// past it; the player moves the car from lane to lane through the openings in the walls, catching
// coins and crystals. A wall is a crash; the destination floor with its doors wins the run and pays
// what was caught.
#include <array>
#include <string>
#include <vector>

#include "frame/run_frame.h"
#include "games/lift/lift_blocks.h"
#include "platform/core/scene.h"

namespace eng {
class RigidBody2D;
}

namespace pirouelle {

class LiftScriptMotion;

class Lift : public RunFrame {
public:
    Lift();

    // ---- The shaft (built one block at a time while the run goes on) ----
    lift::LiftBlocks blocks;
    std::array<std::vector<lift::Block>, 3> block_start;
    int countStage = 0;         // blocks built so far, the start block included
    int currentIndexEnd = 0;    // exit lane of the last block built
    float currentPosBlock = 0;  // local height of the next block's group on the panel
    float delta = lift::kDelta, startY = lift::kStartY, posX = lift::kPosX;
    std::vector<int> currentCountFloor;            // floors of each live group, lowest first
    std::vector<eng::GameObject*> listCurrentGO;   // the live groups, lowest first
    int countCoin = 0;                             // open cells counted by the pickup rule
    eng::GameObject *motionPanel = nullptr, *finish = nullptr;
    eng::RigidBody2D* motionPanelRgdb = nullptr;
    eng::Template emptyGO, prfbBlock, coinPrfb, crysrallPrfb, finishLine, rowBack;

    // ---- The run ----
    float speed = 2.5f;
    float distance = -2.9896f;
    bool flagGameGo = false, flagEnd = false;
    eng::GameObject *lift = nullptr, *girl = nullptr, *ground = nullptr, *rama = nullptr, *leftDoor = nullptr,
                    *rightDoor = nullptr, *expl = nullptr, *trailLift = nullptr;
    eng::GameObject *eff1 = nullptr, *eff2 = nullptr, *eff3 = nullptr, *effetEndLift = nullptr;
    eng::GameObject *vlevo = nullptr, *vpravo = nullptr, *otchet = nullptr, *redLine = nullptr, *point = nullptr;
    eng::GameObject *coinTxtGame = nullptr, *crystallTxtGame = nullptr, *effectsLiftSound = nullptr;
    eng::GameObject* popUpCanvas = nullptr;  // where the plus-one pop-ups appear
    eng::Vec2 plus1YellowAt{}, plus1BlueAt{};  // design points of the two pop-ups
    eng::Vec2 coinCounterWorld{1.723f, 3.998f}, crystalCounterWorld{1.723f, 3.998f};  // where pickups fly
    eng::Template boom;
    eng::RoutineHandle goGr, startIE, progressIE;
    float upd = 0, stpd = -460;
    bool flagChangeScaleStep = false;
    int coinCount = 0, crystallCount = 0;
    std::string LiftSound = "liftStart", boomSound = "boom", swoosh = "swoosh", getCoin = "coinPickup",
                getCrystall = "crystalPickup";

    // The car's height and depth, and how far the start floor's frame must fall before it stops.
    static constexpr float kCarY = -1.155f, kCarZ = -0.72f, kGroundGone = -6.5f;

    // ---- Operations ----
    void startGame() { begin(); }  // the begin button (the frame binds begin under this name)
    void initList();
    void constructorFloor(int i);
    void changeSpeed(int Stage = 0);
    void crashed();
    void plus();
    void plusCrystall();
    void playEffectsMotionSound();
    void restartAfterReward();

    // ---- Timed routines ----
    eng::Routine startIEroutine();
    eng::Routine scaleGo();
    eng::Routine goGround();
    eng::Routine crashIE();
    eng::Routine respawnIE();
    eng::Routine endGameIE();
    eng::Routine countPickupIE(bool crystal);

    int randomBlocks() const;  // N: random blocks of this run by level
    float fillAmount() const;  // the progress bar
    LiftScriptMotion* motion() const;

protected:
    void onSceneStart() override;
    void onBegin() override;
    void onContinue() override;
    bool continueOffered() const override;
    void onFrame(float dt) override;

private:
    void recycle();
    void placeDestination();
    void placeCell(eng::GameObject& group, int lane, int row, int value);
    void setShaftVelocity(float v);
    void setStartFloorVelocity(float v);
    void setButtons(bool on);
    void startRoutine(eng::RoutineHandle& handle, eng::Routine r);
    void stopRoutine(eng::RoutineHandle& handle);
    bool groundStillShown() const;
    std::mt19937 soundPitch_;
};

void registerLiftScene(eng::Engine& engine);

}  // namespace pirouelle
