#include "hub/layout/hub_layout.h"

namespace pirouelle {

void buildWardrobe(eng::GameObject& canvas, ScriptMainScene& hub) {}

}  // namespace pirouelle
