#include "app/scenes.h"

#include "core/start/start_scene.h"
#include "games/rings/rings.h"
#include "hub/main_scene.h"

namespace pirouelle {

void registerScenes(eng::Engine& engine) {
    registerStartScene(engine);
    registerMainScene(engine);
    registerRingsScene(engine);
}

}  // namespace pirouelle
