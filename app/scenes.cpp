#include "app/scenes.h"

#include "core/notice/notice.h"
#include "core/start/start_scene.h"
#include "games/duhi/duhi.h"
#include "games/fotoset/foto_model.h"
#include "games/lift/lift.h"
#include "games/para/para.h"
#include "games/parashut/parashut.h"
#include "games/rings/rings.h"
#include "hub/main_scene.h"
#include "photo/screenshot_script.h"
#include "shower/bath_room.h"

namespace pirouelle {

void registerScenes(eng::Engine& engine) {
    registerStartScene(engine);
    registerMainScene(engine);
    registerRingsScene(engine);
    registerFotosetScene(engine);
    registerParaScene(engine);
    registerLiftScene(engine);
    registerDuhiScene(engine);
    registerParashutScene(engine);
    registerShowerScene(engine);
    registerScreenshotScene(engine);
    installNotices(engine);
}

}  // namespace pirouelle
