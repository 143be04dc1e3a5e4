#pragma once
// GirlMoveParashut: the girl under the parachute. A drag anywhere on the screen moves her sideways by as
// much as the pointer moves, within the column; she reports obstacles, boxes, pickups and the ground
// to the controller.
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace pirouelle {

class Parashut;

class GirlMoveParashut : public eng::Component {
public:
    static constexpr float kBound = 2.2f;  // she stays strictly within -kBound < x < kBound
    static constexpr float kZ = -2;

    Parashut* p = nullptr;
    bool flagOnPress = false;
    eng::Vec3 tapPosition{}, girlPosition{};
    bool flagRespawn = false;  // obstacles and boxes do not hurt
    bool flagD = true;         // the landing has not been handled yet

    void start() override;
    void update(float dt) override;
    void onTriggerEnter(const eng::Contact& contact) override;
    void onCollisionEnter(const eng::Contact& contact) override;

private:
    Parashut* controller();
};

}  // namespace pirouelle
