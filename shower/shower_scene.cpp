// The shower scene: the bathroom, the girl on the shower tray (face, hair and the dirty look, her trigger
// and the 25 drops), the washcloth on its shelf, the towel on its hook, the shower head above her, the
// finger hint, the cloud with the step picture, the HUD with the exit button and the shared level-up,
// final and rate panels.
#include <array>

#include "core/layout/final_panel.h"
#include "core/layout/hud_layout.h"
#include "core/layout/level_up_layout.h"
#include "core/layout/ui_build.h"
#include "core/rate/rate_panel.h"
#include "hub/script_on_go.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/touch_area.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"
#include "shower/bath_room.h"
#include "shower/girl_idle.h"
#include "shower/praise_fly.h"
#include "shower/shower_effects.h"
#include "shower/shower_girl.h"
#include "shower/shower_places.h"
#include "shower/tools.h"

namespace pirouelle {

using eng::UiRect;
using namespace shower;

namespace {

constexpr float kGirlWidth = kGirlHeight / 2;
// Drawing order in the world: the girl's layers 2..17, then foam, drops and water, tools, effects, hint.
constexpr int kFoamOrder = 20, kDropOrder = 21, kDripOrder = 22, kRainOrder = 23, kToolOrder = 25,
              kEffectOrder = 40, kHintOrder = 50;
constexpr eng::Color kWater{0.72f, 0.9f, 1.0f, 0.9f};
constexpr eng::Color kStink{0.55f, 0.78f, 0.25f, 0.45f};

// A point of the doll's canvas (512 x 1024 units, y down) in the girl's local space.
eng::Vec2 onCanvas(float x, float y) { return {(x / 512.0f - 0.5f) * kGirlWidth, (0.5f - y / 1024.0f) * kGirlHeight}; }

eng::GameObject& sprite(eng::GameObject& parent, const std::string& name, const std::string& path, eng::Vec2 size,
                        int order) {
    auto& o = parent.createChild(name);
    auto& s = o.add<eng::SpriteRenderer>(path);
    s.size = size;
    s.sortingOrder = order;
    return o;
}

eng::GameObject& layer(eng::GameObject& doll, const std::string& name, const std::string& path, int order) {
    return sprite(doll, name, path, {kGirlWidth, kGirlHeight}, order);
}

eng::GameObject& audioSource(eng::Engine& e, const char* name, const char* clip) {
    auto& o = e.scenes().create(name);
    auto& src = o.add<eng::AudioSource>();
    src.clip = clip;
    return o;
}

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

// ----- the girl -----

// Her outline for the foam: head, shoulders, arms, body and legs together.
std::vector<eng::Vec2> girlOutline() {
    const float right[][2] = {{256, 92},  {326, 112}, {354, 190}, {342, 280}, {288, 322}, {338, 334},
                              {364, 470}, {374, 598}, {338, 604}, {322, 566}, {318, 700}, {302, 944}};
    std::vector<eng::Vec2> pts;
    for (const auto& p : right) pts.push_back(onCanvas(p[0], p[1]));
    for (int i = int(std::size(right)) - 1; i >= 1; --i) pts.push_back(onCanvas(512 - right[i][0], right[i][1]));
    return pts;
}

// Where the rinse leaves drops: face, neck, shoulders, arms, body and legs.
constexpr float kDropPlaces[25][2] = {
    {206, 244}, {306, 244}, {256, 312}, {200, 352}, {312, 352}, {230, 410}, {284, 418}, {256, 452}, {228, 470},
    {290, 520}, {256, 505}, {172, 430}, {340, 440}, {160, 520}, {352, 512}, {152, 582}, {360, 586}, {216, 590},
    {300, 584}, {232, 680}, {282, 690}, {228, 772}, {286, 768}, {232, 862}, {280, 852}};

void drops(eng::GameObject& girl, ShowerGirl& g) {
    for (size_t i = 0; i < g.kap.size(); ++i) {
        auto& d = sprite(girl, "kap" + std::to_string(i), "scene/shower/drop", {0.15f, 0.2f}, kDropOrder);
        d.setTag("kaplya");
        d.setLocalPosition(onCanvas(kDropPlaces[i][0], kDropPlaces[i][1]));
        d.add<eng::CircleCollider2D>(0.11f).isTrigger = true;
        d.setActive(false);
        g.kap[i] = &d;
    }
}

void dirtyLook(eng::GameObject& doll, ShowerGirl& g) {
    g.dirty = &layer(doll, "dirty", "dirty/overlay", 3);
    auto& tears = layer(doll, "sleza1", "dirty/tears", 6);
    g.sleza1 = &tears;
    g.sleza2 = &doll.createChild("sleza2");
    for (auto [parent, x] : {std::pair{&tears, 222.0f}, {g.sleza2, 290.0f}}) {
        worldEffect(*parent, "tearDrip", onCanvas(x, 236), 7, [](eng::ParticleSystem& p) {
            stream(p, 1.6f);
            p.sprite = "scene/shower/drop";
            p.startLifetime = {0.6f, 0.9f};
            p.startSpeed = {0.05f, 0.2f};
            p.startSize = {0.07f, 0.1f};
            p.startRotation = 0;
            p.direction = 270;
            p.coneAngle = 10;
            p.gravity = {0, -3};
            p.colorAtEnd = {1, 1, 1, 0.2f};
        });
    }
    auto& green = layer(doll, "green", "dirty/smell", 16);
    worldEffect(green, "stinkCloud", onCanvas(256, 420), 17, [](eng::ParticleSystem& p) {
        stream(p, 5);
        p.sprite.clear();
        p.startLifetime = {1.6f, 2.2f};
        p.startSpeed = {0.15f, 0.4f};
        p.startSize = {0.25f, 0.45f};
        p.startColor = kStink;
        p.direction = 90;
        p.coneAngle = 45;
        p.shapeRadius = 1.1f;
        p.sizeAtEnd = 1.8f;
    });
    g.green = &green;
    for (eng::GameObject* o : {g.dirty, g.sleza1, g.sleza2, g.green}) o->setActive(false);
}

eng::Template bubbleTemplate() {
    return [](eng::GameObject& b) {
        auto& s = b.add<eng::SpriteRenderer>("scene/shower/bubble");
        s.size = {1, 1};
        s.sortingOrder = kFoamOrder;
    };
}

eng::GameObject& blinkingDoll(eng::GameObject& girl, BathRoom& br, ShowerGirl& g) {
    auto& doll = girl.createChild("Doll");
    br.girl = &layer(doll, "girl", "", 2);
    dirtyLook(doll, g);
    br.lips = &layer(doll, "lips", "", 4);
    br.eye = &layer(doll, "eye", "", 5);
    br.closeEye = &layer(doll, "closeEye", "", 5);
    br.closeEye->setActive(false);
    br.hair = &layer(doll, "hair", "", 12);
    doll.add<GirlIdle>(br.eye, br.closeEye, onCanvas(0, 985).y);
    br.girlAnim = &doll;
    return doll;
}

ShowerGirl& buildGirl(eng::Engine& e, BathRoom& br) {
    auto& girl = e.scenes().create("Girl");
    girl.setLocalPosition(kGirlAt);
    auto& g = girl.add<ShowerGirl>();
    girl.add<eng::PolygonCollider2D>(girlOutline()).isTrigger = true;
    g.prfbBubble = bubbleTemplate();
    g.effectsAudio = br.progress.effectsAudio;
    blinkingDoll(girl, br, g);
    drops(girl, g);
    g.kapls = &worldEffect(girl, "kapls", onCanvas(256, 600), kDripOrder, [](eng::ParticleSystem& p) {
        stream(p, 16);
        p.sprite = "scene/shower/drop";
        p.startLifetime = {0.7f, 1.1f};
        p.startSpeed = {0.2f, 0.6f};
        p.startSize = {0.06f, 0.1f};
        p.startRotation = 0;
        p.direction = 270;
        p.coneAngle = 15;
        p.shapeRadius = 1.0f;
        p.gravity = {0, -6};
        p.colorAtEnd = {1, 1, 1, 0.3f};
    });
    g.kapls->setActive(false);
    return g;
}

// ----- the tools -----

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

void celebration(eng::Engine& e, PolotenceGo& towel) {
    auto& at = e.scenes().create("cleanEffects");
    at.setLocalPosition(kGirlAt);
    towel.spiral = &worldEffect(at, "spiral", onCanvas(256, 900), kEffectOrder, [](eng::ParticleSystem& p) {
        p.duration = 1.4f;
        p.rateOverTime = 55;
        p.startLifetime = {1.4f, 1.9f};
        p.startSpeed = {2.0f, 3.2f};
        p.startSize = {0.14f, 0.3f};
        p.spin = {-200, 200};
        p.startColor = {1.0f, 0.62f, 0.8f, 1};
        p.startColorTo = eng::Color{1.0f, 0.85f, 0.35f, 1};
        p.direction = 90;
        p.coneAngle = 8;
        p.shapeRadius = 1.1f;
        p.drag = 0.6f;
        p.sizeAtEnd = 0.4f;
    });
    towel.lightPS = &worldEffect(at, "lightPS", onCanvas(256, 450), kEffectOrder, [](eng::ParticleSystem& p) {
        burst(p, 10);
        p.sprite.clear();
        p.startLifetime = {0.8f, 1.1f};
        p.startSpeed = {0.1f, 0.4f};
        p.startSize = {0.9f, 1.5f};
        p.startColor = {1.0f, 0.95f, 0.8f, 0.22f};
        p.shapeRadius = 0.8f;
        p.sizeAtEnd = 1.5f;
        p.additive = true;
    });
    towel.magic = &worldEffect(at, "magic", onCanvas(256, 40), kEffectOrder, [](eng::ParticleSystem& p) {
        burst(p, 45);
        p.startLifetime = {1.4f, 2.0f};
        p.startSpeed = {0.4f, 1.3f};
        p.startSize = {0.12f, 0.26f};
        p.spin = {-160, 160};
        p.startColor = {1, 1, 1, 1};
        p.startColorTo = eng::Color{0.6f, 0.85f, 1.0f, 1};
        p.direction = 270;
        p.coneAngle = 50;
        p.shapeRadius = 1.2f;
        p.gravity = {0, -0.8f};
        p.sizeAtEnd = 0.3f;
    });
}

void buildShowerHead(eng::Engine& e, ShowerGirl& g) {
    auto& o = e.scenes().create("shower");
    o.setLocalPosition(kShowerAt);
    auto& head = o.add<ShowerGo>();
    head.scriptGirl = &g;
    // The hose runs up to the ceiling; the part below the mount stretches as it is pulled down.
    auto& up = sprite(o, "hoseUp", "scene/shower/hose", {kHoseWidth, 2.4f}, kToolOrder);
    up.setLocalPosition(eng::Vec2{0, 1.2f});
    head.sp = sprite(o, "hose", "scene/shower/hose", {kHoseWidth, kHoseRest}, kToolOrder).get<eng::SpriteRenderer>();
    head.head = &sprite(o, "head", "scene/shower/head", {1.0f, 0.6f}, kToolOrder + 1);
    head.rain = &worldEffect(o, "rain", {0, kWaterRestY}, kRainOrder, [](eng::ParticleSystem& p) {
        p.looping = true;
        p.duration = 1;
        p.rateOverTime = 70;
        p.sprite = "scene/shower/drop";
        p.startLifetime = {0.55f, 0.75f};
        p.startSpeed = {4.5f, 6.0f};
        p.startSize = {0.05f, 0.085f};
        p.startRotation = 0;
        p.startColor = kWater;
        p.direction = 270;
        p.coneAngle = 11;
        p.shapeRadius = 0.3f;
        p.gravity = {0, -3};
        p.colorAtEnd = {1, 1, 1, 0.5f};
    });
    o.add<eng::RigidBody2D>(eng::BodyType::Kinematic);
    o.add<eng::BoxCollider2D>(eng::Vec2{0.9f, 0.45f}, eng::Vec2{0, kHeadRestY});
    auto& touch = o.add<eng::TouchArea>(eng::TouchArea::Shape::Box);
    touch.size = {1.1f, 0.7f};
    touch.offset = {0, kHeadRestY};
    auto& src = o.add<eng::AudioSource>();
    src.clip = "showerWater";
    src.loop = true;
}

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
    auto& f = e.scenes().create("finger");
    f.setLocalPosition(kHintWashcloth);
    f.transform.localRotation = -28;
    const eng::Vec2 size{0.62f, 0.775f};
    const float tipX = (0.5f - 78.0f / 160.0f) * size.x, tipY = -(0.5f - 14.0f / 200.0f) * size.y;
    auto& pic = sprite(f, "fingerPicture", "ui/tutorial/finger", size, kHintOrder);
    pic.setLocalPosition(eng::Vec2{tipX, tipY});
    eng::AnimationClip tap("Tap", 0.9f, true);
    tap.key(eng::AnimProperty::PositionX, 0, tipX)
        .key(eng::AnimProperty::PositionY, 0, tipY, eng::Ease::Smooth)
        .key(eng::AnimProperty::PositionY, 0.45f, tipY - 0.1f, eng::Ease::Smooth)
        .key(eng::AnimProperty::PositionY, 0.9f, tipY);
    pic.add<eng::Animator>().addState("Tap", std::move(tap));
    g.finger = &f;
}

// ----- interface -----

void buildCloud(eng::GameObject& front, ShowerGirl& g) {
    const eng::Vec2 centre{178, 640};
    auto& cloud = ui::image(front, "cloud", "scene/shower/cloud", UiRect::centered(centre.x, centre.y, 304, 256));
    g.mochalkaPic = "scene/shower/washcloth";
    g.showerPic = "scene/shower/head";
    g.polotencePic = "scene/shower/towel";
    g.pic = &ui::image(cloud, "pic", g.mochalkaPic, UiRect::centered(150, 114, 134, 116));
    g.pic->get<eng::Image>()->preserveAspect = true;
    const eng::Vec2 body{centre.x - 2, centre.y - 14};
    g.bubbleForPic = &shower::screenEffect(front, "bubbleForPic", body, [](eng::ParticleSystem& p) {
        stream(p, 3.5f);
        p.sprite = "scene/shower/bubble";
        p.startLifetime = {1.4f, 2.0f};
        p.startSpeed = {0.2f, 0.45f};
        p.startSize = {0.08f, 0.18f};
        p.startRotation = 0;
        p.direction = 90;
        p.coneAngle = 70;
        p.shapeRadius = 0.55f;
        p.colorAtEnd = {1, 1, 1, 0};
    });
    g.RainForPic = &shower::screenEffect(front, "RainForPic", {centre.x - 6, centre.y + 80}, [](eng::ParticleSystem& p) {
        stream(p, 14);
        p.sprite = "scene/shower/drop";
        p.startLifetime = {0.45f, 0.6f};
        p.startSpeed = {0.9f, 1.4f};
        p.startSize = {0.05f, 0.08f};
        p.startRotation = 0;
        p.direction = 270;
        p.coneAngle = 4;
        p.shapeRadius = 0.45f;
        p.gravity = {0, -2};
        p.colorAtEnd = {1, 1, 1, 0.2f};
    });
    g.RainForPic->setActive(false);
    g.starPicPS = &shower::screenEffect(front, "starPicPS", body, [](eng::ParticleSystem& p) {
        burst(p, 22);
        p.startLifetime = {0.5f, 0.9f};
        p.startSpeed = {0.6f, 1.6f};
        p.startSize = {0.1f, 0.24f};
        p.spin = {-200, 200};
        p.startColor = {1.0f, 0.88f, 0.4f, 1};
        p.startColorTo = eng::Color{1, 1, 1, 1};
        p.shapeRadius = 0.2f;
        p.drag = 1.5f;
        p.additive = true;
    });
}

void buildFront(eng::Engine& e, BathRoom& br, ShowerGirl& g) {
    auto& front = ui::canvas(e, "Canvas", 0);
    buildHud(front, br.progress);
    ui::button(front, "btnExit", "ui/button/icon/exit", UiRect::centered(990, 330, 150, 150), "loadMain", [&br] {
        br.playBtnSound();
        br.loadMain();
    });
    buildCloud(front, g);
    g.txtCool = {"scene/shower/praise_1", "scene/shower/praise_2", "scene/shower/praise_3"};
    g.prfbTxtFly = praiseFlyTemplate(540, 500, 250);
    g.flyParent = &front;
    const eng::Vec2 from{540, 1050}, coinCounter{440, 92};
    br.progress.CoinPS = &shower::screenEffect(front, "CoinPS", from, [&](eng::ParticleSystem& p) {
        p.duration = 0.7f;
        p.rateOverTime = 22;
        p.sprite = "ui/currency/coin";
        p.startLifetime = {0.8f, 0.95f};
        p.startSpeed = {7.0f, 8.4f};
        p.startSize = {0.3f, 0.42f};
        p.spin = {-240, 240};
        p.direction = screenDirection(from, coinCounter);
        p.coneAngle = 6;
        p.shapeRadius = 0.4f;
        p.drag = 0.45f;
        p.sizeAtEnd = 0.6f;
        p.colorAtEnd = {1, 1, 1, 0.2f};
    });
}

void buildPanels(eng::Engine& e, BathRoom& br) {
    auto& panels = ui::canvas(e, "PanelCanvas", 10);
    buildLevelUpPresentation(panels, br.progress);
    eng::GameObject& final = buildFinalPanel(panels, br.progress, [&br] {
        br.playBtnSound();
        br.closeindowEndGame();
    });
    eng::forEachObject(final, [&br](eng::GameObject& o) {
        if (o.name() == "wordFinalPhrase") br.wordFinalPhrase = &o;
    });
    buildRatePanel(panels, br.progress);
}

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
