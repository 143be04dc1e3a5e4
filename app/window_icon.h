#pragma once
// The window's icon: the game's heart on its round pink button, from the game's own pictures.
namespace eng {
class Engine;
}

namespace pirouelle {

void setWindowIcon(eng::Engine& engine);

}  // namespace pirouelle
