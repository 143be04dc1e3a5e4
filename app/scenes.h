#pragma once
namespace eng {
class Engine;
}
namespace pirouelle {
// Registers every scene of the game by its name.
void registerScenes(eng::Engine& engine);
}  // namespace pirouelle
