// The lift game's scene: the frame (camera, controller, adverts, sounds, HUD, panels), the shaft's
// moving panel, the car with the girl, the ground floor with its frame and doors, the effects, and the
// game's own interface: the progress bar, the pickup counters, the countdown and the two lane buttons.
#include "core/fx/particle_presets.h"
#include "core/layout/ui_build.h"
#include "core/layout/world_build.h"
#include "frame/coin_lift.h"
#include "frame/doll/doll.h"
#include "frame/frame_layout.h"
#include "games/lift/lift.h"
#include "games/lift/lift_script_motion.h"
#include "games/lift/lift_templates.h"
#include "platform/anim/animator.h"
#include "platform/anim/particle_system.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace pirouelle {

using eng::UiRect;
namespace lt = lift;

namespace {

// Design points of the interface pieces; the pickups fly to the counters' icons.
constexpr eng::Vec2 kCoinIconAt{994, 478}, kCrystalIconAt{994, 668};
constexpr float kPixelsPerUnit = 192;  // 1920 design pixels over 10 world units

// Design y grows downwards from the top and world y upwards from the centre, so (540, 960) becomes
// (0, 0) and the coin icon at (994, 478) becomes about (2.365, 2.510).
eng::Vec2 designToWorld(eng::Vec2 p) { return {(p.x - 540) / kPixelsPerUnit, (960 - p.y) / kPixelsPerUnit}; }

eng::GameObject& worldObject(eng::Engine& e, const char* name, eng::Vec3 at, eng::GameObject* parent = nullptr) {
    auto& o = e.scenes().create(name, parent);
    o.setLocalPosition(at);
    return o;
}

// A kinematic body moves by the velocity set on it and is not pushed by contacts, which suits
// pieces that must slide at an exact speed.
eng::RigidBody2D& kinematic(eng::GameObject& o) {
    auto& rb = o.add<eng::RigidBody2D>(eng::BodyType::Kinematic);
    rb.setGravityScale(0);
    return rb;
}

// Sparkles all round, waiting for their play().
eng::ParticleDef sparkles(int count, float speed, float size, eng::Color from, eng::Color to) {
    // The speed and size passed in are upper limits: 1.6 and 0.24 give sparkles of speed 0.64 to
    // 1.6 and size 0.12 to 0.24.
    return fx::sparkleBurst({
        .duration = 0.4f,
        .bursts = {{0, count}},
        .playOnAwake = false,
        .startLifetime = {0.6f, 1.2f},
        .startSpeed = {speed * 0.4f, speed},
        .startSize = {size * 0.5f, size},
        .startColor = from,
        .startColorTo = to,
        .coneAngle = 180,
        .drag = 1.6f,
        .sortingOrder = lt::kEffectOrder,
    });
}

void buildTemplates(Lift& g) {
    g.emptyGO = lt::groupTemplate();
    g.rowBack = lt::floorTemplate();
    g.prfbBlock = lt::wallTemplate();
    g.coinPrfb = pickupTemplate(pickup::Pickup::Coin);
    g.crysrallPrfb = pickupTemplate(pickup::Pickup::Crystal);
    g.finishLine = lt::finishLineTemplate();
    g.boom = lt::boomTemplate();
    // Replaces the header's default points with the icons' places as laid out here, so moving an
    // icon constant moves the pickups' target with it.
    g.coinCounterWorld = designToWorld(kCoinIconAt);
    g.crystalCounterWorld = designToWorld(kCrystalIconAt);
}

// The girl, the explosion and the trail are children of the car, so they follow it through the
// ride, the crash fall and the reset.
void buildCar(eng::Engine& e, Lift& g) {
    auto& car = worldObject(e, "lift", {0, Lift::kCarY, Lift::kCarZ});
    car.setTag(pickup::kCarTag);
    auto& rb = kinematic(car);
    rb.fullKinematicContacts = true;  // the walls ride on a kinematic panel too
    car.add<eng::BoxCollider2D>(eng::Vec2{0.86f, 1.0f});
    worldSprite(car, "games/lift/car", {1.2f, 1.3f}, lt::kCarOrder);
    car.add<LiftScriptMotion>();
    g.lift = &car;

    auto& girl = worldObject(e, "girlInLift", {0, -0.07f, 0}, &car);
    g.outfit = buildDoll(girl, {.height = 1.08f, .sortingOrder = lt::kGirlOrder}).layers;
    g.girl = &girl;

    auto& expl = worldObject(e, "expl", {0, 0.05f, -0.1f}, &car);
    worldSprite(expl, "games/lift/explosion", {1.6f, 1.6f}, lt::kExplOrder);
    eng::AnimationClip puff("puff", 0.6f, true);
    // The scale ends at the 0.85 it began with, so a repeat of the clip shows no jump in size.
    for (auto axis : {eng::AnimProperty::ScaleX, eng::AnimProperty::ScaleY})
        puff.key(axis, 0, 0.85f, eng::Ease::Smooth).key(axis, 0.3f, 1.1f, eng::Ease::Smooth).key(axis, 0.6f, 0.85f);
    puff.key(eng::AnimProperty::Rotation, 0, 0).key(eng::AnimProperty::Rotation, 0.6f, 30);
    expl.add<eng::Animator>().addState("puff", std::move(puff));
    // The animator and the object both start switched off, which is why setExplosion switches the
    // two together.
    expl.get<eng::Animator>()->setEnabled(false);
    expl.setActive(false);
    g.expl = &expl;

    // The car leaves a stream of sparkles below it as it climbs.
    auto& trail = worldObject(e, "trailLift", {0, -0.62f, 0.05f}, &car);
    trail.add<eng::ParticleSystem>(fx::stream({
        .rateOverTime = 26,
        .startLifetime = {0.4f, 0.8f},
        .startSpeed = {1.2f, 2.4f},
        .startSize = {0.08f, 0.2f},
        .startColor = {1, 0.85f, 0.95f, 0.9f},
        .startColorTo = eng::Color{0.75f, 0.9f, 1, 0.9f},
        .direction = -90,
        .coneAngle = 18,
        .shapeRadius = 0.3f,
        .sprite = fx::kSparkle,
        .sortingOrder = lt::kTrailOrder,
    }));
    // Hidden until startIEroutine shows it, 0.8 seconds after the shaft starts to move; endGameIE
    // hides it again.
    trail.setActive(false);
    g.trailLift = &trail;

    // A source of its own, because playEffectsMotionSound sets a new pitch before each swoosh and
    // other sounds should not change with it.
    auto& sound = e.scenes().create("effectsLiftSound");
    sound.add<eng::AudioSource>().group = eng::AudioGroup::Sound;
    g.effectsLiftSound = &sound;
}

// No piece has a parent, so each carries its own body for setStartFloorVelocity to move. The doors
// are used a second time, when endGameIE opens them at the landing.
void buildStartFloor(eng::Engine& e, Lift& g) {
    auto& ground = worldObject(e, "ground", {0, -3.85f, 0.5f});
    worldSprite(ground, "games/lift/ground", {5.72f, 3.6f}, lt::kGroundOrder);
    kinematic(ground);
    g.ground = &ground;

    auto& rama = worldObject(e, "rama", {0, -1.106f, -0.9f});
    worldSprite(rama, "games/lift/frame", {1.52f, 1.62f}, lt::kFrameOrder);
    kinematic(rama);
    g.rama = &rama;
    // "leftDoor" is the one on the right of the screen, folding to the right.
    auto& left = worldObject(e, "leftDoor", {0.255f, -1.1322f, -1.15f});
    kinematic(left);
    lt::buildDoor(left, 1);
    g.leftDoor = &left;
    auto& right = worldObject(e, "rightDoor", {-0.2638f, -1.1322f, -1.15f});
    kinematic(right);
    lt::buildDoor(right, -1);
    g.rightDoor = &right;
}

void buildEffects(eng::Engine& e, Lift& g) {
    const eng::Color pink{1, 0.72f, 0.86f, 1}, gold{1, 0.9f, 0.45f, 1}, blue{0.7f, 0.88f, 1, 1};
    g.eff1 = &worldObject(e, "eff1", {-0.55f, -0.9f, -1.5f});
    g.eff1->add<eng::ParticleSystem>(sparkles(18, 1.6f, 0.24f, pink, gold));
    g.eff2 = &worldObject(e, "eff2", {0.55f, -0.9f, -1.5f});
    g.eff2->add<eng::ParticleSystem>(sparkles(18, 1.6f, 0.24f, blue, pink));
    g.eff3 = &worldObject(e, "eff3", {0, -0.25f, -1.5f});
    g.eff3->add<eng::ParticleSystem>(sparkles(24, 2.2f, 0.3f, gold, eng::Color{1, 1, 1, 1}));
    // The run's end: a fountain falling back.
    eng::ParticleDef end = sparkles(70, 4.5f, 0.34f, pink, gold);
    end.coneAngle = 70;
    end.gravity = {0, -3};
    g.effetEndLift = &worldObject(e, "effetEndLift", {0, -0.9f, -1.6f});
    g.effetEndLift->add<eng::ParticleSystem>(std::move(end));
}

// The press looks motion() up afresh and does nothing when there is no script. g is captured by
// reference, so the controller must outlive the button; left is a parameter of this call and is
// copied.
eng::GameObject& laneButton(eng::GameObject& c, Lift& g, const char* name, float x, const char* glyph, bool left) {
    auto& b = ui::button(c, name, "ui/button/round_pink", UiRect::centered(x, 1735, 230, 230), name, [&g, left] {
        if (LiftScriptMotion* m = g.motion()) left ? m->vlevo() : m->vpravo();
    });
    // The button is 230 high with its middle at 115, so the arrow's centre at 102 sits 13 pixels
    // above it.
    ui::image(b, std::string(name) + "Arrow", glyph, UiRect::centered(115, 102, 130, 130));
    return b;
}

void buildGameInterface(eng::Engine& e, Lift& g) {
    auto& c = ui::canvas(e, "GameCanvas", 0);
    g.popUpCanvas = &c;

    auto& bar = ui::image(c, "barTrack", "games/lift/bar_track", UiRect::centered(86, 980, 76, 1000));
    // The fill and the marker's track are both 920 high and centred at 500 in the 1000-high bar,
    // leaving 40 at each end. scaleGo has the same 920 written in, so the three must change
    // together.
    auto& fill = ui::image(bar, "redLine", "games/lift/bar_fill", UiRect::centered(38, 500, 44, 920));
    fill.get<eng::Image>()->fillMethod = eng::FillMethod::Vertical;
    fill.get<eng::Image>()->fillAmount = 0;
    g.redLine = &fill;
    auto& track = ui::group(bar, "pointTrack", UiRect::centered(38, 500, 110, 920));
    // The marker's local height above the bar's middle is 460 minus its y (0 at the top of the track).
    g.point = &ui::image(track, "point", "games/lift/marker", UiRect::centered(55, 0, 104, 104));
    // y 920 is the foot of the track and agrees with stpd starting at -460, since 460 - (-460) =
    // 920.
    g.point->setLocalPosition(eng::Vec2{0, 920});
    ui::image(bar, "barTop", "games/lift/bar_star", UiRect::centered(38, -18, 110, 110));

    ui::image(c, "counterPlate", "games/lift/counter_plate", UiRect::centered(994, 610, 150, 400));
    ui::image(c, "coinIcon", pickup::kCoinSprite, UiRect::centered(kCoinIconAt.x, kCoinIconAt.y, 96, 96));
    g.coinTxtGame = &ui::text(c, "coinTxtGame", "0", 52, UiRect::centered(994, 548, 130, 60));
    ui::image(c, "crystalIcon", pickup::kCrystalSprite, UiRect::centered(kCrystalIconAt.x, kCrystalIconAt.y, 96, 96));
    g.crystallTxtGame = &ui::text(c, "crystallTxtGame", "0", 52, UiRect::centered(994, 738, 130, 60));
    // Both pop-ups appear 130 pixels to the left of their icons, at x 864.
    g.plus1YellowAt = {kCoinIconAt.x - 130, kCoinIconAt.y};
    g.plus1BlueAt = {kCrystalIconAt.x - 130, kCrystalIconAt.y};

    auto& count = ui::text(c, "otchet", "3", 230, UiRect::centered(540, 760, 600, 280), ui::kWhite);
    count.get<eng::Text>()->outlineWidth = 10;
    count.get<eng::Text>()->outlineColor = ui::kInk;
    // respawnIE shows it for the countdown and hides it 1.5 seconds after "Go!".
    count.setActive(false);
    g.otchet = &count;

    g.vlevo = &laneButton(c, g, "vlevo", 190, "games/lift/arrow_left", true);
    g.vpravo = &laneButton(c, g, "vpravo", 890, "games/lift/arrow_right", false);
}

void buildLiftScene(eng::Engine& e) {
    // The controller comes first because the builders below store their objects in it.
    Lift& g = addFrameController<Lift>(e);
    buildTemplates(g);
    // Canvas order -10 puts the background behind the game's canvas at 0.
    auto& back = ui::canvas(e, "BackgroundCanvas", -10);
    ui::image(back, "background", "games/lift/background", UiRect::stretch());

    // The panel starts at height 0 because distance, which begins at -2.9896, is compared with its
    // world height.
    auto& panel = worldObject(e, "motionPanel", {0, 0, 0});
    g.motionPanel = &panel;
    g.motionPanelRgdb = &kinematic(panel);
    buildStartFloor(e, g);
    buildCar(e, g);
    buildEffects(e, g);
    buildGameInterface(e, g);
    buildFrameInterface(e, g);
}

}  // namespace

// This only hands over the builder under the scene's name; no object is created here.
void registerLiftScene(eng::Engine& engine) { engine.scenes().registerScene("Lift", buildLiftScene); }

}  // namespace pirouelle
