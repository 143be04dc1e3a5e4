/*
 * Supplies the shaft's building blocks and the rules for filling and speeding it. Each block's
 * digit string is parsed into rows when LiftBlocks is constructed; byEntry then hands out copies
 * grouped by entry lane, and transition picks the link to the final block from an exit lane. The
 * pickup rule keeps its state in the caller's counter and generator, and the speed lookup keeps
 * none, so progress through a run lives with the caller.
 */
#include "games/lift/lift_blocks.h"

#include <sstream>
#include <utility>

#include "core/progress/progress_tables.h"
#include "platform/core/random.h"

namespace pirouelle::lift {

// Each word in rows must have at least three digits, one for each lane.
Block::Block(int b, int e, const std::string& rows) : begin(b), end(e) {
    std::istringstream in(rows);
    std::string row;
    while (in >> row) list.push_back(Row{row[0] - '0', row[1] - '0', row[2] - '0'});
}

// A random block must be open at its entry lane in the first row and at its exit lane in the last,
// or the chained shaft would meet a wall: _2_1_0 goes from 110 to 101.
LiftBlocks::LiftBlocks()
    : _2_1_0(2, 1, "110 100 000 001 011 001 001 101"),
      _1_1_0(1, 1, "101 000 000 010 010 000 000 101"),
      _1_0_0(1, 0, "101 101 000 000 011 011 011 011"),
      _1_2_0(1, 2, "101 001 001 011 001 000 100 110"),
      _0_2_0(0, 2, "011 001 000 100 110 110 110 110"),
      _0_1_0(0, 1, "011 001 001 100 100 110 100 100"),
      _2_0_1(2, 0, "110 110 100 000 001 011 011 011"),
      _2_2_1(2, 2, "110 110 100 100 101 100 100 110"),
      _0_2_2(0, 2, "011 011 001 001 100 100 110 110"),
      _2_0_0(2, 0, "110 100 100 101 001 001"),
      _2_2_0(2, 2, "110 100 100 101 100 100"),
      _0_0_0(0, 0, "011 001 001 101 001 001"),
      _1_2_1(1, 2, "101 100 100 110 100 100"),
      _2_1_1(2, 1, "110 110 100 100 101 101"),
      _0_2_1(0, 2, "011 001 000 100 110 110"),
      _1_0_1(1, 0, "101 101 101 101 001 001"),
      _0_1_1(0, 1, "011 001 001 101 101 101"),
      _1_0_2(1, 0, "101 101 101 001 001 011"),
      start(1, 1, "101 101 101"),
      end_0(0, 1, "011 011 001 001"),
      end_1(0, 1, "101 101 101 101"),
      end_2(0, 1, "110 110 100 100"),
      end(0, 1, "101 101 111 111 111 111 111 111") {}

std::array<std::vector<Block>, 3> LiftBlocks::byEntry() const {
    return {std::vector<Block>{_0_2_0, _0_1_0, _0_2_2, _0_0_0, _0_2_1, _0_1_1},
            std::vector<Block>{_1_1_0, _1_0_0, _1_2_0, _1_2_1, _1_0_1, _1_0_2},
            std::vector<Block>{_2_1_0, _2_0_1, _2_2_1, _2_0_0, _2_2_0, _2_1_1}};
}

const Block& LiftBlocks::transition(int exitLane) const {
    return exitLane == 0 ? end_0 : exitLane == 2 ? end_2 : end_1;
}

CellPickup pickupRule(int& countCoin, std::mt19937& r) {
    const int n = ++countCoin;
    if (n >= 21) {
        countCoin = 0;
        return CellPickup::None;
    }
    // Counts 13 to 19 may hold something; the draw gives 1 to 3, so one in three of those cells
    // stays empty.
    if (n <= 12 || n == 20) return CellPickup::None;
    if (eng::draw(r, 1, 4) == 3) return CellPickup::None;
    return eng::draw(r, 1, 35) == 8 ? CellPickup::Crystal : CellPickup::Coin;
}

std::optional<float> speedStep(int level, int countStage) {
    using Step = std::pair<int, float>;
    static const std::array<std::vector<Step>, 5> table{{
        {{5, 2.8f}},
        {{5, 2.8f}, {9, 3.1f}},
        {{8, 3.1f}, {12, 3.3f}},
        {{5, 2.8f}, {8, 3.1f}, {12, 3.3f}, {14, 3.7f}},
        {{5, 2.8f}, {8, 3.1f}, {12, 3.3f}, {15, 3.5f}, {18, 4.0f}},
    }};
    // The count must match exactly: in the first row 5 gives 2.8, while 6 gives nothing and the
    // caller keeps its speed.
    for (const Step& s : table[ProgressTables::levelIndex(level)])
        if (s.first == countStage) return s.second;
    return std::nullopt;
}

}  // namespace pirouelle::lift
