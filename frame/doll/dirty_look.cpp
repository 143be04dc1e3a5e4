/*
 * Builds the dirt, tears and smell as children of the doll and hands back pointers for the scene
 * to switch. The pictures cover the whole canvas and need no offset; only the particle effects are
 * placed by canvas point. Each effect hangs under the object it belongs to, so hiding that object
 * hides the effect with it.
 */
#include "frame/doll/dirty_look.h"

#include <utility>

#include "core/fx/particle_presets.h"
#include "platform/anim/particle_system.h"
#include "platform/render/sprite_renderer.h"

namespace pirouelle {

namespace {

eng::GameObject& overlay(eng::GameObject& doll, const char* name, const char* sprite, eng::Vec2 size, int order) {
    auto& o = doll.createChild(name);
    auto& s = o.add<eng::SpriteRenderer>(sprite);
    s.size = size;
    s.sortingOrder = order;
    return o;
}

void effect(eng::GameObject& parent, const char* name, eng::Vec2 at, eng::ParticleDef def) {
    auto& o = parent.createChild(name);
    o.setLocalPosition(eng::Vec3{at.x, at.y, -1.5f});
    o.add<eng::ParticleSystem>(std::move(def));
}
}  // namespace

DirtyLook buildDirtyLook(eng::GameObject& doll, const DollCanvas& canvas, int sortingOrder, const char* smellName) {
    using namespace doll_order;
    DirtyLook look;
    look.dirty = &overlay(doll, "dirty", "dirty/overlay", canvas.size(), sortingOrder + kDirt);
    look.sleza1 = &overlay(doll, "sleza1", "dirty/tears", canvas.size(), sortingOrder + kTears);
    // At a canvas height of 6.25 the point (222, 236) becomes about (-0.21, 1.68) in the doll's
    // space.
    effect(*look.sleza1, "tearDrip", canvas.at(222, 236), fx::tearDrip(sortingOrder + kTearDrip));
    // A bare holder for the second drip: the tears picture is on sleza1, so sleza2 shown alone
    // gives a drip without it.
    look.sleza2 = &doll.createChild("sleza2");
    effect(*look.sleza2, "tearDrip", canvas.at(290, 236), fx::tearDrip(sortingOrder + kTearDrip));
    look.smell = &overlay(doll, smellName, "dirty/smell", canvas.size(), sortingOrder + kSmell);
    effect(*look.smell, "stinkCloud", canvas.at(256, 420), fx::stinkCloud(sortingOrder + kStinkCloud));
    for (eng::GameObject* o : {look.dirty, look.sleza1, look.sleza2, look.smell}) o->setActive(false);
    return look;
}

}  // namespace pirouelle
