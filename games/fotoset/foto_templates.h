#pragma once
// The objects the photo shoot creates while it runs: the thrown camera and bomb, and the pop-ups and
// effects of a photo, a miss and a bomb.
#include <string>

#include "platform/core/scene.h"

namespace pirouelle::fotoset {

// Draw order of the game's world pictures (the girl is below 20).
inline constexpr int kThrownOrder = 30, kPopUpOrder = 40;
inline constexpr float kPraiseWidth = 2.9f;  // the praise word's drawn width

eng::Template cameraTemplate();  // tag "Foto"
eng::Template bombTemplate();    // tag "Bomb"
eng::Template flashTemplate();
eng::Template plusOneTemplate();
eng::Template praiseTemplate();  // the controller gives its "art" the word's picture
eng::Template crossTemplate();   // placed by the template itself, over the stage
eng::Template explosionTemplate();
eng::Template boomTemplate();

}  // namespace pirouelle::fotoset
