#include "hub/layout/hub_layout.h"

namespace pirouelle {

void buildGameMenu(eng::GameObject& gameWindow, ScriptMainScene& hub) {}

}  // namespace pirouelle
