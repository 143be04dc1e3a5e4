#pragma once
// The parachute game: the girl hangs under her parachute while a column of candy bars rises past her;
// she is steered left and right by dragging, dodges bars and falling boxes (three hearts), collects
// coins and crystals, and after the level's rows lands on the ground, which wins the run.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "frame/run_frame.h"
#include "games/parashut/course_fairness.h"
#include "games/parashut/course_rules.h"
#include "platform/core/math.h"
#include "platform/core/scene.h"

namespace eng {
class RigidBody2D;
}

namespace pirouelle {

class GirlMoveParashut;

class Parashut : public RunFrame {
public:
    Parashut();

    // ---- The course ----
    std::array<int, 5> numStage = parashut::kNumStage;
    int count = 0;       // rows built (the ground counts as one more)
    int countStage = 0;  // position in the pickup cycle
    float delta = 3.5f;  // spacing of rows
    float speed = parashut::kStartSpeed;  // rising speed of the course, applied when the panel is set going
    float currentPos = -2.5f;  // local height of the next row in the panel
    float distance = 10;       // panel height at which the oldest row goes
    std::vector<eng::GameObject*> currentBlocks;  // live rows, oldest first
    eng::GameObject *motionPanel = nullptr, *emptyGO = nullptr, *groundGO = nullptr;
    std::array<eng::Template, 5> blocks;
    eng::Template coinGO, crystallGO, ground;

    int rows() const;  // obstacle rows of this run at the player's level
    void generateBlock();
    void changeParam();
    // Whether a row of `kind` shifted to x0 (hundredths) as the next one leaves her a way through.
    bool passable(int kind, int x0) const;

    // ---- The run ----
    static constexpr float kParachuteScale = 5.684076f;
    static constexpr float kRespawnY = parashut::kGirlY;

    bool flagGame = false;
    int countLive = 3;
    std::array<eng::GameObject*, 3> hearts{};
    eng::GameObject *girl = nullptr, *parash = nullptr, *trailP = nullptr;
    eng::Template box;
    std::vector<eng::GameObject*> boxes;
    eng::RoutineHandle boxIE, respIE, boomToBlockIE, boomToBoxIE;
    eng::GameObject* redPanel = nullptr;
    eng::Template boom, explosion;
    eng::GameObject *numStart = nullptr, *otchet = nullptr, *ParticleStars = nullptr;
    int coinCount = 0, crystallCount = 0;
    eng::GameObject *coinTxtGame = nullptr, *crystallTxtGame = nullptr;
    eng::GameObject* gameCanvas = nullptr;      // where the plus-one pop-ups appear
    eng::Vec2 plusCoinAt{}, plusCrystallAt{};   // their design-screen points
    eng::Vec2 coinFlyTo{}, crystallFlyTo{};     // world points of the in-run counters a caught pickup flies to
    std::string boomSound = "boom", getCoin = "coinPickup", getCrystall = "crystalPickup";

    void startGame() { begin(); }  // the begin button (the frame binds begin under this name)
    // Called by the girl.
    void colErrorBlock();
    void colErrorBox(eng::Vec3 at);
    void plus();
    void plusCrystall();
    void downParashut();
    // A box is gone: out of sight, or burst on the girl.
    void removeBox(eng::GameObject& b);

    GirlMoveParashut* move() const;
    eng::RigidBody2D* girlBody() const;

protected:
    void onSceneStart() override;
    void onBegin() override;
    void onPause() override;
    void onResume() override;
    void onContinue() override;
    void onFrame(float dt) override;

private:
    eng::Routine startIE();
    eng::Routine boxDown();
    eng::Routine boomTo(bool boxHit, eng::Vec3 at, eng::RoutineHandle* handle);
    eng::Routine respawnIE();
    eng::Routine countPickup(bool crystal);
    eng::Routine stopStarsLater();
    void end();
    void restartAfterReward();
    static constexpr int kRowTries = 40;
    std::pair<int, int> drawPassableRow();  // kind and shift
    std::vector<parashut::Obstacle> lastRow_;  // the row built last, in the panel
    static constexpr int kCrateTries = 30;
    float drawCrateX();
    bool crateLeavesAWay(float x, float y, float gravity) const;
    void placePickups(eng::GameObject& row, int kind, int x0);
    void placePickup(eng::GameObject& row, float y, parashut::Span span);
    void setPanelSpeed(float v);
    void setGirlCollider(bool on);
    void setParachuteShown(bool on);
    void clearBoxes();
    void loseHeart();
    void startRoutine(eng::RoutineHandle& handle, eng::Routine routine);
    void stopRoutine(eng::RoutineHandle& handle);
    eng::GameObject* explosionCopy_ = nullptr;
};

void registerParashutScene(eng::Engine& engine);

}  // namespace pirouelle
