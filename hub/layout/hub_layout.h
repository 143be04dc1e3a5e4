#pragma once
// Pieces of the hub's layout; each binds what it builds to the controller's fields.
#include <functional>

namespace eng {
class Engine;
class GameObject;
struct UiLayout;
}  // namespace eng

namespace pirouelle {
class AnimationEvents;
class ScriptMainScene;

// The operations the hub's clips name in their animation events.
void fillAnimationEvents(AnimationEvents& events, ScriptMainScene& hub);  // hub/animation_events.cpp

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

// A Yes or No question over a whole panel, hidden until it is asked (hub/layout/settings.cpp).
struct QuestionNames {
    const char *panel, *backdrop, *window, *question;  // the question is named after its language key
};
struct QuestionButton {
    const char *name, *sprite, *op;
    std::function<void()> onClick;  // after the click sound
};
eng::GameObject& questionDialog(eng::GameObject& panel, const QuestionNames& names, const QuestionButton& yes,
                                const QuestionButton& no, ScriptMainScene& hub);

// A button's caption named after its language key: white with the plum outline, on one line.
eng::GameObject& buttonLabel(eng::GameObject& parent, const char* key, float size, const eng::UiLayout& at);
}  // namespace pirouelle
