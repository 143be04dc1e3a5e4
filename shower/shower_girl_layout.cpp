// The girl in the shower scene: the doll undressed with her dirty look, her trigger outline for the foam,
// the foam bubble template, the drops and the dripping water.
#include "core/fx/particle_presets.h"
#include "frame/doll/doll.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "shower/bath_room.h"
#include "shower/shower_effects.h"
#include "shower/shower_girl.h"
#include "shower/shower_layout.h"

namespace pirouelle::shower {

// The result is local to whatever stands at kGirlAt, not a world position: it suits children of
// the girl, and also the towel's effects, whose parent object is put at the same place.
eng::Vec2 onCanvas(float x, float y) { return DollCanvas{kGirlHeight}.at(x, y); }

// The child's place is left to the caller, since size sets only the drawn size.
eng::GameObject& sprite(eng::GameObject& parent, const std::string& name, const std::string& path, eng::Vec2 size,
                        int order) {
    auto& o = parent.createChild(name);
    auto& s = o.add<eng::SpriteRenderer>(path);
    s.size = size;
    s.sortingOrder = order;
    return o;
}

namespace {

constexpr DollIdleTimes kIdle{{0.006f, 3.4f}, {{3.4f, 2.6f, 4.8f, 3.9f, 2.9f}, 3.0f}};

// Her outline for the foam: head, shoulders, arms, body and legs together.
std::vector<eng::Vec2> girlOutline() {
    // Only the right half is listed, from the top of the head down to the foot. The first point
    // lies on the centre line x = 256, and the left half is made by mirroring.
    const float right[][2] = {{256, 92},  {326, 112}, {354, 190}, {342, 280}, {288, 322}, {338, 334},
                              {364, 470}, {374, 598}, {338, 604}, {322, 566}, {318, 700}, {302, 944}};
    std::vector<eng::Vec2> pts;
    for (const auto& p : right) pts.push_back(onCanvas(p[0], p[1]));
    // Mirrors x about 256, so {326, 112} gives {186, 112}. It walks back up from the foot so that
    // the outline closes without crossing itself, and stops at index 1 because point 0 would
    // mirror onto itself. The polygon has 12 + 11 = 23 points.
    for (int i = int(std::size(right)) - 1; i >= 1; --i) pts.push_back(onCanvas(512 - right[i][0], right[i][1]));
    return pts;
}

// Where the rinse leaves drops: face, neck, shoulders, arms, body and legs.
constexpr float kDropPlaces[25][2] = {
    {206, 244}, {306, 244}, {256, 312}, {200, 352}, {312, 352}, {230, 410}, {284, 418}, {256, 452}, {228, 470},
    {290, 520}, {256, 505}, {172, 430}, {340, 440}, {160, 520}, {352, 512}, {152, 582}, {360, 586}, {216, 590},
    {300, 584}, {232, 680}, {282, 690}, {228, 772}, {286, 768}, {232, 862}, {280, 852}};

// The index ties kap[i] to kDropPlaces[i], so the size of kap and the table of places must change
// together. Each drop starts inactive, and its collider is a trigger, so a touch is reported
// without pushing anything.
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

// The template gives a bubble its look and drawing order only; whoever makes one from it must
// place it. The lambda captures nothing, so it can outlive this call in prfbBubble.
eng::Template bubbleTemplate() {
    return [](eng::GameObject& b) {
        auto& s = b.add<eng::SpriteRenderer>("scene/shower/bubble");
        s.size = {1, 1};
        s.sortingOrder = kFoamOrder;
    };
}

// Undressed for the wash: body, face and hair, with the dirty look; she breathes and blinks while her
// eyes are open.
void blinkingDoll(eng::GameObject& girl, BathRoom& br, ShowerGirl& g) {
    // The Doll value is local, so the pointers that are needed later are copied out here: body,
    // face, hair and idle animation go to the room, the dirt pieces to the girl. Note that green
    // receives the piece the doll calls smell.
    const Doll doll = buildDoll(girl.createChild("Doll"), {.height = kGirlHeight,
                                                           .dress = DollDress::Bath,
                                                           .dirtyLook = true,
                                                           .idle = kIdle,
                                                           .names = {"girl", "green"}});
    br.girl = doll.layers.girl;
    br.lips = doll.layers.lips;
    br.eye = doll.layers.eye;
    br.closeEye = doll.layers.closeEye;
    br.hair = doll.hair;
    br.girlAnim = doll.idle;
    g.dirty = doll.dirt.dirty;
    g.sleza1 = doll.dirt.sleza1;
    g.sleza2 = doll.dirt.sleza2;
    g.green = doll.dirt.smell;
}

}  // namespace

// Needs br.progress.effectsAudio to be set already, because the pointer is copied here and a later
// change would not reach the girl. It also has to run before buildTools, which copies kapls into
// the towel.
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
