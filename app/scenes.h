#pragma once
namespace eng {
class Engine;
}
#include <string>

namespace pirouelle {
struct GameFrameData;

// Registers every scene of the game by its name.
void registerScenes(eng::Engine& engine);

// The frame data of a mini-game by its scene name; nullptr for a scene that is not one.
const GameFrameData* gameFrameData(const std::string& scene);
}  // namespace pirouelle
