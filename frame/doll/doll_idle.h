#pragma once
// The girl standing idle: she breathes, scaled about her soles so her feet stay put, and blinks.
// Switched off, she stands still and her eyes are left as the scene sets them.
#include "frame/doll/blink.h"

namespace pirouelle {

struct DollIdleTimes {
    Breath breath;
    BlinkTimes blink;
};

class DollIdle : public eng::Component {
public:
    // solesY: where her soles are in her object's local space.
    DollIdle(const DollIdleTimes& times, float solesY) : breath_(times.breath), blink_(times.blink), solesY_(solesY) {}
    Blink& blink() { return blink_; }

    void awake() override { rest_ = object().localPosition(); }
    void update(float dt) override;
    void onDisable() override { blink_.restart(); }

private:
    Breath breath_;
    Blink blink_;
    float solesY_;
    eng::Vec3 rest_{};
    float time_ = 0;
};

}  // namespace pirouelle
