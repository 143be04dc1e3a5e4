// The parachute game's scene: the frame (camera, controller, adverts, sounds, HUD, panels), the sky
// with its drifting clouds, the rising course panel, the girl under her parachute, the landing stars,
// and the hearts, in-run counters and countdowns over the play.
#include "core/fx/particle_presets.h"
#include "core/layout/ui_build.h"
#include "frame/coin_lift.h"
#include "frame/doll/doll.h"
#include "frame/frame_layout.h"
#include "games/parashut/cloud_drift.h"
#include "games/parashut/course_fairness.h"
#include "games/parashut/girl_move_parashut.h"
#include "games/parashut/parashut.h"
#include "games/parashut/parashut_templates.h"
#include "platform/anim/animator.h"
#include "platform/anim/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace pirouelle {

using eng::UiRect;
using namespace parashut;

namespace {

constexpr float kDollHeight = 2.9f;
// The canopy's strings end at her shoulders; the picture is 480 x 500.
constexpr eng::Vec2 kCanopy{2.4f, 2.5f};
// Shared by the built position, the idle clip and the first key of "land", so the canopy does not
// jump when its animator is switched on.
constexpr float kCanopyY = 1.3f;

void buildTemplates(Parashut& g) {
    for (int k = 0; k < kKinds; ++k) g.blocks[size_t(k)] = blockTemplate(k);
    g.coinGO = pickupTemplate(pickup::Pickup::Coin);
    g.crystallGO = pickupTemplate(pickup::Pickup::Crystal);
    g.ground = groundTemplate();
    g.box = boxTemplate();
    g.boom = boomTemplate();
    g.explosion = explosionTemplate();
}

// Each cloud's drift takes g.motionPanel here, so the panel has to exist before this runs. Sorting
// order 1 keeps the clouds behind the ground at 10 and the bars at 20.
void buildSky(eng::Engine& e, Parashut& g) {
    auto& back = ui::canvas(e, "BackgroundCanvas", -10);
    ui::image(back, "background", "games/parashut/sky", UiRect::stretch());
    struct Cloud {
        float x, y, w, share;
    };
    const Cloud clouds[] = {{-1.9f, 3.1f, 2.2f, 0.3f}, {1.7f, 0.6f, 1.6f, 0.22f}, {-1.2f, -2.3f, 1.9f, 0.35f},
                            {2.1f, -4.6f, 2.4f, 0.28f}, {-2.3f, 5.8f, 1.5f, 0.2f}};
    int i = 0;
    for (const Cloud& c : clouds) {
        auto& o = e.scenes().create("cloud" + std::to_string(i));
        o.setLocalPosition(eng::Vec3{c.x, c.y, 2});
        // Five clouds share three pictures: i runs from 0 to 4 and gives 1, 2, 3, 1, 2. It is
        // raised only here because the name above needs the same i.
        auto& s = o.add<eng::SpriteRenderer>("games/parashut/cloud/" + std::to_string(i++ % 3 + 1));
        s.size = {c.w, c.w * 0.5f};
        s.sortingOrder = 1;
        s.color = {1, 1, 1, 0.9f};
        auto& drift = o.add<CloudDrift>();
        drift.panel = g.motionPanel;
        drift.share = c.share;
    }
}

// A clip that holds a pose, with one key per property at time 0. path names the child to pose; the
// canopy's clips leave it empty because its animator sits on the canopy itself.
eng::AnimationClip still(const char* name, std::initializer_list<std::pair<eng::AnimProperty, float>> values,
                         const std::string& path = {}) {
    eng::AnimationClip clip(name, 0.5f);
    for (auto [property, v] : values) clip.key(property, 0, v, eng::Ease::Linear, path);
    return clip;
}

// A swing and a little bob under the canopy while the countdown runs.
eng::AnimationClip swingIn() {
    using P = eng::AnimProperty;
    // The keys sit at quarters of the 2.6 s and the swing dies away, from -9 to 7 to -3 degrees.
    // It starts and ends at 0, so the step into "Idle" shows no jump.
    eng::AnimationClip clip("In", 2.6f);
    const float t[] = {0, 0.65f, 1.3f, 1.95f, 2.6f};
    const float rot[] = {0, -9, 7, -3, 0};
    const float bob[] = {0, 0.18f, 0, 0.1f, 0};
    for (int i = 0; i < 5; ++i) {
        clip.key(P::Rotation, t[i], rot[i], eng::Ease::Smooth, "rig");
        clip.key(P::PositionY, t[i], bob[i], eng::Ease::Smooth, "rig");
    }
    return clip;
}

// On the ground the canopy sinks beside her and folds flat.
eng::AnimationClip canopyLands() {
    using P = eng::AnimProperty;
    // Starts from the pose buildParachute sets. From there the canopy slides 1.25 sideways, drops
    // from 1.3 to -0.9, tips to -18 degrees at 0.8 s and settles at -6.
    eng::AnimationClip clip("land", 1.4f);
    clip.key(P::PositionX, 0, 0, eng::Ease::Smooth).key(P::PositionX, 1.4f, 1.25f);
    clip.key(P::PositionY, 0, kCanopyY, eng::Ease::Smooth).key(P::PositionY, 1.4f, -0.9f);
    clip.key(P::Rotation, 0, 0, eng::Ease::Smooth).key(P::Rotation, 0.8f, -18, eng::Ease::Smooth).key(P::Rotation, 1.4f, -6);
    // The scale keys are multiples of kParachuteScale, the canopy's scale at rest: it ends at 0.9
    // of its width and 0.32 of its height.
    clip.key(P::ScaleX, 0, Parashut::kParachuteScale).key(P::ScaleX, 1.4f, Parashut::kParachuteScale * 0.9f);
    clip.key(P::ScaleY, 0, Parashut::kParachuteScale, eng::Ease::Smooth)
        .key(P::ScaleY, 1.4f, Parashut::kParachuteScale * 0.32f);
    return clip;
}

void buildParachute(eng::GameObject& rig, Parashut& g) {
    auto& p = rig.createChild("parash");
    p.setLocalPosition(eng::Vec2{0, kCanopyY});
    p.transform.localScale = {Parashut::kParachuteScale, Parashut::kParachuteScale};
    auto& s = p.add<eng::SpriteRenderer>("games/parashut/parachute");
    // The size is divided by the scale that multiplies it again, so the canopy measures 2.4 by 2.5
    // at rest whatever the scale. At a scale of 0.5, for example, the size would be 4.8 by 5.
    s.size = {kCanopy.x / Parashut::kParachuteScale, kCanopy.y / Parashut::kParachuteScale};
    s.sortingOrder = kParachuteOrder;
    auto& anim = p.add<eng::Animator>();
    anim.addState("idle", still("idle", {{eng::AnimProperty::PositionY, kCanopyY}}));
    anim.addState("land", canopyLands());
    anim.setEnabled(false);
    g.parash = &p;
}

// Hangs from the girl and not from the rig, so the countdown swing does not tilt it. Order 34 puts
// it behind the canopy at 36 and the doll at 40.
void buildTrail(eng::GameObject& girl, Parashut& g) {
    auto& t = girl.createChild("trailP");
    t.setLocalPosition(eng::Vec3{0, -1.1f, 0.5f});
    t.add<eng::ParticleSystem>(fx::stream({
        .rateOverTime = 16,
        .startLifetime = {0.5f, 0.9f},
        .startSpeed = {2.2f, 3.4f},
        .startSize = {0.07f, 0.15f},
        .startColor = {1, 1, 1, 0.9f},
        .direction = 90,
        .coneAngle = 6,
        .shapeRadius = 0.45f,
        .sizeAtEnd = 0.4f,
        .sortingOrder = kTrailOrder,
    }));
    g.trailP = &t;
}

// Body and colliders sit on the girl object, doll and canopy on the rig below it, so a clip can
// swing the picture without moving what gets hit.
void buildGirl(eng::Engine& e, Parashut& g) {
    auto& girl = e.scenes().create("Girl");
    girl.setTag(kGirlTag);
    girl.setLocalPosition(eng::Vec3{0, Parashut::kRespawnY, GirlMoveParashut::kZ});
    auto& body = girl.add<eng::RigidBody2D>();
    // She is weightless and the course rises past her. Gravity is lent to her only for a bounce,
    // the losing fall and the landing.
    body.setGravityScale(0);
    // kGirlShape gives half sizes and the collider takes full ones, hence the doubling.
    for (const HitBox& part : kGirlShape)
        girl.add<eng::BoxCollider2D>(eng::Vec2{2 * part.halfWidth, 2 * part.halfHeight}, eng::Vec2{0, part.y});
    auto& rig = girl.createChild("rig");
    buildParachute(rig, g);
    auto& doll = rig.createChild("doll");
    g.outfit = buildDoll(doll, {.height = kDollHeight, .sortingOrder = kGirlOrder}).layers;
    buildTrail(girl, g);
    auto& anim = girl.add<eng::Animator>();
    anim.addState("Idle", still("Idle", {{eng::AnimProperty::Rotation, 0}, {eng::AnimProperty::PositionY, 0}}, "rig"));
    anim.addState("In", swingIn());
    // The "In" trigger set by startIE begins the swing from whatever state she is in; the exit
    // transition then brings her back to "Idle".
    anim.addAnyStateTransition("In", "In");
    anim.addExitTransition("In", "Idle");
    anim.setEnabled(false);
    girl.add<GirlMoveParashut>();
    g.girl = &girl;
}

// The emitter loops but does not play on awake: it waits for downParashut, and stopStarsLater ends
// it 2 s later.
void buildLandingStars(eng::Engine& e, Parashut& g) {
    auto& o = e.scenes().create("ParticleStars");
    o.setLocalPosition(eng::Vec3{0, -1.9f, -3});
    o.add<eng::ParticleSystem>(eng::ParticleDef{
        .looping = true,
        .rateOverTime = 45,
        .playOnAwake = false,
        .startLifetime = {0.8f, 1.4f},
        .startSpeed = {2.5f, 4.5f},
        .startSize = {0.14f, 0.3f},
        .spin = {-120, 120},
        .startColor = {1, 0.88f, 0.4f, 1},
        .startColorTo = eng::Color{1, 0.6f, 0.8f, 1},
        .direction = 90,
        .coneAngle = 55,
        .shapeRadius = 0.8f,
        .gravity = {0, -3.5f},
        .colorAtEnd = fx::kFadeOut,
        .sprite = fx::kSparkle,
        .sortingOrder = kEffectOrder,
    });
    g.ParticleStars = &o;
}

eng::GameObject& bigText(eng::GameObject& canvas, const char* name) {
    auto& o = ui::text(canvas, name, "", 260, UiRect::centered(540, 760, 600, 320), ui::kWhite);
    auto* t = o.get<eng::Text>();
    t->outlineWidth = 10;
    t->outlineColor = ui::kInk;
    o.setActive(false);
    return o;
}

constexpr float kCounterY = 330;  // the row of hearts and in-run counters
constexpr eng::Vec2 kCoinCounter{480, kCounterY}, kCrystalCounter{730, kCounterY};
constexpr float kIconFromCentre = -104;  // the icon sits at the plate's left end

// Returns the number's text and not the plate, because countPickup writes into it. Children are
// placed from the plate's corner, with its centre at (112, 35), so the icon's centre lies 8 from
// the left end and, being 84 wide, it hangs 34 over the edge.
eng::GameObject& counter(eng::GameObject& canvas, const char* name, const char* icon, eng::Vec2 at) {
    auto& plate = ui::image(canvas, std::string(name) + "Plate", "ui/hud/plate_value", UiRect::centered(at.x, at.y, 224, 70));
    ui::image(plate, std::string(name) + "Icon", icon, UiRect::centered(112 + kIconFromCentre, 35, 84, 84));
    return ui::text(plate, name, "0", 44, UiRect::centered(128, 35, 150, 56));
}

void buildGameInterface(eng::Engine& e, Parashut& g) {
    auto& c = ui::canvas(e, "GameCanvas", 0);
    g.gameCanvas = &c;
    for (int i = 0; i < 3; ++i) {
        // The hearts stand at 80, 176 and 272. Each full heart lies over its empty slot, so hiding
        // it is enough to show the loss, and hearts[2], the rightmost, goes first.
        const float x = 80 + float(i) * 96;
        ui::image(c, "heartSlot" + std::to_string(i), "ui/mark/heart_empty", UiRect::centered(x, kCounterY, 84, 77));
        g.hearts[size_t(i)] =
            &ui::image(c, "heart" + std::to_string(i), "ui/mark/heart_full", UiRect::centered(x, kCounterY, 84, 77));
    }
    g.coinTxtGame = &counter(c, "coinTxtGame", "ui/currency/coin", kCoinCounter);
    g.crystallTxtGame = &counter(c, "crystallTxtGame", "ui/currency/crystal", kCrystalCounter);
    // Below the plates, so a rising "+1" has faded before it reaches the number.
    g.plusCoinAt = {kCoinCounter.x, kCounterY + 190};
    g.plusCrystallAt = {kCrystalCounter.x, kCounterY + 190};
    // The counter stands on the canvas, but the target is needed in world units, so the icon's
    // centre, 480 - 104 = 376 across and 330 down, is converted.
    g.coinFlyTo = eng::screenToWorld(e, {kCoinCounter.x + kIconFromCentre, kCounterY});
    g.crystallFlyTo = eng::screenToWorld(e, {kCrystalCounter.x + kIconFromCentre, kCounterY});
    g.numStart = &bigText(c, "numStart");
    g.otchet = &bigText(c, "otchet");
}

void buildRedPanel(eng::Engine& e, Parashut& g) {
    // Canvas order 5 lies over the game canvas at 0, and an alpha of 0.28 lets the play show
    // through the flash.
    auto& c = ui::canvas(e, "FlashCanvas", 5);
    g.redPanel = &ui::image(c, "redPanel", "", UiRect::stretch());
    g.redPanel->get<eng::Image>()->color = {0.95f, 0.15f, 0.2f, 0.28f};
    g.redPanel->setActive(false);
}

// The order matters: the controller comes first because the builders store their objects in it,
// and motionPanel comes before buildSky, which hands it to the clouds.
void buildParashutScene(eng::Engine& e) {
    Parashut& g = addFrameController<Parashut>(e);
    buildTemplates(g);
    auto& panel = e.scenes().create("motionPanel");
    // Kinematic, so it moves by the velocity setPanelSpeed gives it and gravity does not pull it
    // down.
    panel.add<eng::RigidBody2D>(eng::BodyType::Kinematic);
    g.motionPanel = &panel;
    buildSky(e, g);
    buildGirl(e, g);
    buildLandingStars(e, g);
    buildGameInterface(e, g);
    buildFrameInterface(e, g);
    buildRedPanel(e, g);
}

}  // namespace

void registerParashutScene(eng::Engine& engine) { engine.scenes().registerScene("Parashut", buildParashutScene); }

}  // namespace pirouelle
