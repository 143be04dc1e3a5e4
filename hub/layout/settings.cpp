#include "hub/layout/hub_layout.h"

namespace pirouelle {

void buildSettingsContent(eng::GameObject& settingWindow, ScriptMainScene& hub) {}

}  // namespace pirouelle
