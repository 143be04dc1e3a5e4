#pragma once
// Pieces of the hub's layout; each binds what it builds to the controller's fields.
namespace eng {
class Engine;
class GameObject;
}  // namespace eng

namespace pirouelle {
class ScriptMainScene;

void buildGirl(eng::Engine& e, ScriptMainScene& hub);
void buildSideButtons(eng::GameObject& canvas, ScriptMainScene& hub);
void buildPanels(eng::GameObject& canvas, ScriptMainScene& hub);
}  // namespace pirouelle
