#pragma once
// Pieces of the hub's layout; each binds what it builds to the controller's fields.
namespace eng {
class Engine;
class GameObject;
struct UiLayout;
}  // namespace eng

namespace pirouelle {
class ScriptMainScene;

void buildGirl(eng::Engine& e, ScriptMainScene& hub);
void buildSideButtons(eng::GameObject& canvas, ScriptMainScene& hub);
void buildPanels(eng::GameObject& canvas, ScriptMainScene& hub);

// What each panel's window holds, and the wardrobe along the bottom of the room; each theme owns its file.
void buildWardrobe(eng::GameObject& canvas, ScriptMainScene& hub);            // hub/layout/wardrobe.cpp
void buildShopContent(eng::GameObject& shopWindow, ScriptMainScene& hub);     // hub/layout/shop.cpp
void buildRewardWindowTake(eng::GameObject& rewardWindow, ScriptMainScene& hub);  // hub/layout/shop.cpp
void buildGameMenu(eng::GameObject& gameWindow, ScriptMainScene& hub);        // hub/layout/game_menu.cpp
void buildPresentContent(eng::GameObject& presentWindow, ScriptMainScene& hub);  // hub/layout/present.cpp
void buildSettingsContent(eng::GameObject& settingWindow, ScriptMainScene& hub); // hub/layout/settings.cpp
void buildLooksContent(eng::GameObject& looksWindow, ScriptMainScene& hub);       // hub/layout/looks.cpp

// A button's caption named after its language key: white with the plum outline, on one line.
eng::GameObject& buttonLabel(eng::GameObject& parent, const char* key, float size, const eng::UiLayout& at);
}  // namespace pirouelle
