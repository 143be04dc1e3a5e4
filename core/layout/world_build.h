#pragma once
// Short builders for the play scenes' world, beside ui_build.h for the interface: a picture sized in
// world units and drawn in its sorting order among the world's pictures.
#include <string>

#include "platform/core/math.h"
#include "platform/core/object.h"

namespace eng {
class Engine;
class SpriteRenderer;
}  // namespace eng

namespace pirouelle {

// The picture on an object that is already there (a template's root or one of its children).
eng::SpriteRenderer& worldSprite(eng::GameObject& o, const std::string& path, eng::Vec2 size, int order);
// A new object at `at` (in its parent's space, or the world's) carrying the picture.
eng::GameObject& worldSprite(eng::Engine& e, const std::string& name, const std::string& path, eng::Vec3 at,
                             eng::Vec2 size, int order, eng::GameObject* parent = nullptr);

}  // namespace pirouelle
