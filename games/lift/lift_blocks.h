#pragma once
// The lift shaft's layout: hand-made blocks of floors, three lanes each (0 left, 1 middle, 2 right;
// 1 = wall, 0 = open), chained by lane so that every shaft has a way through; how many blocks a run
// has by the player's level; which open cells hold a coin or a crystal; the speed steps.
#include <array>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace pirouelle::lift {

using Row = std::array<int, 3>;

struct Block {
    Block() = default;
    // rows: the floors from the bottom up, e.g. "110 100 000" (walls in lanes 0 and 1, then in lane 0).
    Block(int begin, int end, const std::string& rows);
    int begin = 0;  // the lane the lift enters by; never read
    int end = 0;    // the lane it leaves by: the next block is one entered by this lane
    std::vector<Row> list;
};

// Every block of the shaft, named by entry lane, exit lane and a serial number.
struct LiftBlocks {
    LiftBlocks();
    Block _2_1_0, _1_1_0, _1_0_0, _1_2_0, _0_2_0, _0_1_0, _2_0_1, _2_2_1, _0_2_2, _2_0_0, _2_2_0, _0_0_0, _1_2_1,
        _2_1_1, _0_2_1, _1_0_1, _0_1_1, _1_0_2;
    Block start, end_0, end_1, end_2, end;

    // The random blocks entered by each lane (index = entry lane).
    std::array<std::vector<Block>, 3> byEntry() const;
    // The block that leads from a random block's exit lane into the final block's middle lane.
    const Block& transition(int exitLane) const;
};

// Random blocks of a run at player level 1 to 5.
inline constexpr std::array<int, 5> countStepLevel{8, 11, 14, 16, 18};

inline constexpr float kDelta = 1.2788f;   // height of one floor
inline constexpr float kStartY = -1.453f;  // a group's bottom floor inside the group
inline constexpr float kPosX = 1.2789f;    // lane spacing
inline constexpr float laneX(int lane) { return float(lane - 1) * kPosX; }

// Draws an integer in [from, to).

enum class CellPickup { None, Coin, Crystal };

// One open cell of the start block or a random block: the run's cell counter goes round a cycle of 21
// (twelve empty cells, seven with a pickup two times in three, two empty), and a pickup is a crystal
// one time in 34.
CellPickup pickupRule(int& countCoin, std::mt19937& r);

// The new speed when a recycle finds `countStage` blocks built, if this level steps up there.
std::optional<float> speedStep(int level, int countStage);

}  // namespace pirouelle::lift
