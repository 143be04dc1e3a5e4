// The photo shoot's scene: the frame (camera, controller, adverts, sounds, HUD, panels), the studio,
// the girl on her mark with the crown of a won run, the studio lights' glows, the tap burst and the
// colour rain, the lives and the photo counter, the judges' stars.
#include "core/fx/particle_presets.h"
#include "core/layout/ui_build.h"
#include "core/layout/world_build.h"
#include "frame/doll/doll.h"
#include "frame/frame_layout.h"
#include "games/fotoset/foto_model.h"
#include "games/fotoset/foto_templates.h"
#include "games/fotoset/girl_pose.h"
#include "platform/anim/particle_system.h"
#include "platform/render/sprite_group.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace pirouelle {

using eng::UiRect;

namespace {

constexpr float kGirlHeight = 6.2f;
constexpr eng::Vec2 kSoles{0, -3.62f};
// Her soles stand at canvas y 985.
constexpr float kDollCentreAboveSoles = -DollCanvas{kGirlHeight}.at(0, 985).y;
// The studio lights, as painted in the background (design pixels), in the order they flash.
constexpr eng::Vec2 kLamps[4] = {{118, 1075}, {170, 560}, {910, 560}, {962, 1075}};

eng::Vec2 worldOf(eng::Vec2 design) { return {(design.x - 540) / 192.0f, (960 - design.y) / 192.0f}; }

void buildTemplates(FotoModel& g) {
    g.foto = fotoset::cameraTemplate();
    g.bmb = fotoset::bombTemplate();
    g._light = fotoset::flashTemplate();
    g.plus1 = fotoset::plusOneTemplate();
    g.nadpis = fotoset::praiseTemplate();
    g.krest = fotoset::crossTemplate();
    g.expl = fotoset::explosionTemplate();
    g.boomPrfb = fotoset::boomTemplate();
    g.perfect = "games/fotoset/word/perfect";
    g.great = "games/fotoset/word/great";
    g.cool = "games/fotoset/word/cool";
}

void buildGirl(eng::Engine& e, FotoModel& g) {
    auto& girl = e.scenes().create("Girl");
    girl.setLocalPosition(kSoles);
    auto& doll = girl.createChild("doll");
    doll.setLocalPosition(eng::Vec2{0, kDollCentreAboveSoles});
    g.outfit = buildDoll(doll, {.height = kGirlHeight, .sortingOrder = 2}).layers;
    // She sways every frame: her layers and crown turn as one picture, not one by one.
    doll.add<eng::SpriteGroup>().sortingOrder = 2;
    auto& pose = girl.add<GirlPose>();
    pose.blink.setEyes(g.outfit.eye, g.outfit.closeEye);
    g.girl = &pose;
    // The crown of a won run sits on her head (canvas y 75) and leans with her.
    auto& crown = doll.createChild("crown");
    crown.setLocalPosition(eng::Vec2{0, DollCanvas{kGirlHeight}.at(0, 62).y});
    worldSprite(crown, "games/fotoset/crown", {1.15f, 0.78f}, 20);
    crown.setActive(false);
    g.crown = &crown;
}

// Over the judges' pop-ups, waiting for its play().
eng::GameObject& effect(eng::Engine& e, const char* name, eng::Vec3 at, eng::ParticleDef look) {
    auto& o = e.scenes().create(name);
    o.setLocalPosition(at);
    look.playOnAwake = false;
    look.sortingOrder = fotoset::kPopUpOrder + 6;
    o.add<eng::ParticleSystem>(fx::fading(std::move(look)));
    return o;
}

void buildStage(eng::Engine& e, FotoModel& g) {
    for (size_t i = 0; i < 4; ++i) {
        auto& glow = e.scenes().create("lightsFinish" + std::to_string(i));
        glow.setLocalPosition(worldOf(kLamps[i]));
        worldSprite(glow, "games/fotoset/light_glow", {2.3f, 2.3f}, 1);
        glow.setActive(false);
        g.lightsFinish[i] = &glow;
    }
    g.psPressFoto = &effect(e, "psPressFoto", {0, 0, -8.88f}, fx::sparkleBurst({
        .duration = 0.2f,
        .bursts = {{0, 22}},
        .startLifetime = {0.3f, 0.6f},
        .startSpeed = {1.5f, 3.5f},
        .startSize = {0.1f, 0.24f},
        .startColor = {1, 1, 1, 1},
        .startColorTo = eng::Color{1, 0.85f, 0.93f, 1},
        .coneAngle = 180,
        .drag = 2.5f,
    }));

    // Confetti of every colour falling over the whole stage.
    g.ColorRain = &effect(e, "ColorRain", {0, 5.3f, -8.5f}, {
        .duration = 3.0f,
        .rateOverTime = 70,
        .startLifetime = {2.5f, 3.5f},
        .startSpeed = {1.5f, 3.0f},
        .startSize = {0.1f, 0.2f},
        .startColor = {1, 0.55f, 0.75f, 1},
        .startColorTo = eng::Color{0.55f, 0.8f, 1, 1},
        .direction = -90,
        .coneAngle = 15,
        .shapeRadius = 2.9f,
        .colorAtEnd = {1, 1, 1, 0.6f},
    });
}

// Under the frame's HUD: the lives at the left, the photo counter in the middle (the pause button is on
// the right), and the judges' stars that come with a won run.
void buildGameInterface(eng::Engine& e, FotoModel& g) {
    auto& c = ui::canvas(e, "GameCanvas", 0);
    for (int i = 0; i < 3; ++i) {
        const float x = 80 + float(i) * 110;
        ui::image(c, "fotoLiveSlot" + std::to_string(i), "games/fotoset/life_empty", UiRect::centered(x, 330, 100, 80));
        g.fotoLive[size_t(i)] =
            &ui::image(c, "fotoLive" + std::to_string(i), "games/fotoset/life", UiRect::centered(x, 330, 100, 80));
    }
    auto& plate = ui::image(c, "countPlate", "ui/hud/plate_value", UiRect::centered(640, 330, 250, 79));
    ui::image(plate, "countIcon", "ui/icon/camera", UiRect::centered(14, 40, 80, 80));
    g.countTxt = &ui::text(plate, "countTxt", "0/15", 46, UiRect::stretch(50, 4, 14, 4));

    // Over the stage, clear of the girl's crown.
    auto& judges = ui::group(c, "judges", UiRect::centered(540, 440, 600, 160));
    for (int i = 0; i < 3; ++i) {
        auto& star = ui::image(judges, "stars" + std::to_string(i), "ui/mark/star_lit",
                               UiRect::centered(80 + float(i) * 220, 80, 158, 150));
        g.starsTxt[size_t(i)] = &ui::text(star, "starsTxt" + std::to_string(i), "", 58,
                                          UiRect::centered(79, 84, 100, 70), ui::kWhite);
        star.setActive(false);
        g.stars[size_t(i)] = &star;
    }
}

// The pause panel shows the photos taken so far.
void buildPauseCount(FotoModel& g) {
    eng::GameObject* window = g.pauseWindow;
    if (!window) return;
    auto& plate = ui::image(*window, "countPausePlate", "ui/hud/plate_value", UiRect::centered(430, 155, 280, 88));
    ui::image(plate, "countPauseIcon", "ui/icon/camera", UiRect::centered(16, 44, 88, 88));
    g.countInPause = &ui::text(plate, "countInPause", "", 48, UiRect::stretch(56, 4, 16, 4));
}

// After a won run: a close button on the start window puts the panel away (the pause button brings it
// back), so the girl can be seen with her crown and the judges' marks.
void buildCloseFinish(FotoModel& g) {
    eng::GameObject* window = g.startWindow;
    if (!window) return;
    auto& close = ui::button(*window, "closeWindowFinish", "ui/button/icon/close",
                             UiRect::centered(872, 96, 120, 120), "closeWindowFinish", [&g] {
                                 g.playBtnSound();
                                 g.closeWindowFinish();
                             });
    close.setActive(false);
    g.closeFinishBtn = &close;
}

// Over the restart plate's buttons, where the continue offer stood: a camera out of shots.
void buildRestartPicture(FotoModel& g) {
    if (g.panelZanovo)
        ui::image(*g.panelZanovo, "loseCamera", "games/fotoset/life_empty", UiRect::centered(400, -60, 250, 200));
}

void buildFotosetScene(eng::Engine& e) {
    FotoModel& g = addFrameController<FotoModel>(e);
    buildTemplates(g);
    auto& back = ui::canvas(e, "BackgroundCanvas", -10);
    ui::image(back, "background", "games/fotoset/background", UiRect::stretch());
    buildGirl(e, g);
    buildStage(e, g);
    buildGameInterface(e, g);
    buildFrameInterface(e, g);
    buildPauseCount(g);
    buildCloseFinish(g);
    buildRestartPicture(g);
}

}  // namespace

void registerFotosetScene(eng::Engine& engine) { engine.scenes().registerScene("Fotoset", buildFotosetScene); }

}  // namespace pirouelle
