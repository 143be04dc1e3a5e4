#pragma once
// Colour vision simulations on 8-bit sRGB pixels, worked in linear light.
#include <array>
#include <cstdint>

namespace colourvision {

using Matrix = std::array<std::array<double, 3>, 3>;

// Full deuteranopia (no green-sensitive cones), Machado, Oliveira and Fernandes 2009, severity 1.0.
inline constexpr Matrix kDeuteranopia{{{0.367322, 0.860646, -0.227968},
                                       {0.280085, 0.672501, 0.047413},
                                       {-0.011820, 0.042940, 0.968881}}};
// No colour at all: every channel the luminance (Rec. 709 weights).
inline constexpr Matrix kGreyscale{{{0.2126, 0.7152, 0.0722}, {0.2126, 0.7152, 0.0722}, {0.2126, 0.7152, 0.0722}}};

struct Rgb {
    std::uint8_t r, g, b;
};

Rgb simulate(const Matrix& m, Rgb in);

}  // namespace colourvision
