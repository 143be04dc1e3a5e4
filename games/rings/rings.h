#pragma once
// The ring game: a ring of coloured segments turns above a coloured ball; a tap shoots the ball, a
// segment of its own colour bursts, anything else costs a heart. A cleared ring earns a key; with the
// level's keys the lock opens, the bubble bursts and the present wins the run.
#include <array>
#include <string>
#include <vector>

#include "frame/run_frame.h"
#include "platform/core/scene.h"

namespace pirouelle {

class RingScript;
class BallRotate;

class Rings : public RunFrame {
public:
    Rings();

    // Templates.
    std::vector<eng::Template> ringsPrfb;  // at least seven
    eng::Template finalRingPrfb, prfbBall, KeyPrfb, effect, expl, ooops, prfbYellowPlus;
    std::array<std::string, 4> ballSp;

    // The ring and the ball in play.
    eng::GameObject *currentRing = nullptr, *ballGo = nullptr;
    std::vector<int> currentList;  // colours of the current ring's remaining segments
    int h = 0;                     // position in currentList of the ball's colour
    std::string currentColor;
    bool symbols = false;  // colour shapes on segments and balls, from the stored setting

    // Hearts and keys.
    int countLose = 3;
    std::array<eng::GameObject*, 3> heart{};
    int countKey = 0;
    std::vector<eng::GameObject*> shadowKey;
    eng::GameObject *txtCount = nullptr, *cnvs = nullptr, *Luchi = nullptr;

    // The key's growing and flight (local positions in cnvs, design pixels).
    float durationScale = 1.8f, durationPos = 0.6f;
    eng::Vec2 scaleStart{3, 3}, scaleEnd{4.5f, 4.5f}, scale{1, 1};
    eng::Vec2 posStart{540, 768}, posEnd{};
    static constexpr float kSlotY = 322, kSlotStep = 116;

    eng::RoutineHandle ieChangeSp;
    std::vector<eng::GameObject*> pslist;  // bursts of the current ring

    // Effects, pop-ups and scene pieces.
    eng::GameObject *changeBall = nullptr, *starGetKey = nullptr, *ParticleCircles = nullptr, *effectZamok = nullptr,
                    *effectPuzir = nullptr, *starsPresent = nullptr, *redpanel = nullptr;
    eng::GameObject* pressArea = nullptr;  // the shot's tap area, until the present waits
    eng::GameObject *strela = nullptr, *zamok = nullptr, *sphera = nullptr, *present = nullptr, *finger = nullptr;
    std::string swoosh = "swoosh", crashRing = "ringBurst", boomSound = "boom", bril3 = "bril3";

    // Where rings and balls appear (world units).
    eng::Vec2 ringPosition{0, 1.0f}, ballPosition{0, -2.9f};
    eng::Vec2 shotImpulse{0, 18};

    // Operations.
    void startGame() { begin(); }  // the begin button's operation (the frame binds begin under this name)
    void press();
    void instB();
    void collisia(const std::string& s, eng::GameObject* g, eng::Vec2 v);
    void pressPresent();

    // Timed routines.
    eng::Routine instFillColor();
    eng::Routine pCircles();
    eng::Routine changeSpeed();
    eng::Routine instBall();
    eng::Routine boom(eng::Vec2 v);
    eng::Routine ieNewRing();
    eng::Routine starsPresentIE();

    int keysNeeded() const;
    // Whether the ball may be shot now and a shot would burst a segment of its own colour: such a
    // segment's middle faces the ball when the ball gets there.
    bool shotLinedUp() const;
    RingScript* ring() const;
    BallRotate* ball() const;

protected:
    void onSceneStart() override;
    void onBegin() override;
    void onContinue() override;

private:
    void startRoutine(eng::Routine r);
    void restartSpeed();
    void stopSpeed();
    void setTurning(bool on);
    eng::GameObject& spawn(const eng::Template& t, const std::string& name, eng::Vec3 at);
    eng::Routine openLock();
    bool presentOpened_ = false;
};

void registerRingsScene(eng::Engine& engine);

}  // namespace pirouelle
