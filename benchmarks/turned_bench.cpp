// A large soft picture drawn turned on the software renderer at 1080 x 1920: from its pixels, and as
// SDL's textured triangles.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cmath>

#include "platform/render/surface_ptr.h"
#include "platform/render/turned_copy.h"
#include "platform/render/turned_paint.h"

namespace {

struct SoftwareTarget {
    eng::SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888)};
    // Draws into the surface's pixels, so the surface must be declared first and outlive it: the
    // destructor's body ends the renderer before the members are freed.
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface.get());
    ~SoftwareTarget() { SDL_DestroyRenderer(renderer); }
};

// Rays fading out from the middle, half see-through.
eng::SurfacePtr rays(int size) {
    eng::SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888));
    auto* px = static_cast<uint32_t*>(s->pixels);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // r is 0 in the middle, 1 at the middle of a side and about 1.41 in the corners.
            const double dx = x - size / 2.0, dy = y - size / 2.0, r = std::hypot(dx, dy) / (size / 2.0);
            // Adding 4 pi keeps the angle positive for fmod. A period of pi / 8, half of it lit,
            // gives 16 rays.
            const bool ray = std::fmod(std::atan2(dy, dx) + 4 * M_PI, M_PI / 8) < M_PI / 16;
            // Alpha falls from 160 to 80 halfway out. The r < 1 test also keeps a negative number
            // from the unsigned cast.
            const auto a = uint32_t(ray && r < 1 ? 160 * (1 - r) : 0);
            px[y * size + x] = a << 24 | 0xFFE8A0u;
        }
    return s;
}

// The same size as the picture, so both benchmarks turn it without scaling.
constexpr SDL_FRect kDst{40, 60, 1000, 1000};

void TurnedFromPixels(benchmark::State& state) {
    SoftwareTarget target;
    eng::SurfacePtr picture = rays(1000);
    eng::TurnedPainter painter;
    double angle = 0;
    for (auto _ : state) {
        painter.paint(target.renderer, *picture, {0, 0, 1000, 1000}, kDst, angle += 1, nullptr, SDL_FLIP_NONE,
                      {255, 255, 255, 255});
    }
}
BENCHMARK(TurnedFromPixels)->Unit(benchmark::kMillisecond);

void TurnedTriangles(benchmark::State& state) {
    SoftwareTarget target;
    eng::SurfacePtr picture = rays(1000);
    // Made once before the loop, so the upload is not in the measured time.
    SDL_Texture* texture = SDL_CreateTextureFromSurface(target.renderer, picture.get());
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    double angle = 0;
    for (auto _ : state) eng::copyTurned(target.renderer, texture, nullptr, kDst, angle += 1, nullptr);
    // Must come before target goes, as destroying a renderer frees its textures too.
    SDL_DestroyTexture(texture);
}
BENCHMARK(TurnedTriangles)->Unit(benchmark::kMillisecond);

}  // namespace
