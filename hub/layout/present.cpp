#include "hub/layout/hub_layout.h"

namespace pirouelle {

void buildPresentContent(eng::GameObject& presentWindow, ScriptMainScene& hub) {}

}  // namespace pirouelle
