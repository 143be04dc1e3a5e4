#pragma once
// The heads-up display every scene shows along the top: level badge, coins, crystals, experience bar.
namespace eng {
class GameObject;
}
namespace pirouelle {
class Progression;
void buildHud(eng::GameObject& canvas, Progression& progress);
}  // namespace pirouelle
