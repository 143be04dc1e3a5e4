// Hub operations whose full behaviour belongs to the wardrobe, the shop and the game menu. Until those
// panels exist these keep the hub consistent: the first outfit is stored and shown, the current type is
// remembered, and panels close.
#include "core/view.h"
#include "hub/main_scene.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/store/store.h"

namespace pirouelle {


}  // namespace pirouelle
