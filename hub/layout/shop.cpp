#include "hub/layout/hub_layout.h"

namespace pirouelle {

void buildShopContent(eng::GameObject& shopWindow, ScriptMainScene& hub) {}

}  // namespace pirouelle
