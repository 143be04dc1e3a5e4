#pragma once
// The perfume game's rules that need no scene: recipes by level, how the wanted ingredient and the
// decoys are drawn, the belt's speed table, where a finished perfume's bottle goes and its reward.
#include <array>
#include <random>
#include <vector>

namespace pirouelle::duhi {

inline constexpr int kIngredients = 10;  // pictures an ingredient can show
inline constexpr int kPerfumes = 3;      // perfumes of one run
inline constexpr int kBottlePlaces = 5;
inline constexpr float kFirstSpeed = 2.4f;  // belt speed of a run's first perfume

// Right ingredients a perfume needs, by level (rows) and perfume of the run.
inline constexpr std::array<std::array<int, kPerfumes>, 5> listCount{{
    {4, 5, 7}, {5, 6, 8}, {5, 7, 10}, {6, 8, 10}, {8, 10, 12}}};
inline constexpr std::array<int, 5> coinRewLevel{8, 10, 15, 20, 25};

// A draw in the half-open range [a, b).

// An ingredient index 0..9 other than `current`: a new wanted ingredient, or a decoy.
int drawOtherThan(std::mt19937& r, int current);
// After how many created ingredients the next wanted one comes: 2 to 5.
int drawCountRand(std::mt19937& r);

// One hold of the belt: a whole speed and how many whole seconds it lasts.
struct SpeedHold {
    float speed = 0;
    float seconds = 0;
};
SpeedHold drawBeltSpeed(std::mt19937& r, int level, int currentPerfume);

// The bottle place of a finished perfume; currentPerfume as it stands after the finish.
int bottlePlace(int currentPerfume, bool lastOfRun);

// A finished perfume pays one crystal for a draw of 9 in [1, 10), else the level's coins.
struct PerfumeReward {
    int coins = 0, crystals = 0;
};
PerfumeReward drawPerfumeReward(std::mt19937& r, int level);

}  // namespace pirouelle::duhi
