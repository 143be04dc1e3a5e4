// The girl: one sprite layer per part, all on the same canvas, stacked in the art guide's order, with the
// garments that can be taken off, the pet's moving parts, her idle blink and breath, and the sparkles
// that greet a new garment.
#include <cmath>

#include "core/fx/particle_presets.h"
#include "hub/close_cloth.h"
#include "hub/dirtiness.h"
#include "hub/layout/hub_layout.h"
#include "hub/outfit.h"
#include "platform/anim/particle_system.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/render/sprite_group.h"
#include "platform/render/sprite_renderer.h"

namespace pirouelle {

namespace {
// The doll's 512 x 1024 canvas drawn so that she stands in the room's lit arch with her feet on the rug.
constexpr eng::Vec2 kGirlSize{3.125f, 6.25f};
constexpr eng::Vec2 kGirlPosition{0.0f, 0.594f};
constexpr float kTwoPi = 2.0f * eng::kPi;

// A point of the doll's canvas (units, y down) in the girl's local space.
eng::Vec2 onCanvas(float x, float y) { return {(x / 512.0f - 0.5f) * kGirlSize.x, (0.5f - y / 1024.0f) * kGirlSize.y}; }

constexpr eng::Color hex(unsigned rgb) {
    return {float((rgb >> 16) & 0xff) / 255.0f, float((rgb >> 8) & 0xff) / 255.0f, float(rgb & 0xff) / 255.0f, 1.0f};
}

// Turns its object about a pivot of the parent's space, as a tail swings from where it grows.
class Wag : public eng::Component {
public:
    Wag(eng::Vec2 pivot, float degrees, float period) : pivot_(pivot), degrees_(degrees), period_(period) {}
    void awake() override { rest_ = object().localPosition(); }
    void update(float dt) override {
        time_ += dt;
        float angle = degrees_ * std::sin(kTwoPi * time_ / period_);
        float r = eng::degToRad(angle), c = std::cos(r), s = std::sin(r);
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
        time_ = std::fmod(time_ + dt, every_);
        float open = time_ < kShut ? 0.15f : 1.0f;
        object().transform.localScale.y = open;
        object().setLocalPosition(eng::Vec2{rest_.x, lineY_ + open * (rest_.y - lineY_)});
    }

private:
    static constexpr float kShut = 0.14f;
    float lineY_, every_;
    eng::Vec3 rest_{};
    float time_ = 0;
};

// The girl blinks every few seconds and breathes; the breath lifts her from the soles up.
class GirlIdle : public eng::Component {
public:
    GirlIdle(Outfit& outfit, float solesY) : outfit_(outfit), solesY_(solesY) {}
    void awake() override { rest_ = object().localPosition(); }
    void update(float dt) override {
        time_ += dt;
        breathe();
        blink(dt);
    }

private:
    static constexpr float kGaps[] = {3.2f, 4.4f, 2.7f, 5.1f, 3.8f};
    static constexpr float kShut = 0.13f;

    void breathe() {
        float s = 1.0f + 0.005f * std::sin(kTwoPi * time_ / 3.6f);
        float pivot = rest_.y + solesY_;
        object().transform.localScale.y = s;
        object().setLocalPosition(eng::Vec2{rest_.x, pivot - s * solesY_});
    }
    void blink(float dt) {
        untilBlink_ -= dt;
        bool shut = untilBlink_ <= 0;
        if (untilBlink_ <= -kShut) {
            gap_ = (gap_ + 1) % int(std::size(kGaps));
            untilBlink_ = kGaps[gap_];
            shut = false;
        }
        if (shut == shut_ || !outfit_.eye || !outfit_.closeEye) return;
        shut_ = shut;
        outfit_.eye->setActive(!shut);
        outfit_.closeEye->setActive(shut);
    }

