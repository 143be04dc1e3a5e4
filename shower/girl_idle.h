#pragma once
// The girl's idle animation in the shower: she breathes (scaled about her soles, so her feet stay put)
// and blinks now and then. Switched off while her eyes are shut under the foam.
#include "platform/core/object.h"

namespace pirouelle {

class GirlIdle : public eng::Component {
public:
    GirlIdle(eng::GameObject* eye, eng::GameObject* closeEye, float solesY)
        : eye_(eye), closeEye_(closeEye), solesY_(solesY) {}
    void awake() override { rest_ = object().localPosition(); }
    void update(float dt) override;
    void onDisable() override;

private:
    void breathe();
    void blink(float dt);
    void showEyes(bool shut);

    eng::GameObject *eye_, *closeEye_;
    float solesY_;
    eng::Vec3 rest_{};
    float time_ = 0, untilBlink_ = 3.0f;
    int gap_ = 0;
    bool shut_ = false;
};

}  // namespace pirouelle
