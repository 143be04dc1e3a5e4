#pragma once
// CoinLift: a coin or a crystal lying in a play scene (the lift shaft, the parachute course). When the
// player's car ("Lift") or girl ("GirlParashut") touches its trigger it leaves its parent and flies to
// the coin counter in the top right corner, trailing sparkles, then removes itself.
//
// Counting is the player's side: the player's component checks `liftCol` on the pickup it touched,
// clears it and counts the pickup once (so touching it again during the flight counts nothing):
//
//     if (other.compareTag(pickup::kCoinTag)) if (auto* c = other.get<CoinLift>(); c && c->liftCol) {
//         c->liftCol = false; game.plus(); }
//
// Build one with pickupTemplate(kind): picture, trigger circle, CoinLift, a gentle spin and a trail;
// the caller instantiates it under the object that carries the course and places it.
#include <string>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"

namespace pirouelle {

namespace pickup {
inline constexpr const char* kCoinTag = "CoinLift";
inline constexpr const char* kCrystalTag = "CrystallLift";
// Tags of what collects a pickup.
inline constexpr const char* kCarTag = "Lift";
inline constexpr const char* kParachuteGirlTag = "GirlParashut";

enum class Pickup { Coin, Crystal };

inline constexpr int kPickupOrder = 30;       // world sorting order of a lying pickup
inline constexpr float kPickupSize = 0.78f;   // world units
// The currency pictures of the interface, so a caught pickup looks like what it adds to.
inline constexpr const char* kCoinSprite = "ui/currency/coin";
inline constexpr const char* kCrystalSprite = "ui/currency/crystal";
}  // namespace pickup

class CoinLift : public eng::Component {
public:
    bool liftCol = true;          // not counted yet
    bool b = false;               // the flight has started
    float flyTime = 0;
    float flightDuration = 0.55f;
    eng::Vec2 target{1.723f, 3.998f};  // world point of the coin counter

    void onTriggerEnter(const eng::Contact& contact) override;
    void update(float dt) override;

private:
    void beginFlight();
    eng::Vec2 from_{};
};

// A pickup: the object's tag is the pickup's tag; its child "art" holds the picture and the spin.
eng::Template pickupTemplate(pickup::Pickup kind);

}  // namespace pirouelle
