// colourvision IN.png OUT_PREFIX: writes OUT_PREFIX-greyscale.png and OUT_PREFIX-deuteranopia.png, the
// picture as a player who sees no colour, and one without green-sensitive cones, would see it.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <memory>
#include <string>

#include "tools/colourvision/simulate.h"

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Returns a null surface if either loading or conversion fails; the surface first loaded is freed
// on return.
Surface loadRgba(const char* file) {
    Surface loaded(IMG_Load(file), SDL_FreeSurface);
    if (!loaded) return {nullptr, SDL_FreeSurface};
    return {SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface};
}

bool writeSimulated(const SDL_Surface& in, const colourvision::Matrix& m, const std::string& file) {
    // The conversion makes a new surface, so the input stays unchanged for the next simulation.
    Surface out(SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(&in), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!out) return false;
    for (int y = 0; y < out->h; ++y) {
        // Rows are pitch bytes apart, which may be more than four times the width.
        auto* row = static_cast<Uint8*>(out->pixels) + y * out->pitch;
        for (int x = 0; x < out->w; ++x) {
            // RGBA32 means red, green, blue, alpha in byte order on any platform. The fourth byte
            // is left as it is, so transparency is kept.
            Uint8* p = row + x * 4;
            const colourvision::Rgb s = colourvision::simulate(m, {p[0], p[1], p[2]});
            p[0] = s.r;
            p[1] = s.g;
            p[2] = s.b;
        }
    }
    return IMG_SavePNG(out.get(), file.c_str()) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: colourvision IN.png OUT_PREFIX\n");
        return 2;
    }
    Surface in = loadRgba(argv[1]);
    if (!in) {
        std::fprintf(stderr, "colourvision: cannot read %s: %s\n", argv[1], IMG_GetError());
        return 1;
    }
    const std::string prefix = argv[2];
    // If the greyscale picture fails, the second is not attempted; if only the second fails, the
    // first file remains. Either way the exit code is 1, while wrong usage gives 2.
    const bool ok = writeSimulated(*in, colourvision::kGreyscale, prefix + "-greyscale.png") &&
                    writeSimulated(*in, colourvision::kDeuteranopia, prefix + "-deuteranopia.png");
    if (!ok) std::fprintf(stderr, "colourvision: cannot write %s-*.png: %s\n", prefix.c_str(), IMG_GetError());
    return ok ? 0 : 1;
}
