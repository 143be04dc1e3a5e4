// The ring game's scene: the frame (camera, controller, adverts, sounds, HUD, panels), the ring's stage,
// the girl beside it, the present in its locked bubble, the key slots, hearts and the tap area.
#include "core/fx/particle_presets.h"
#include "core/layout/ui_build.h"
#include "core/layout/world_build.h"
#include "frame/doll/doll.h"
#include "frame/frame_layout.h"
#include "games/rings/present_ring.h"
#include "games/rings/ring_templates.h"
#include "games/rings/rings.h"
#include "platform/anim/animator.h"
#include "platform/anim/particle_system.h"
#include "platform/physics/touch_area.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace pirouelle {

using eng::UiRect;

namespace {

constexpr eng::Vec2 kGirlAt{-1.85f, -2.72f};
constexpr float kGirlHeight = 4.3f;
constexpr eng::Vec2 kPresentAt{1.8f, -3.35f};
constexpr int kStageOrder = 30;  // present, bubble, lock, finger: in front of the girl

// A world effect that waits for its play().
eng::GameObject& effectAt(eng::Engine& e, const char* name, eng::Vec2 at, eng::ParticleDef look) {
    // The look is taken by value, so the two settings changed here stay with this effect. They
    // overrule whatever the caller passed: even a looping effect such as ParticleCircles stays
    // still until it is played.
    auto& o = e.scenes().create(name);
    o.setLocalPosition(eng::Vec3{at.x, at.y, -1});
    look.playOnAwake = false;
    look.sortingOrder = rings::kEffectOrder;
    o.add<eng::ParticleSystem>(fx::fading(std::move(look)));
    return o;
}

// Sparkles all round, up to `speed` and `size`, slowing as they go.
eng::ParticleDef burstOf(int count, float speed, float size, eng::Color from = {},
                         std::optional<eng::Color> to = std::nullopt) {
    // The given speed and size are upper limits and half of each is the lower one: a speed of 3.5
    // and a size of 0.3 give sparkles starting at 1.75 to 3.5 and measuring 0.15 to 0.3.
    return fx::sparkleBurst({
        .duration = 0.3f,
        .bursts = {{0, count}},
        .startLifetime = {0.5f, 1.0f},
        .startSpeed = {speed * 0.5f, speed},
        .startSize = {size * 0.5f, size},
        .startColor = from,
        .startColorTo = to,
        .coneAngle = 180,
        .drag = 1.5f,
    });
}

void buildTemplates(Rings& g) {
    // The templates are added in the order of ringShapes(), so a position in ringsPrfb is a
    // position in that list. The final ring is kept apart, so a pick from ringsPrfb cannot bring
    // it up early.
    for (const rings::RingShape& s : rings::ringShapes()) g.ringsPrfb.push_back(rings::ringTemplate(s));
    g.finalRingPrfb = rings::ringTemplate(rings::finalRingShape());
    g.prfbBall = rings::ballTemplate();
    g.ballSp = {"games/rings/ball/1", "games/rings/ball/2", "games/rings/ball/3", "games/rings/ball/4"};
    g.KeyPrfb = rings::keyTemplate();
    g.effect = rings::burstTemplate();
    g.expl = rings::explosionTemplate();
    g.ooops = rings::oopsTemplate();
    g.prfbYellowPlus = rings::plusOneTemplate();
}

// Places everything once from ballPosition and ringPosition, so both must hold their final values
// before this runs; changing them later does not move the arrow or the effects.
void buildStage(eng::Engine& e, Rings& g) {
    auto& girl = e.scenes().create("Girl");
    girl.setLocalPosition(kGirlAt);
    g.outfit = buildDoll(girl, {.height = kGirlHeight, .sortingOrder = 2}).layers;

    g.strela = &worldSprite(e, "strela", "games/rings/arrow", {g.ballPosition.x, g.ballPosition.y + 0.72f},
                            {0.5f, 0.62f}, rings::kBallOrder);
    g.strela->setActive(false);

    g.present =
        &worldSprite(e, "present", "games/rings/present", {kPresentAt.x, kPresentAt.y}, {1.15f, 1.2f}, kStageOrder);
    // The touch area and the animator below both start switched off, so the present neither takes
    // touches nor wobbles until something enables them.
    g.present->add<eng::TouchArea>().setEnabled(false);
    g.present->add<PresentRing>();
    // A squash and stretch: at 0.6 s the width is at 1.08 while the height is at 0.94, which keeps
    // the area nearly the same (about 1.015). Both axes begin and end at 1, so the loop has no
    // jump at 1.2 s.
    eng::AnimationClip wobble("wobble", 1.2f, true);
    for (auto axis : {eng::AnimProperty::ScaleX, eng::AnimProperty::ScaleY})
        wobble.key(axis, 0, 1, eng::Ease::Smooth).key(axis, 0.6f, axis == eng::AnimProperty::ScaleX ? 1.08f : 0.94f,
                                                       eng::Ease::Smooth).key(axis, 1.2f, 1);
    auto& anim = g.present->add<eng::Animator>();
    anim.addState("wobble", std::move(wobble));
    anim.setEnabled(false);
    // Bubble, lock and finger take orders 31, 32 and 33 above the present's 30, so each covers the
    // ones before it. Something new between two of them needs the later offsets moved up.
    g.sphera = &worldSprite(e, "sphera", "games/rings/bubble", {kPresentAt.x, kPresentAt.y + 0.05f}, {1.75f, 1.75f},
                            kStageOrder + 1);
    g.zamok = &worldSprite(e, "zamok", "games/rings/lock", {kPresentAt.x, kPresentAt.y - 0.45f}, {0.62f, 0.74f},
                           kStageOrder + 2);
    // The fingertip (at 78, 14 of the 160 x 200 picture) touches the present's bottom.
    g.finger = &worldSprite(e, "finger", "ui/tutorial/finger", {kPresentAt.x + 0.05f, kPresentAt.y - 0.95f},
                            {0.72f, 0.9f}, kStageOrder + 3);
    g.finger->setActive(false);

    const eng::Vec2 ring = g.ringPosition;
    // The one effect here that runs on instead of bursting. At 70 sparkles a second, each living
    // 0.4 to 0.8 s, about 28 to 56 are alive at once around the ring.
    g.ParticleCircles = &effectAt(e, "ParticleCircles", ring, {
        .looping = true,
        .rateOverTime = 70,
        .startLifetime = {0.4f, 0.8f},
        .startSpeed = {0.1f, 0.4f},
        .startSize = {0.1f, 0.22f},
        .shapeRadius = 1.7f,
        .sprite = fx::kSparkle,
    });
    g.starGetKey = &effectAt(e, "starGetKey", ring, burstOf(40, 3.5f, 0.3f, {1, 0.9f, 0.45f, 1}));
    g.changeBall = &effectAt(e, "changeBall", g.ballPosition, burstOf(14, 1.4f, 0.16f));
    // The same 0.45 below the present as the lock itself, so that the burst comes out of the lock;
    // move the two together.
    g.effectZamok = &effectAt(e, "effectZamok", {kPresentAt.x, kPresentAt.y - 0.45f},
                              burstOf(24, 2.5f, 0.22f, {1, 0.85f, 0.35f, 1}));
    g.effectPuzir = &effectAt(e, "effectPuzir", kPresentAt, burstOf(36, 3, 0.24f, {0.75f, 0.92f, 1, 1}));
    g.starsPresent = &effectAt(e, "starsPresent", kPresentAt,
                               burstOf(50, 4, 0.32f, {1, 0.8f, 0.9f, 1}, eng::Color{1, 0.95f, 0.5f, 1}));
}

// Under the frame's HUD and pause button: the tap area, the key slots, the counter and the hearts.
void buildGameInterface(eng::Engine& e, Rings& g) {
    auto& c = ui::canvas(e, "GameCanvas", 0);
    // Down to the screen's foot: a thumb rests on the ball, the girl and the present.
    auto& area = ui::image(c, "pressArea", "", UiRect::topLeft(0, 390, 1080, 1530), true);
    // Alpha 0 keeps the area unseen, as it is there only to carry the button. Its top at 390 plus
    // its height of 1530 ends at 1920, the foot of the layout.
    area.get<eng::Image>()->color = {1, 1, 1, 0};
    g.pressArea = &area;
    // The listener keeps a reference to the controller, so g has to live as long as this button.
    area.add<eng::Button>("press").addListener([&g] { g.press(); });

    auto& slots = ui::group(c, "keySlots", UiRect::topLeft(0, 0, 1080, 1920));
    // All seven slots are made at the same point, 0, 0; how many a run shows and where they stand
    // is not settled here. They are stored in order, so shadowKey[i] is the object named with that
    // i.
    for (int i = 0; i < 7; ++i) {
        auto& slot = ui::image(slots, "shadowKey" + std::to_string(i), "games/rings/key_slot",
                               UiRect::centered(0, 0, 100, 56));
        g.shadowKey.push_back(&slot);
    }
    auto& count = ui::image(c, "countPlate", "ui/hud/plate_value", UiRect::centered(930, 1270, 210, 66));
    g.txtCount = &ui::text(count, "txtCount", "0/4", 44, UiRect::stretch(40, 4, 10, 4));
    // Centred at 12 and 90 wide, the key sticks out 33 past the plate's left edge; 33 is also the
    // middle of the plate's height of 66.
    ui::image(count, "countKey", "games/rings/key", UiRect::centered(12, 33, 90, 50));
    // The hearts stand at x 830, 926 and 1022, each 84 wide with a gap of 12. Every full heart
    // lies exactly over an empty one made just before it, and only the full ones are kept in
    // g.heart: hiding one uncovers the empty heart.
    for (int i = 0; i < 3; ++i) {
        const float x = 830 + float(i) * 96;
        ui::image(c, "heartSlot" + std::to_string(i), "ui/mark/heart_empty", UiRect::centered(x, 1180, 84, 77));
        g.heart[size_t(i)] = &ui::image(c, "heart" + std::to_string(i), "ui/mark/heart_full",
                                        UiRect::centered(x, 1180, 84, 77));
    }
}

// Over the HUD: the light behind a new key, the keys that fly, the red flash of a wrong hit.
void buildKeyCanvas(eng::Engine& e, Rings& g) {
    // Order 5 puts this canvas over GameCanvas at 0. It is kept in g.cnvs so that flying keys can
    // be added to it during play.
    auto& c = ui::canvas(e, "cnvs", 5);
    g.cnvs = &c;
    g.Luchi = &ui::image(c, "Luchi", "ui/fx/rays", UiRect::centered(g.posStart.x, g.posStart.y, 800, 800));
    g.Luchi->setActive(false);
    // Made after the rays, so it lies over them, and stretched over the whole canvas. Its alpha of
    // 0.28 tints the picture without hiding the play.
    g.redpanel = &ui::image(c, "redpanel", "", UiRect::stretch());
    g.redpanel->get<eng::Image>()->color = {0.95f, 0.15f, 0.2f, 0.28f};
    g.redpanel->setActive(false);
}

void buildRingsScene(eng::Engine& e) {
    // The controller comes first because the build steps below store their objects in it and read
    // their positions from it.
    Rings& g = addFrameController<Rings>(e);
    buildTemplates(g);
    auto& back = ui::canvas(e, "BackgroundCanvas", -10);
    ui::image(back, "background", "games/rings/background", UiRect::stretch());
    buildStage(e, g);
    buildGameInterface(e, g);
    buildFrameInterface(e, g);
    buildKeyCanvas(e, g);
}

}  // namespace

// Only the builder is recorded here; the scene is built when it is loaded by this name. The hub's
// outfit check compares against the same text, so a rename has to reach both.
void registerRingsScene(eng::Engine& engine) { engine.scenes().registerScene("Rings", buildRingsScene); }

}  // namespace pirouelle
