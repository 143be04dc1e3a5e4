/*
 * Decodes an sRGB pixel to linear light through a lookup table, multiplies it by a 3x3 matrix and
 * encodes the three sums back to 8 bits.
 */
#include "tools/colourvision/simulate.h"

#include <algorithm>
#include <cmath>

namespace colourvision {

namespace {
double toLinear(std::uint8_t v) {
    const double c = v / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

std::uint8_t toSrgb(double c) {
    // A matrix row can leave 0..1: pure blue under kDeuteranopia gives red -0.228, which would end
    // up as an unrelated byte without the clamp.
    c = std::clamp(c, 0.0, 1.0);
    const double v = c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
    return std::uint8_t(std::lround(v * 255));
}

// The 256 decodings, made once.
const std::array<double, 256>& linearTable() {
    static const std::array<double, 256> t = [] {
        std::array<double, 256> a{};
        for (int i = 0; i < 256; ++i) a[size_t(i)] = toLinear(std::uint8_t(i));
        return a;
    }();
    return t;
}
}  // namespace

Rgb simulate(const Matrix& m, Rgb in) {
    const auto& lin = linearTable();
    const double c[3] = {lin[in.r], lin[in.g], lin[in.b]};
    std::uint8_t out[3];
    for (int row = 0; row < 3; ++row)
        out[row] = toSrgb(m[size_t(row)][0] * c[0] + m[size_t(row)][1] * c[1] + m[size_t(row)][2] * c[2]);
    return {out[0], out[1], out[2]};
}

}  // namespace colourvision
