#pragma once
// The objects of the lift shaft: a block's group, a floor's back wall, a wall segment, the finish
// line, the crash burst; and the doors of the ground and destination floors.
#include "platform/core/scene.h"

namespace pirouelle::lift {

// World draw order, back to front (doors stay behind the frame's posts, so an open door folds away).
inline constexpr int kFloorOrder = 0, kGroundOrder = 5, kWallOrder = 10, kFinishOrder = 12, kTrailOrder = 19,
                     kCarOrder = 20, kGirlOrder = 21, kDoorOrder = 48, kFrameOrder = 50, kExplOrder = 60,
                     kEffectOrder = 65;

eng::Template groupTemplate();
eng::Template floorTemplate();
eng::Template wallTemplate();
// Its animation "snap" plays at the arrival (the animator starts disabled).
eng::Template finishLineTemplate();
eng::Template boomTemplate();

// A door: the picture is the child "art" so the animator (states closed, open, close; triggers "Open"
// and "Close") slides it without fighting the door's body. `opensTo` is +1 or -1 (the side it folds to).
void buildDoor(eng::GameObject& door, float opensTo);

}  // namespace pirouelle::lift
