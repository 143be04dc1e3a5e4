/*
 * Registers the game's scenes with the engine and finds a mini-game's frame data by its scene
 * name. Both walk one table, so a mini-game added there is registered and found alike. The other
 * scenes are registered by hand and have no frame data here.
 */
#include "app/scenes.h"

#include "core/notice/notice.h"
#include "core/start/start_scene.h"
#include "games/duhi/duhi.h"
#include "games/duhi/duhi_frame.h"
#include "games/fotoset/foto_model.h"
#include "games/fotoset/fotoset_frame.h"
#include "games/lift/lift.h"
#include "games/lift/lift_frame.h"
#include "games/para/para.h"
#include "games/para/para_frame.h"
#include "games/parashut/parashut.h"
#include "games/parashut/parashut_frame.h"
#include "games/rings/rings.h"
#include "games/rings/rings_frame.h"
#include "hub/main_scene.h"
#include "photo/screenshot_script.h"
#include "shower/bath_room.h"

namespace pirouelle {

namespace {
// Each mini-game: how its scene is registered and how its runs end.
struct PlayScene {
    void (*registerScene)(eng::Engine&);
    // A reference, not a copy: the pointer gameFrameData returns leads to the game's own object.
    const GameFrameData& frame;
};
const PlayScene kPlayScenes[] = {
    {registerRingsScene, game_frame::Rings}, {registerFotosetScene, game_frame::Fotoset},
    {registerParaScene, game_frame::Para},   {registerLiftScene, game_frame::Lift},
    {registerDuhiScene, game_frame::Duhi},   {registerParashutScene, game_frame::Parashut},
};
}  // namespace

void registerScenes(eng::Engine& engine) {
    registerStartScene(engine);
    registerMainScene(engine);
    for (const PlayScene& game : kPlayScenes) game.registerScene(engine);
    registerShowerScene(engine);
    registerScreenshotScene(engine);
    installNotices(engine);
}

// The match is exact, case included. "Main" gives nullptr, so a caller must check before using the
// result unless it knows the name.
const GameFrameData* gameFrameData(const std::string& scene) {
    for (const PlayScene& game : kPlayScenes)
        if (game.frame.scene == scene) return &game.frame;
    return nullptr;
}

}  // namespace pirouelle
