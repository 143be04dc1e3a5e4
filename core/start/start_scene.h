#pragma once
namespace eng {
class Engine;
}
namespace pirouelle {
// Registers "StartScene".
void registerStartScene(eng::Engine& engine);
}  // namespace pirouelle