    Outfit& outfit_;
    float solesY_;
    eng::Vec3 rest_{};
    float time_ = 0;
    float untilBlink_ = kGaps[0];
    int gap_ = 0;
    bool shut_ = false;
};

eng::GameObject& layer(eng::GameObject& girl, const char* name, const char* tag, int order) {
    auto& o = girl.createChild(name);
    if (*tag) o.setTag(tag);
    auto& s = o.add<eng::SpriteRenderer>();
    s.size = kGirlSize;
    s.sortingOrder = order;
    return o;
}

// A layer the player takes off by touching the garment on her.
eng::GameObject& garment(eng::GameObject& girl, const char* name, const char* tag, int order) {
    auto& o = layer(girl, name, tag, order);
    o.add<CloseCloth>();
    return o;
}

eng::GameObject& petPart(eng::GameObject& girl, const char* name, const char* tag, const char* sprite) {
    auto& part = layer(girl, name, tag, 1);
    part.get<eng::SpriteRenderer>()->setSprite(sprite);
    part.transform.localPosition.z = -0.1f;
    part.setActive(false);
    return part;
}

struct Sparkle {
    const char* name;
    eng::Vec2 at;  // canvas units
    float radius;  // world units the sparkles start within
    int count;
    unsigned from, to;  // palette colours
};

eng::GameObject& sparkles(eng::GameObject& girl, const Sparkle& s) {
    auto& o = girl.createChild(s.name);
    o.setLocalPosition(onCanvas(s.at.x, s.at.y));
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

// While she is dirty, tears run from both eyes and a stink rises from her: each streams while shown.
void effect(eng::GameObject& parent, const char* name, eng::Vec2 at, eng::ParticleDef def) {
    auto& o = parent.createChild(name);
    o.setLocalPosition(eng::Vec3{at.x, at.y, -1.5f});
    o.add<eng::ParticleSystem>(std::move(def));
}

void dirtyLook(eng::GameObject& girl, Dirtiness& dirtiness) {
    dirtiness.dirty = &layer(girl, "dirty", "", 3);
    dirtiness.dirty->get<eng::SpriteRenderer>()->setSprite("dirty/overlay");
    dirtiness.sleza1 = &layer(girl, "sleza1", "", 6);
    dirtiness.sleza1->get<eng::SpriteRenderer>()->setSprite("dirty/tears");
    effect(*dirtiness.sleza1, "tearDrip", onCanvas(222, 236), fx::tearDrip(7));
    dirtiness.sleza2 = &girl.createChild("sleza2");
    effect(*dirtiness.sleza2, "tearDrip", onCanvas(290, 236), fx::tearDrip(7));
    dirtiness.zapah = &layer(girl, "zapah", "", 16);
    dirtiness.zapah->get<eng::SpriteRenderer>()->setSprite("dirty/smell");
    effect(*dirtiness.zapah, "stinkCloud", onCanvas(256, 420), fx::stinkCloud(17));
    for (eng::GameObject* o : {dirtiness.dirty, dirtiness.sleza1, dirtiness.sleza2, dirtiness.zapah})
        o->setActive(false);
}

}  // namespace

void buildGirl(eng::Engine& e, Outfit& outfit, Dirtiness& dirtiness) {
    auto& girl = e.scenes().create("Girl");
    girl.setLocalPosition(kGirlPosition);
    outfit.pet = &garment(girl, "pet", "pet", 1);
    outfit.eyeCat = &petPart(girl, "eyeCat", "eyecat", "pet/cat_eye");
    outfit.hvostCat = &petPart(girl, "hvostCat", "hvostcat", "pet/cat_tail");
    outfit.eyeDog = &petPart(girl, "eyeDog", "eyedog", "pet/dog_eye");
    outfit.hvostDog = &petPart(girl, "hvostDog", "hvostdog", "pet/dog_tail");
    outfit.hvostCat->add<Wag>(onCanvas(458, 982), 7.0f, 1.6f);
    outfit.hvostDog->add<Wag>(onCanvas(457, 966), 12.0f, 0.7f);
    outfit.eyeCat->add<Squint>(onCanvas(0, 866).y, 4.6f);
    outfit.eyeDog->add<Squint>(onCanvas(0, 864).y, 3.9f);

    outfit.GIRL = &layer(girl, "GIRL", "", 2);
    outfit.lips = &layer(girl, "lips", "", 4);
    outfit.eye = &layer(girl, "eye", "", 5);
    outfit.closeEye = &layer(girl, "closeEye", "", 5);
    outfit.closeEye->setActive(false);
    outfit.down = &garment(girl, "down", "down", 7);
    outfit.up = &garment(girl, "up", "up", 8);
    outfit.sviter = &garment(girl, "sviter", "sviter", 9);
    outfit.shoes = &garment(girl, "shoes", "shoes", 10);
    outfit.sumki = &garment(girl, "sumki", "sumki", 11);
    outfit.hair_down = &layer(girl, "hair_down", "", 12);
    outfit.hair_up = &layer(girl, "hair_up", "", 12);
    outfit.ear = &garment(girl, "ear", "ukras", 13);
    outfit.ukras = &garment(girl, "ukras", "ukras", 14);
    outfit.access = &garment(girl, "access", "access", 15);
    dirtyLook(girl, dirtiness);
    outfit.hub.garmentLayers = {outfit.pet,       outfit.down,    outfit.up,  outfit.sviter, outfit.shoes, outfit.sumki,
                                outfit.hair_down, outfit.hair_up, outfit.ear, outfit.ukras,  outfit.access};

    constexpr unsigned pink = 0xff9cc2, rose = 0xf25c8a, lemon = 0xffe27a, mint = 0x8fe3c4, sky = 0x8cc8ff,
                       lavender = 0xc6aaff, gold = 0xffc94d, cream = 0xfff3df;
    const Sparkle effects[] = {{"effectDressUp", {256, 440}, 0.55f, 18, pink, gold},
                               {"effectShortJubka", {256, 600}, 0.45f, 16, rose, lemon},
                               {"effectObuv", {256, 950}, 0.4f, 14, lemon, gold},
                               {"effectPlatya", {256, 580}, 0.9f, 30, lavender, pink},
                               {"effectHair", {256, 125}, 0.55f, 16, gold, cream},
                               {"effectJince", {256, 760}, 0.45f, 16, sky, mint},
                               {"effectPet", {430, 915}, 0.4f, 14, mint, lemon}};
    eng::GameObject** fields[] = {&outfit.effectDressUp, &outfit.effectShortJubka, &outfit.effectObuv,
                                  &outfit.effectPlatya,  &outfit.effectHair,       &outfit.effectJince,
                                  &outfit.effectPet};
    for (size_t i = 0; i < std::size(effects); ++i) *fields[i] = &sparkles(girl, effects[i]);

    // Breath scales her about the soles, so her feet stay on the rug. It changes every frame: her layers
    // are scaled as one picture, not one by one.
    girl.add<GirlIdle>(outfit, onCanvas(0, 985).y);
    girl.add<eng::SpriteGroup>().sortingOrder = 2;
}

}  // namespace pirouelle
