#pragma once
// Memory budgets set for the full design screen, for a window drawing at `scale` output pixels per
// design pixel: pictures and texts there take the pixels' share of the bytes (never more than at full
// size, and at least 1 MB).
#include <algorithm>
#include <cstddef>

namespace eng {

inline size_t scaledBudget(size_t designBudget, float scale) {
    const double share = std::clamp(double(scale) * double(scale), 0.0, 1.0);
    return std::max(size_t(1) << 20, size_t(double(designBudget) * share));
}

}  // namespace eng
