#include "frame/doll/dirty_look.h"

#include "platform/anim/particle_system.h"
#include "platform/render/sprite_renderer.h"

namespace pirouelle {

namespace {
constexpr eng::Color kStink{0.55f, 0.78f, 0.25f, 0.45f};

eng::GameObject& overlay(eng::GameObject& doll, const char* name, const char* sprite, eng::Vec2 size, int order) {
    auto& o = doll.createChild(name);
    auto& s = o.add<eng::SpriteRenderer>(sprite);
    s.size = size;
    s.sortingOrder = order;
    return o;
}

eng::ParticleSystem& stream(eng::GameObject& parent, const char* name, eng::Vec2 at, int order) {
    auto& o = parent.createChild(name);
    o.setLocalPosition(eng::Vec3{at.x, at.y, -1.5f});
    auto& p = o.add<eng::ParticleSystem>();
    p.playOnAwake = true;
    p.looping = true;
    p.duration = 1;
    p.colorAtEnd = {1, 1, 1, 0};
    p.sortingOrder = order;
    return p;
}

void tearDrip(eng::GameObject& parent, eng::Vec2 eye, int order) {
    auto& p = stream(parent, "tearDrip", eye, order);
    p.rateOverTime = 1.6f;
    p.sprite = "scene/shower/drop";
    p.startLifetime = {0.6f, 0.9f};
    p.startSpeed = {0.05f, 0.2f};
    p.startSize = {0.07f, 0.1f};
    p.direction = 270;
    p.coneAngle = 10;
    p.gravity = {0, -3};
    p.colorAtEnd = {1, 1, 1, 0.2f};
}

void stinkCloud(eng::GameObject& parent, eng::Vec2 at, int order) {
    auto& p = stream(parent, "stinkCloud", at, order);
    p.rateOverTime = 5;
    p.startLifetime = {1.6f, 2.2f};
    p.startSpeed = {0.15f, 0.4f};
    p.startSize = {0.25f, 0.45f};
    p.startColor = kStink;
    p.direction = 90;
    p.coneAngle = 45;
    p.shapeRadius = 1.1f;
    p.sizeAtEnd = 1.8f;
}
}  // namespace

DirtyLook buildDirtyLook(eng::GameObject& doll, const DollCanvas& canvas, int sortingOrder, const char* smellName) {
    using namespace doll_order;
    DirtyLook look;
    look.dirty = &overlay(doll, "dirty", "dirty/overlay", canvas.size(), sortingOrder + kDirt);
    look.sleza1 = &overlay(doll, "sleza1", "dirty/tears", canvas.size(), sortingOrder + kTears);
    tearDrip(*look.sleza1, canvas.at(222, 236), sortingOrder + kTearDrip);
    look.sleza2 = &doll.createChild("sleza2");
    tearDrip(*look.sleza2, canvas.at(290, 236), sortingOrder + kTearDrip);
    look.smell = &overlay(doll, smellName, "dirty/smell", canvas.size(), sortingOrder + kSmell);
    stinkCloud(*look.smell, canvas.at(256, 420), sortingOrder + kStinkCloud);
    for (eng::GameObject* o : {look.dirty, look.sleza1, look.sleza2, look.smell}) o->setActive(false);
    return look;
}

}  // namespace pirouelle
