// The girl: the doll with her dirty look, blink and breath, the garments that can be taken off, the pet
// with its moving parts, and the sparkles that greet a new garment.
#include <cmath>

#include "core/fx/particle_presets.h"
#include "frame/doll/doll.h"
#include "hub/close_cloth.h"
#include "hub/dirtiness.h"
#include "hub/layout/hub_layout.h"
#include "hub/outfit.h"
#include "platform/anim/particle_system.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/render/sprite_group.h"
#include "platform/render/sprite_renderer.h"

namespace pirouelle {

namespace {
// The doll's canvas drawn so that she stands in the room's lit arch with her feet on the rug.
constexpr DollCanvas kCanvas{6.25f};
constexpr eng::Vec2 kGirlPosition{0.0f, 0.594f};
constexpr float kTwoPi = 2.0f * eng::kPi;
constexpr DollIdleTimes kIdle{{0.005f, 3.6f}, {{3.2f, 4.4f, 2.7f, 5.1f, 3.8f}, 3.2f}};

// Splits a 0xRRGGBB number into three channels from 0 to 1, always opaque. For example 0xff9cc2
// gives 255/255 = 1.0, 156/255 = 0.61 and 194/255 = 0.76.
constexpr eng::Color hex(unsigned rgb) {
    return {float((rgb >> 16) & 0xff) / 255.0f, float((rgb >> 8) & 0xff) / 255.0f, float(rgb & 0xff) / 255.0f, 1.0f};
}

// Turns its object about a pivot of the parent's space, as a tail swings from where it grows.
class Wag : public eng::Component {
public:
    Wag(eng::Vec2 pivot, float degrees, float period) : pivot_(pivot), degrees_(degrees), period_(period) {}
    // The rest position is taken once, and update works from it each frame rather than from the
    // last position, so the swing does not drift.
    void awake() override { rest_ = object().localPosition(); }
    void update(float dt) override {
        time_ += dt;
        // A sine of the running time: with 7 degrees and a period of 1.6 s the angle is +7 at 0.4
        // s, 0 at 0.8 s and -7 at 1.2 s. The period is a divisor, so it must not be zero.
        float angle = degrees_ * std::sin(kTwoPi * time_ / period_);
        float r = eng::degToRad(angle), c = std::cos(r), s = std::sin(r);
        // The arm runs from the pivot to the rest position. It is turned by the same angle as the
        // object and added back to the pivot; setting the rotation alone would turn the object
        // about its own origin instead.
        eng::Vec2 arm{rest_.x - pivot_.x, rest_.y - pivot_.y};
        object().transform.localRotation = angle;
        object().setLocalPosition(eng::Vec2{pivot_.x + c * arm.x - s * arm.y, pivot_.y + s * arm.x + c * arm.y});
    }

private:
    eng::Vec2 pivot_;
    float degrees_, period_;
    eng::Vec3 rest_{};
    float time_ = 0;
};

// Squeezes its object shut about a line of the parent's space for a moment now and then: a pet's blink.
class Squint : public eng::Component {
public:
    Squint(float lineY, float every) : lineY_(lineY), every_(every) {}
    void awake() override { rest_ = object().localPosition(); }
    void update(float dt) override {
        // The time wraps within one cycle and the eye is shut for its first 0.14 s. With a cycle
        // of 4.6 s it is then open for about 4.46 s.
        time_ = std::fmod(time_ + dt, every_);
        float open = time_ < kShut ? 0.15f : 1.0f;
        object().transform.localScale.y = open;
        // Scaling alone would squeeze the object towards its own origin, so it is moved as well
        // and the line at lineY_ stays in place. With the line at -1 and a rest y of 0, the shut
        // position is -1 + 0.15 * 1 = -0.85; at full scale the formula gives the rest position
        // again.
        object().setLocalPosition(eng::Vec2{rest_.x, lineY_ + open * (rest_.y - lineY_)});
    }

private:
    static constexpr float kShut = 0.14f;
    float lineY_, every_;
    eng::Vec3 rest_{};
    float time_ = 0;
};

// A layer the player takes off by touching the garment on her.
eng::GameObject& takesOff(eng::GameObject& layer, const char* tag) {
    layer.setTag(tag);
    layer.add<CloseCloth>();
    return layer;
}

// The sprite is given the size of the whole canvas, so pictures drawn on that canvas line up
// without an offset of their own.
eng::GameObject& petLayer(eng::GameObject& girl, const char* name, const char* tag) {
    auto& o = girl.createChild(name);
    o.setTag(tag);
    auto& s = o.add<eng::SpriteRenderer>();
    s.size = kCanvas.size();
    s.sortingOrder = doll_order::kPet;
    return o;
}

eng::GameObject& petPart(eng::GameObject& girl, const char* name, const char* tag, const char* sprite) {
    auto& part = petLayer(girl, name, tag);
    part.get<eng::SpriteRenderer>()->setSprite(sprite);
    // The part has the same sorting order as the pet itself; only this z sets the two apart.
    part.transform.localPosition.z = -0.1f;
    part.setActive(false);
    return part;
}

struct Sparkle {
    const char* name;
    eng::Vec2 at;  // canvas units
    float radius;  // world units the sparkles start within
    // The size of the first burst; a second one of half that number follows after 0.25 s, so 18
    // gives 18 + 9 sparkles.
    int count;
    unsigned from, to;  // palette colours
};

eng::GameObject& sparkles(eng::GameObject& girl, const Sparkle& s) {
    auto& o = girl.createChild(s.name);
    o.setLocalPosition(kCanvas.at(s.at.x, s.at.y));
    // The system does not play on awake, so it stays still until it is told to play. Its last
    // sparkles start at 0.25 s and live up to 1.1 s, which outlasts the 0.6 s duration.
    o.add<eng::ParticleSystem>(fx::sparkleBurst({
        .duration = 0.6f,
        .bursts = {{0.0f, s.count}, {0.25f, s.count / 2}},
        .playOnAwake = false,
        .startLifetime = {0.6f, 1.1f},
        .startSpeed = {0.3f, 1.1f},
        .startSize = {0.14f, 0.32f},
        .startRotation = {0.0f, 90.0f},
        .spin = {-180.0f, 180.0f},
        .startColor = hex(s.from),
        .startColorTo = hex(s.to),
        .direction = 90,
        .coneAngle = 180,
        .shapeRadius = s.radius,
        .gravity = {0.0f, 0.5f},
        .drag = 1.5f,
        .sizeAtEnd = 0.3f,
        .sortingOrder = 20,
    }));
    return o;
}
}  // namespace

void buildGirl(eng::Engine& e, Outfit& outfit, Dirtiness& dirtiness) {
    auto& girl = e.scenes().create("Girl");
    girl.setLocalPosition(kGirlPosition);
    outfit.pet = &petLayer(girl, "pet", "pet");
    outfit.pet->add<CloseCloth>();
    outfit.eyeCat = &petPart(girl, "eyeCat", "eyecat", "pet/cat_eye");
    outfit.hvostCat = &petPart(girl, "hvostCat", "hvostcat", "pet/cat_tail");
    outfit.eyeDog = &petPart(girl, "eyeDog", "eyedog", "pet/dog_eye");
    outfit.hvostDog = &petPart(girl, "hvostDog", "hvostdog", "pet/dog_tail");
    // The pivots are given on the doll's canvas and converted to the girl's space, the space in
    // which Wag moves its object.
    outfit.hvostCat->add<Wag>(kCanvas.at(458, 982), 7.0f, 1.6f);
    outfit.hvostDog->add<Wag>(kCanvas.at(457, 966), 12.0f, 0.7f);
    // Only the y is kept, since Squint closes on a horizontal line.
    outfit.eyeCat->add<Squint>(kCanvas.at(0, 866).y, 4.6f);
    outfit.eyeDog->add<Squint>(kCanvas.at(0, 864).y, 3.9f);

    const Doll doll =
        buildDoll(girl, {.height = kCanvas.height, .dirtyLook = true, .idle = kIdle, .names = {"GIRL", "zapah"}});
    const OutfitLayers& l = doll.layers;
    outfit.GIRL = l.girl;
    outfit.lips = l.lips;
    outfit.eye = l.eye;
    outfit.closeEye = l.closeEye;
    outfit.down = &takesOff(*l.down, "down");
    outfit.up = &takesOff(*l.up, "up");
    outfit.sviter = &takesOff(*l.sviter, "sviter");
    outfit.shoes = &takesOff(*l.shoes, "shoes");
    outfit.sumki = &takesOff(*l.sumki, "sumki");
    // The two hair layers do not go through takesOff, so they get no tag or CloseCloth here, yet
    // they are in garmentLayers below.
    outfit.hair_down = l.hair_down;
    outfit.hair_up = l.hair_up;
    // The earrings layer carries the same tag as ukras, so the tag alone does not tell the two
    // apart.
    outfit.ear = &takesOff(*l.ear, "ukras");
    outfit.ukras = &takesOff(*l.ukras, "ukras");
    outfit.access = &takesOff(*l.access, "access");
    dirtiness.dirty = doll.dirt.dirty;
    dirtiness.sleza1 = doll.dirt.sleza1;
    dirtiness.sleza2 = doll.dirt.sleza2;
    dirtiness.zapah = doll.dirt.smell;
    // This is the list enabledCollider walks. A touchable layer left out of it would keep its
    // touch while a panel is open.
    outfit.hub.garmentLayers = {outfit.pet,    outfit.down,      outfit.up,      outfit.sviter,
                                outfit.shoes,  outfit.sumki,     outfit.hair_down, outfit.hair_up,
                                outfit.ear,    outfit.ukras,     outfit.access};

    constexpr unsigned pink = 0xff9cc2, rose = 0xf25c8a, lemon = 0xffe27a, mint = 0x8fe3c4, sky = 0x8cc8ff,
                       lavender = 0xc6aaff, gold = 0xffc94d, cream = 0xfff3df;
    const Sparkle effects[] = {{"effectDressUp", {256, 440}, 0.55f, 18, pink, gold},
                               {"effectShortJubka", {256, 600}, 0.45f, 16, rose, lemon},
                               {"effectObuv", {256, 950}, 0.4f, 14, lemon, gold},
                               {"effectPlatya", {256, 580}, 0.9f, 30, lavender, pink},
                               {"effectHair", {256, 125}, 0.55f, 16, gold, cream},
                               {"effectJince", {256, 760}, 0.45f, 16, sky, mint},
                               {"effectPet", {430, 915}, 0.4f, 14, mint, lemon}};
    // Matched to the effects above by position alone. The loop runs over the length of effects, so
    // both lists must grow together and in the same order, or it would bind the wrong field or
    // read past the end.
    eng::GameObject** fields[] = {&outfit.effectDressUp, &outfit.effectShortJubka, &outfit.effectObuv,
                                  &outfit.effectPlatya,  &outfit.effectHair,       &outfit.effectJince,
                                  &outfit.effectPet};
    for (size_t i = 0; i < std::size(effects); ++i) *fields[i] = &sparkles(girl, effects[i]);

    // Her breath scales her every frame: her layers are scaled as one picture, not one by one.
    girl.add<eng::SpriteGroup>().sortingOrder = 2;
}

}  // namespace pirouelle
