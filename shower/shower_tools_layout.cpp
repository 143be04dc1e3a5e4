// The shower scene's tools: the washcloth on its shelf, the towel on its hook with the celebration it
// sets off, the shower head with its hose and water, and the finger hint.
#include "core/fx/particle_presets.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/touch_area.h"
#include "platform/render/sprite_renderer.h"
#include "shower/shower_effects.h"
#include "shower/shower_girl.h"
#include "shower/shower_layout.h"
#include "shower/tools.h"

namespace pirouelle::shower {

namespace {

constexpr eng::Color kWater{0.72f, 0.9f, 1.0f, 0.9f};

// Builds what the washcloth and the towel have in common; the caller adds the behaviour. The body
// is kinematic, so gravity and collisions do not move it and the drag code decides where it is.
// The collider box is smaller than the picture (0.72 x 0.62 against 1.0 x 0.86 for the washcloth),
// so the picture's edge can overlap something without a contact. The sound loops, so once started
// it has to be stopped explicitly.
eng::GameObject& tool(eng::Engine& e, const char* name, const char* picture, eng::Vec2 size, eng::Vec3 at,
                      eng::Vec2 box, const char* clip) {
    auto& o = e.scenes().create(name);
    o.setLocalPosition(at);
    auto& s = o.add<eng::SpriteRenderer>(picture);
    s.size = size;
    s.sortingOrder = kToolOrder;
    o.add<eng::RigidBody2D>(eng::BodyType::Kinematic);
    o.add<eng::BoxCollider2D>(box);
    o.add<eng::TouchArea>();
    auto& src = o.add<eng::AudioSource>();
    src.clip = clip;
    src.loop = true;
    return o;
}

// The parent object stands at kGirlAt like the girl herself, which is why onCanvas points can be
// used although it is not her child. All three effects have playOnAwake off and wait for the towel
// to play them.
void celebration(eng::Engine& e, PolotenceGo& towel) {
    auto& at = e.scenes().create("cleanEffects");
    at.setLocalPosition(kGirlAt);
    // Starts near her feet (y 900 of 1024) and rises past her: 55 a second for 1.4 seconds makes
    // about 77 sparkles.
    towel.spiral = &worldEffect(at, "spiral", onCanvas(256, 900), kEffectOrder, {
        .duration = 1.4f,
        .rateOverTime = 55,
        .playOnAwake = false,
        .startLifetime = {1.4f, 1.9f},
        .startSpeed = {2.0f, 3.2f},
        .startSize = {0.14f, 0.3f},
        .startRotation = {0, 360},
        .spin = {-200, 200},
        .startColor = {1.0f, 0.62f, 0.8f, 1},
        .startColorTo = eng::Color{1.0f, 0.85f, 0.35f, 1},
        .direction = 90,
        .coneAngle = 8,
        .shapeRadius = 1.1f,
        .drag = 0.6f,
        .sizeAtEnd = 0.4f,
        .colorAtEnd = fx::kFadeOut,
        .sprite = fx::kSparkle,
    });
    // Soft glows, not sparkles.
    towel.lightPS = &worldEffect(at, "lightPS", onCanvas(256, 450), kEffectOrder, {
        .duration = 0.3f,
        .rateOverTime = 0,
        .bursts = {{0, 10}},
        .playOnAwake = false,
        .startLifetime = {0.8f, 1.1f},
        .startSpeed = {0.1f, 0.4f},
        .startSize = {0.9f, 1.5f},
        .startRotation = {0, 360},
        .startColor = {1.0f, 0.95f, 0.8f, 0.22f},
        .coneAngle = 180,
        .shapeRadius = 0.8f,
        .sizeAtEnd = 1.5f,
        .colorAtEnd = fx::kFadeOut,
        .additive = true,
    });
    // Starts above her head, whose outline begins at y 92, and drifts down over her.
    towel.magic = &worldEffect(at, "magic", onCanvas(256, 40), kEffectOrder, fx::sparkleBurst({
        .duration = 0.3f,
        .bursts = {{0, 45}},
        .playOnAwake = false,
        .startLifetime = {1.4f, 2.0f},
        .startSpeed = {0.4f, 1.3f},
        .startSize = {0.12f, 0.26f},
        .startRotation = {0, 360},
        .spin = {-160, 160},
        .startColor = {1, 1, 1, 1},
        .startColorTo = eng::Color{0.6f, 0.85f, 1.0f, 1},
        .direction = 270,
        .coneAngle = 50,
        .shapeRadius = 1.2f,
        .gravity = {0, -0.8f},
        .sizeAtEnd = 0.3f,
    }));
}

// Does not use tool() because the head hangs below the object's origin: its collider and touch
// area need an offset, and ShowerGo moves both as the hose stretches. ShowerGo::start looks up the
// body, the collider and the touch area, so all three must be on the object before it runs.
void buildShowerHead(eng::Engine& e, ShowerGirl& g) {
    auto& o = e.scenes().create("shower");
    o.setLocalPosition(kShowerAt);
    auto& head = o.add<ShowerGo>();
    head.scriptGirl = &g;
    // The hose runs up to the ceiling; the part below the mount stretches as it is pulled down.
    auto& up = sprite(o, "hoseUp", "scene/shower/hose", {kHoseWidth, 2.4f}, kToolOrder);
    // Spans 0 to 2.4 above the origin. ShowerGo keeps the upper end of the stretching part at 0.33
    // whatever the stretch, so the two pieces overlap and no gap opens when the hose is pulled.
    up.setLocalPosition(eng::Vec2{0, 1.2f});
    // The hose and the head get no position here; ShowerGo::start places them through
    // setStretch(0).
    head.sp = sprite(o, "hose", "scene/shower/hose", {kHoseWidth, kHoseRest}, kToolOrder).get<eng::SpriteRenderer>();
    head.head = &sprite(o, "head", "scene/shower/head", {1.0f, 0.6f}, kToolOrder + 1);
    // Loops without playing at first: the water runs from the touch to the release of the head.
    head.rain = &worldEffect(o, "rain", {0, kWaterRestY}, kRainOrder, {
        .looping = true,
        .rateOverTime = 70,
        .playOnAwake = false,
        .startLifetime = {0.55f, 0.75f},
        .startSpeed = {4.5f, 6.0f},
        .startSize = {0.05f, 0.085f},
        .startColor = kWater,
        .direction = 270,
        .coneAngle = 11,
        .shapeRadius = 0.3f,
        .gravity = {0, -3},
        .colorAtEnd = {1, 1, 1, 0.5f},
        .sprite = "scene/shower/drop",
    });
    o.add<eng::RigidBody2D>(eng::BodyType::Kinematic);
    o.add<eng::BoxCollider2D>(eng::Vec2{0.9f, 0.45f}, eng::Vec2{0, kHeadRestY});
    // The touch box is larger than the collider (1.1 x 0.7 against 0.9 x 0.45), so the head can be
    // grabbed slightly beside it. Both begin at the offset that setStretch(0) gives.
    auto& touch = o.add<eng::TouchArea>(eng::TouchArea::Shape::Box);
    touch.size = {1.1f, 0.7f};
    touch.offset = {0, kHeadRestY};
    auto& src = o.add<eng::AudioSource>();
    src.clip = "showerWater";
    src.loop = true;
}

}  // namespace

// The girl must be complete, as the towel copies g.kapls and would keep a null pointer if the
// dripping water were made later.
void buildTools(eng::Engine& e, ShowerGirl& g) {
    auto& cloth = tool(e, "mochalka", "scene/shower/washcloth", {1.0f, 0.86f}, kWashclothAt, {0.72f, 0.62f}, "scrub");
    cloth.add<MochalkaGo>().scriptGirl = &g;
    auto& towelObject = tool(e, "polotence", "scene/shower/towel", {1.15f, 1.3f}, kTowelAt, {0.8f, 0.8f}, "towelRub");
    auto& towel = towelObject.add<PolotenceGo>();
    towel.scriptGirl = &g;
    towel.kapls = g.kapls;
    celebration(e, towel);
    buildShowerHead(e, g);
}

// The finger's tip sits on its object's place; it leans and taps towards the tool above it.
void buildFinger(eng::Engine& e, ShowerGirl& g) {
    // Starts at the washcloth, the tool of the first step. The lean is set on this parent, whose
    // origin is the fingertip, so the picture turns about its tip.
    auto& f = e.scenes().create("finger");
    f.setLocalPosition(kHintWashcloth);
    f.transform.localRotation = -28;
    const eng::Vec2 size{0.62f, 0.775f};
    // The tip is 78/160 across and 14/200 down the picture. Moving the picture's centre by the
    // opposite of the tip's offset, about 0.008 right and 0.333 down, brings the tip onto the
    // parent's origin.
    const float tipX = (0.5f - 78.0f / 160.0f) * size.x, tipY = -(0.5f - 14.0f / 200.0f) * size.y;
    auto& pic = sprite(f, "fingerPicture", "ui/tutorial/finger", size, kHintOrder);
    pic.setLocalPosition(eng::Vec2{tipX, tipY});
    // The clip moves the child picture and not the finger object, so stateFingerPos can move the
    // finger while it taps. Keys are positions, not offsets, hence tipX and tipY in them. The tip
    // dips by 0.1 at 0.45 seconds, and equal first and last keys let the loop repeat without a
    // jump.
    eng::AnimationClip tap("Tap", 0.9f, true);
    tap.key(eng::AnimProperty::PositionX, 0, tipX)
        .key(eng::AnimProperty::PositionY, 0, tipY, eng::Ease::Smooth)
        .key(eng::AnimProperty::PositionY, 0.45f, tipY - 0.1f, eng::Ease::Smooth)
        .key(eng::AnimProperty::PositionY, 0.9f, tipY);
    pic.add<eng::Animator>().addState("Tap", std::move(tap));
    g.finger = &f;
}

}  // namespace pirouelle::shower
