#pragma once
// The parachute course's pieces: the five obstacle kinds, the falling box, the ground, the hit effects.
// Sizes are world units; the column the girl steers in is about 5.6 wide.
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"

namespace pirouelle::parashut {

inline constexpr const char* kBlockTag = "BlockParashut";
inline constexpr const char* kBoxTag = "BoxParashut";
inline constexpr const char* kGroundTag = "Ground";
inline constexpr const char* kGirlTag = "GirlParashut";

// World sorting orders, back to front.
inline constexpr int kGroundOrder = 10;
inline constexpr int kBlockOrder = 20;
inline constexpr int kTrailOrder = 34;
inline constexpr int kParachuteOrder = 36;
inline constexpr int kGirlOrder = 40;
inline constexpr int kBoxOrder = 60;
inline constexpr int kEffectOrder = 70;

// One candy-bar piece keeps the picture's 4 : 1 shape; longer obstacles lay pieces end to end.
inline constexpr eng::Vec2 kPiece{1.2f, 0.3f};
// What of a piece hurts: a little inside the picture's rounded ends, so a graze that looks clear is clear.
inline constexpr eng::Vec2 kPieceHit{kPiece.x - 0.08f, kPiece.y - 0.06f};
// Centres of the pieces of each kind, in the obstacle's own space. Kind 0 and 2 stand free and are
// shifted sideways by the course; kind 1 leaves a gap in the middle; kinds 3 and 4 reach in from a wall.
std::vector<float> pieceCentres(int kind);
// Lying pickups are drawn smaller than the lift's, so they fit beside the bars.
inline constexpr float kPickupScale = 0.7f;
// Where boxes start: above the top of the screen.
inline constexpr float kBoxStartY = 6.4f;
// A crate falls from rest with the world's gravity at this scale; its hurting square.
inline constexpr float kBoxGravityScale = 0.3f;
inline constexpr float kBoxHit = 0.62f;
// Below this world height a box is gone.
inline constexpr float kBoxGoneY = -6.5f;

eng::Template blockTemplate(int kind);
eng::Template boxTemplate();
eng::Template groundTemplate();
eng::Template boomTemplate();       // the puff at the girl when she is hit
eng::Template explosionTemplate();  // where a box burst on her

// Removes its object once its particles and lifetime are over.
class Expire : public eng::Component {
public:
    float seconds = 1.5f;
    void update(float dt) override;

private:
    float age_ = 0;
};

}  // namespace pirouelle::parashut
