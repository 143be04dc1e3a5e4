#pragma once
// Pieces of the hub's layout; each binds what it builds to its theme's fields.
#include <functional>

namespace eng {
class Engine;
class GameObject;
struct UiLayout;
}  // namespace eng

namespace pirouelle {
class AnimationEvents;
class ScriptMainScene;
struct HubCommon;
struct Outfit;
struct Dirtiness;
struct Wardrobe;
struct Shop;
struct GameMenu;
struct DailyPresent;
struct Settings;
struct Looks;

// The operations the hub's clips name in their animation events.
void fillAnimationEvents(AnimationEvents& events, ScriptMainScene& hub);  // hub/animation_events.cpp

// The girl's layers with their sparkles, and the dirty look over her.
void buildGirl(eng::Engine& e, Outfit& outfit, Dirtiness& dirtiness);
// The room's side buttons open every theme's panel; the panels hold every theme's window.
void buildSideButtons(eng::GameObject& canvas, ScriptMainScene& hub);
void buildPanels(eng::GameObject& canvas, ScriptMainScene& hub);

// What each panel's window holds, and the wardrobe along the bottom of the room; each theme owns its file.
void buildWardrobe(eng::GameObject& canvas, Wardrobe& wardrobe);                 // hub/layout/wardrobe.cpp
void buildShopContent(eng::GameObject& shopWindow, Shop& shop);                  // hub/layout/shop.cpp
// The product window over the room, and the payments' effects object it returns (hub/layout/shop.cpp).
eng::GameObject& buildProductWindow(eng::Engine& e, Wardrobe& wardrobe);
void buildExchangePayout(eng::GameObject& payments, Shop& shop);                 // hub/layout/shop.cpp
void buildRewardWindowTake(eng::GameObject& rewardWindow, Shop& shop);           // hub/layout/shop.cpp
void buildGameMenu(eng::GameObject& gameWindow, GameMenu& menu);                 // hub/layout/game_menu.cpp
void buildPresentContent(eng::GameObject& presentWindow, DailyPresent& present);  // hub/layout/present.cpp
void buildSettingsContent(eng::GameObject& settingWindow, Settings& settings);   // hub/layout/settings.cpp
void buildLooksContent(eng::GameObject& looksWindow, Looks& looks);              // hub/layout/looks.cpp

// A Yes or No question over a whole panel, hidden until it is asked (hub/layout/settings.cpp).
struct QuestionNames {
    const char *panel, *backdrop, *window, *question;  // the question is named after its language key
};
struct QuestionButton {
    const char *name, *sprite, *op;
    std::function<void()> onClick;  // after the click sound
};
eng::GameObject& questionDialog(eng::GameObject& panel, const QuestionNames& names, const QuestionButton& yes,
                                const QuestionButton& no, HubCommon& hub);

// A button's caption named after its language key: white with the plum outline, on one line.
eng::GameObject& buttonLabel(eng::GameObject& parent, const char* key, float size, const eng::UiLayout& at);
}  // namespace pirouelle
