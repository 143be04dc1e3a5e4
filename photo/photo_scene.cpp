// The photo scene: the studio backdrop, the girl in her outfit on the podium, the camera and exit
// buttons, the album of the photos taken, the flash over everything and the shutter.
#include "core/anim/script_on_go.h"
#include "core/layout/ui_build.h"
#include "frame/doll/doll.h"
#include "photo/album/photo_album.h"
#include "photo/make_screenshot_by_mouse_click.h"
#include "photo/screenshot_script.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/scene.h"
#include "platform/device/device.h"
#include "platform/engine/engine.h"
#include "platform/render/camera.h"
#include "platform/ui/image.h"

namespace pirouelle {

using eng::UiRect;

namespace {

// Her soles on the podium's top, her head under the garland.
constexpr eng::Vec2 kGirlAt{0.0f, -0.38f};
constexpr float kGirlHeight = 7.4f;

ScreenshotScript& buildController(eng::Engine& e) {
    auto& cam = e.scenes().create("Main Camera");
    cam.setTag("MainCamera");
    cam.add<eng::Camera>();
    auto& s = cam.add<ScreenshotScript>();
    cam.add<MakeScreenshotByMouseClick>();
    auto& ads = e.scenes().create("Ads");
    ads.setTag("Ads");
    ads.add<Advert>();
    auto& shutter = e.scenes().create("audio1");
    shutter.add<eng::AudioSource>().clip = "shutter";
    s.audio1 = &shutter;
    return s;
}

// A white flash that blinks up a moment after the press (so the picture itself stays clear) and fades.
void buildFlash(eng::Engine& e, ScreenshotScript& s) {
    auto& c = ui::canvas(e, "FlashCanvas", 20);
    auto& flash = ui::image(c, "vspyshka", "", UiRect::stretch());
    eng::AnimationClip clip("Flash", 0.55f);
    clip.key(eng::AnimProperty::Alpha, 0, 0)
        .key(eng::AnimProperty::Alpha, 0.05f, 0)
        .key(eng::AnimProperty::Alpha, 0.1f, 0.9f, eng::Ease::Smooth)
        .key(eng::AnimProperty::Alpha, 0.55f, 0);
    clip.event(0.55f, "offGO");
    flash.add<eng::Animator>().addState("Flash", std::move(clip));
    flash.add<ScriptOnGO>();
    flash.setActive(false);
    s.vspyshka = &flash;
}

void buildButtons(eng::Engine& e, ScreenshotScript& s) {
    auto& c = ui::canvas(e, "Canvas", 0);
    s.exittt = &ui::button(c, "exittt", "ui/button/icon/exit", UiRect::centered(960, 130, 170, 170), "exit",
                           [&s] { s.exit(); });
    s.foto = &ui::button(c, "foto", "ui/button/icon/camera", UiRect::centered(540, 1812, 200, 200), "CaptScreen",
                         [&s] { s.CaptScreen(); });
}

// The album button and the album's panels, over everything but the flash.
void buildAlbum(eng::Engine& e, ScreenshotScript& s) {
    auto& album = s.object().add<PhotoAlbum>();
    album.folder = e.device().galleryDir() / ScreenshotScript::kAlbum;
    auto& c = ui::canvas(e, "AlbumCanvas", 10);
    s.albumBtn = &ui::button(c, "albumBtn", "ui/button/icon/album", UiRect::centered(180, 1812, 170, 170), "openAlbum",
                             [&album] {
                                 album.playClick();
                                 album.openAlbum();
                             });
    buildAlbumPanels(c, album);
}

void buildScreenshotScene(eng::Engine& e) {
    ScreenshotScript& s = buildController(e);
    auto& back = ui::canvas(e, "BackgroundCanvas", -10);
    ui::image(back, "backdrop", "scene/photo/backdrop", UiRect::stretch());
    auto& girl = e.scenes().create("Girl");
    girl.setLocalPosition(kGirlAt);
    s.outfit = buildDoll(girl, {.height = kGirlHeight, .sortingOrder = 2}).layers;
    buildButtons(e, s);
    buildAlbum(e, s);
    buildFlash(e, s);
}

}  // namespace

void registerScreenshotScene(eng::Engine& engine) { engine.scenes().registerScene("Screenshot", buildScreenshotScene); }

}  // namespace pirouelle
