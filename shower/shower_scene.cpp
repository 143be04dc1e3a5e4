// The shower scene: the bathroom, the girl on the shower tray, the washcloth, the towel and the shower
// head, the finger hint, the cloud with the step picture, the HUD with the exit button and the shared
// level-up, final and rate panels.
#include "core/fx/particle_presets.h"
#include "core/layout/final_panel.h"
#include "core/layout/hud_layout.h"
#include "core/layout/level_up_layout.h"
#include "core/layout/ui_build.h"
#include "core/rate/rate_panel.h"
#include "platform/audio/audio_source.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/render/camera.h"
#include "platform/ui/image.h"
#include "shower/bath_room.h"
#include "shower/praise_fly.h"
#include "shower/shower_effects.h"
#include "shower/shower_girl.h"
#include "shower/shower_layout.h"

namespace pirouelle {

using eng::UiRect;
using namespace shower;

namespace {

// Hands back the object rather than its AudioSource, because the fields that keep it are object
// pointers. Nothing is played here.
eng::GameObject& audioSource(eng::Engine& e, const char* name, const char* clip) {
    auto& o = e.scenes().create(name);
    auto& src = o.add<eng::AudioSource>();
    src.clip = clip;
    return o;
}

// The room's logic sits on the camera object. Both audio objects are stored before returning,
// since buildGirl copies the effectsAudio pointer from br.progress.
BathRoom& buildController(eng::Engine& e) {
    auto& cam = e.scenes().create("Main Camera");
    cam.setTag("MainCamera");
    cam.add<eng::Camera>();
    BathRoom& br = cam.add<BathRoom>();
    auto& ads = e.scenes().create("Ads");
    ads.setTag("Ads");
    ads.add<Advert>();
    br.progress.effectsAudio = &audioSource(e, "effectsAudio", "");
    br.pressBtnAudio = &audioSource(e, "pressBtnAudio", "click");
    return br;
}

// The cloud is dressed for the first step: the washcloth picture with rising bubbles. The effects
// are children of front, not of the cloud, so they use the canvas's coordinates and must be
// shifted along with centre if the cloud moves. The picture is a child of the cloud and has its
// own local place.
void buildCloud(eng::GameObject& front, ShowerGirl& g) {
    const eng::Vec2 centre{178, 640};
    auto& cloud = ui::image(front, "cloud", "scene/shower/cloud", UiRect::centered(centre.x, centre.y, 304, 256));
    g.mochalkaPic = "scene/shower/washcloth";
    g.showerPic = "scene/shower/head";
    g.polotencePic = "scene/shower/towel";
    g.pic = &ui::image(cloud, "pic", g.mochalkaPic, UiRect::centered(150, 114, 134, 116));
    g.pic->get<eng::Image>()->preserveAspect = true;
    // The shift of -2, -14 is the same one the picture has inside the cloud: 150, 114 against the
    // middle 152, 128 of a 304 x 256 box. With centre at 178, 640 this gives 176, 626, so bubbles
    // and stars come from behind or around the picture.
    const eng::Vec2 body{centre.x - 2, centre.y - 14};
    g.bubbleForPic = &shower::screenEffect(front, "bubbleForPic", body, fx::stream({
        .rateOverTime = 3.5f,
        .startLifetime = {1.4f, 2.0f},
        .startSpeed = {0.2f, 0.45f},
        .startSize = {0.08f, 0.18f},
        .direction = 90,
        .coneAngle = 70,
        .shapeRadius = 0.55f,
        .sprite = "scene/shower/bubble",
    }));
    g.RainForPic = &shower::screenEffect(front, "RainForPic", {centre.x - 6, centre.y + 80}, fx::stream({
        .rateOverTime = 14,
        .startLifetime = {0.45f, 0.6f},
        .startSpeed = {0.9f, 1.4f},
        .startSize = {0.05f, 0.08f},
        .direction = 270,
        .coneAngle = 4,
        .shapeRadius = 0.45f,
        .gravity = {0, -2},
        .colorAtEnd = {1, 1, 1, 0.2f},
        .sprite = "scene/shower/drop",
    }));
    // Rain belongs to the shower picture, so it is off while the washcloth is shown.
    g.RainForPic->setActive(false);
    // A single burst of 22 stars that waits to be played, as playOnAwake is false.
    g.starPicPS = &shower::screenEffect(front, "starPicPS", body, fx::sparkleBurst({
        .duration = 0.3f,
        .bursts = {{0, 22}},
        .playOnAwake = false,
        .startLifetime = {0.5f, 0.9f},
        .startSpeed = {0.6f, 1.6f},
        .startSize = {0.1f, 0.24f},
        .startRotation = {0, 360},
        .spin = {-200, 200},
        .startColor = {1.0f, 0.88f, 0.4f, 1},
        .startColorTo = eng::Color{1, 1, 1, 1},
        .coneAngle = 180,
        .shapeRadius = 0.2f,
        .drag = 1.5f,
        .additive = true,
    }));
}

// The button's callback keeps br by reference. That works because br is a component of the scene's
// camera object and not a local of the builder.
void buildFront(eng::Engine& e, BathRoom& br, ShowerGirl& g) {
    auto& front = ui::canvas(e, "Canvas", 0);
    buildHud(front, br.progress);
    br.btnExit = &ui::button(front, "btnExit", "ui/button/icon/exit", UiRect::centered(990, 330, 150, 150),
                             "loadMain", [&br] {
                                 br.playBtnSound();
                                 br.loadMain();
                             });
    buildCloud(front, g);
    g.txtCool = {"scene/shower/praise_1", "scene/shower/praise_2", "scene/shower/praise_3"};
    g.prfbTxtFly = praiseFlyTemplate(540, 500, 250);
    g.flyParent = &front;
    // The direction is worked out from these two points, so moving the start or the counter keeps
    // the coins aimed. Here the counter is 100 units to the left and 958 higher, which is nearly
    // straight up. At 22 coins a second for 0.7 seconds, one run sends about 15.
    const eng::Vec2 from{540, 1050}, coinCounter{440, 92};
    br.progress.CoinPS = &shower::screenEffect(front, "CoinPS", from, {
        .duration = 0.7f,
        .rateOverTime = 22,
        .playOnAwake = false,
        .startLifetime = {0.8f, 0.95f},
        .startSpeed = {7.0f, 8.4f},
        .startSize = {0.3f, 0.42f},
        .startRotation = {0, 360},
        .spin = {-240, 240},
        .direction = screenDirection(from, coinCounter),
        .coneAngle = 6,
        .shapeRadius = 0.4f,
        .drag = 0.45f,
        .sizeAtEnd = 0.6f,
        .colorAtEnd = {1, 1, 1, 0.2f},
        .sprite = "ui/currency/coin",
    });
}

// The canvas numbers -10, 0 and 10 rank the background, the HUD with the cloud, and these panels.
void buildPanels(eng::Engine& e, BathRoom& br) {
    auto& panels = ui::canvas(e, "PanelCanvas", 10);
    buildLevelUpPresentation(panels, br.progress);
    // final is an ordinary variable name here; C++ gives the word a special meaning only in class
    // and virtual function declarations.
    eng::GameObject& final = buildFinalPanel(panels, br.progress, [&br] {
        br.playBtnSound();
        br.closeindowEndGame();
    });
    // The phrase is found by its object name, so renaming it in the final panel would leave
    // br.wordFinalPhrase unset without any error. If several objects had the name, the last one
    // visited would be kept.
    eng::forEachObject(final, [&br](eng::GameObject& o) {
        if (o.name() == "wordFinalPhrase") br.wordFinalPhrase = &o;
    });
    buildRatePanel(panels, br.progress);
}

// The order matters. The controller comes first because the girl takes the audio object from it,
// and the girl comes before the tools because the towel copies her kapls and each tool keeps a
// pointer to her. The finger and the front then fill in her remaining pointers.
void buildShowerScene(eng::Engine& e) {
    BathRoom& br = buildController(e);
    auto& back = ui::canvas(e, "BackgroundCanvas", -10);
    ui::image(back, "background", "scene/shower/background", UiRect::stretch());
    ShowerGirl& g = buildGirl(e, br);
    buildTools(e, g);
    buildFinger(e, g);
    buildFront(e, br, g);
    buildPanels(e, br);
}

}  // namespace

void registerShowerScene(eng::Engine& engine) { engine.scenes().registerScene("Shower", buildShowerScene); }

}  // namespace pirouelle
