#pragma once
// The girl's idle life: a blink now and then, on a fixed round of gaps (each scene has its own, so her
// blinks fall at the same moments every run), and a slow breath.
#include <array>

#include "platform/core/object.h"

namespace pirouelle {

struct BlinkTimes {
    std::array<float, 5> gaps;  // seconds between blinks, round and round
    float first;                // seconds to the first blink
};

class Blink {
public:
    static constexpr float kShut = 0.13f;  // seconds the eyes stay shut

    explicit Blink(const BlinkTimes& times) : times_(times), untilBlink_(times.first) {}
    // The two eye layers it switches; without both it only keeps time.
    void setEyes(eng::GameObject* eye, eng::GameObject* closeEye) {
        eye_ = eye;
        closeEye_ = closeEye;
    }
    void advance(float dt);
    // No blink starts within the next `seconds`.
    void keepOpen(float seconds);
    // Forgets a blink under way: the next one comes a first gap of the round later.
    void restart();

private:
    BlinkTimes times_;
    eng::GameObject *eye_ = nullptr, *closeEye_ = nullptr;
    float untilBlink_;
    int gap_ = 0;
    bool shut_ = false;
};

struct Breath {
    float depth;   // share of her height she grows by at the top of a breath
    float period;  // seconds of one breath

    float scaleAt(float time) const;
};

}  // namespace pirouelle
