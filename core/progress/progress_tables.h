#pragma once
// The balance of the player's progress: level targets, level-up gifts and purchase experience.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace pirouelle {

struct ProgressTables {
    static constexpr int kMinLevel = 1;
    static constexpr int kMaxLevel = 5;
    // Experience that ends levels 1..5.
    static constexpr std::array<int, 5> expListLevel{50, 200, 500, 800, 1000};
    // Gifts on reaching levels 2..5.
    static constexpr std::array<int, 4> coinForLevel{30, 80, 150, 250};
    static constexpr std::array<int, 4> crystallForLevel{1, 2, 4, 6};
    // Hub purchases at levels 1..5, by the currency that paid.
    static constexpr std::array<int, 5> getExpCoinBuy{5, 8, 12, 14, 17};
    static constexpr std::array<int, 5> getExpCrystallBuy{7, 12, 15, 18, 20};

    // Every total (coins, crystals, experience) and every award stays within 0..kMaxTotal: a tampered or
    // huge stored value never wraps, and the HUD always has room for the number.
    static constexpr int kMaxTotal = 999'999'999;
    static constexpr int holdTotal(int64_t value) { return int(std::clamp<int64_t>(value, 0, kMaxTotal)); }
    static constexpr int addToTotal(int total, int64_t amount) {
        return holdTotal(int64_t(holdTotal(total)) + std::clamp<int64_t>(amount, -kMaxTotal, kMaxTotal));
    }

    // Any stored or hand-set level, held inside the tables.
    static constexpr int clampLevel(int level) { return std::clamp(level, kMinLevel, kMaxLevel); }
    static constexpr std::size_t levelIndex(int level) { return std::size_t(clampLevel(level) - 1); }
    // Index of the gift paid on reaching `newLevel` (a level-up always reaches at least level 2).
    static constexpr std::size_t giftIndex(int newLevel) {
        return std::size_t(std::clamp(newLevel, kMinLevel + 1, kMaxLevel) - 2);
    }
    static constexpr int target(int level) { return expListLevel[levelIndex(level)]; }
};

}  // namespace pirouelle
