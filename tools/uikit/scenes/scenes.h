#pragma once
// Full-screen scene art on the 1080 x 1920 portrait screen.
#include "tools/uikit/kit/catalogue.h"

namespace uikit {

void makeStartScene(Catalogue& c);
void makeHubScene(Catalogue& c);

}  // namespace uikit
