/*
 * Puts sized, ordered pictures into the world, either on an object the caller already has or on a
 * new one.
 */
#include "core/layout/world_build.h"

#include "platform/engine/engine.h"
#include "platform/core/scene.h"
#include "platform/render/sprite_renderer.h"

namespace pirouelle {

eng::SpriteRenderer& worldSprite(eng::GameObject& o, const std::string& path, eng::Vec2 size, int order) {
    auto& s = o.add<eng::SpriteRenderer>(path);
    s.size = size;
    s.sortingOrder = order;
    return s;
}

eng::GameObject& worldSprite(eng::Engine& e, const std::string& name, const std::string& path, eng::Vec3 at,
                             eng::Vec2 size, int order, eng::GameObject* parent) {
    // The object is created and placed first, then the other overload adds the picture; callers
    // get the object, not its renderer.
    auto& o = e.scenes().create(name, parent);
    o.setLocalPosition(at);
    worldSprite(o, path, size, order);
    return o;
}

}  // namespace pirouelle
