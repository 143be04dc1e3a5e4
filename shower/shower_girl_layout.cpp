// The girl in the shower scene: the doll's face and hair, the dirty look with tears and a stink cloud,
// her trigger outline for the foam, the foam bubble template, the drops and the dripping water.
#include "core/fx/particle_presets.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "shower/bath_room.h"
#include "shower/girl_idle.h"
#include "shower/shower_effects.h"
#include "shower/shower_girl.h"
#include "shower/shower_layout.h"

namespace pirouelle::shower {

eng::Vec2 onCanvas(float x, float y) { return {(x / 512.0f - 0.5f) * kGirlWidth, (0.5f - y / 1024.0f) * kGirlHeight}; }

eng::GameObject& sprite(eng::GameObject& parent, const std::string& name, const std::string& path, eng::Vec2 size,
                        int order) {
    auto& o = parent.createChild(name);
    auto& s = o.add<eng::SpriteRenderer>(path);
    s.size = size;
    s.sortingOrder = order;
    return o;
}

namespace {

eng::GameObject& layer(eng::GameObject& doll, const std::string& name, const std::string& path, int order) {
    return sprite(doll, name, path, {kGirlWidth, kGirlHeight}, order);
}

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
        worldEffect(*parent, "tearDrip", onCanvas(x, 236), 7, fx::tearDrip(7));
    }
    auto& green = layer(doll, "green", "dirty/smell", 16);
    eng::ParticleDef stink = fx::stinkCloud(17);
    stink.startRotation = {0, 360};  // the shower's puffs turn each their own way
    worldEffect(green, "stinkCloud", onCanvas(256, 420), 17, std::move(stink));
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

}  // namespace

ShowerGirl& buildGirl(eng::Engine& e, BathRoom& br) {
    auto& girl = e.scenes().create("Girl");
    girl.setLocalPosition(kGirlAt);
    auto& g = girl.add<ShowerGirl>();
    girl.add<eng::PolygonCollider2D>(girlOutline()).isTrigger = true;
    g.prfbBubble = bubbleTemplate();
    g.effectsAudio = br.progress.effectsAudio;
    blinkingDoll(girl, br, g);
    drops(girl, g);
    g.kapls = &worldEffect(girl, "kapls", onCanvas(256, 600), kDripOrder, fx::stream({
        .rateOverTime = 16,
        .startLifetime = {0.7f, 1.1f},
        .startSpeed = {0.2f, 0.6f},
        .startSize = {0.06f, 0.1f},
        .direction = 270,
        .coneAngle = 15,
        .shapeRadius = 1.0f,
        .gravity = {0, -6},
        .colorAtEnd = {1, 1, 1, 0.3f},
        .sprite = "scene/shower/drop",
    }));
    g.kapls->setActive(false);
    return g;
}

}  // namespace pirouelle::shower
