#include "platform/render/area_reduce.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace eng {

namespace {
// The source columns one output column covers, with the share of each.
struct Span {
    int first = 0;
    std::vector<float> weights;
};

std::vector<Span> spans(int from, int to) {
    std::vector<Span> out(static_cast<size_t>(to));
    const double step = double(from) / to;
    for (int i = 0; i < to; ++i) {
        const double a = i * step, b = std::min(double(from), (i + 1) * step);
        Span& s = out[size_t(i)];
        s.first = int(a);
        for (int k = s.first; k < b; ++k)
            s.weights.push_back(float((std::min(b, k + 1.0) - std::max(a, double(k))) / step));
    }
    return out;
}

// One source row averaged across into premultiplied channels (a, r*a, g*a, b*a), in 0..255 units.
void reduceRow(const uint32_t* row, const std::vector<Span>& columns, std::vector<float>& out) {
    for (size_t x = 0; x < columns.size(); ++x) {
        float a = 0, r = 0, g = 0, b = 0;
        const Span& s = columns[x];
        for (size_t k = 0; k < s.weights.size(); ++k) {
            const uint32_t p = row[size_t(s.first) + k];
            const float pa = float(p >> 24) * s.weights[k];
            a += pa;
            r += float((p >> 16) & 255) * pa;
            g += float((p >> 8) & 255) * pa;
            b += float(p & 255) * pa;
        }
        out[x * 4] = a, out[x * 4 + 1] = r, out[x * 4 + 2] = g, out[x * 4 + 3] = b;
    }
}

uint32_t byte(float v) { return uint32_t(std::lround(std::clamp(v, 0.0f, 255.0f))); }
}  // namespace

SurfacePtr areaReduced(const SDL_Surface& source, int w, int h) {
    if (source.format->format != SDL_PIXELFORMAT_ARGB8888 || w <= 0 || h <= 0 || w > source.w || h > source.h)
        return nullptr;
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!out) return nullptr;
    const std::vector<Span> columns = spans(source.w, w), rows = spans(source.h, h);
    std::vector<float> row(size_t(w) * 4), sum(size_t(w) * 4);
    for (int y = 0; y < h; ++y) {
        std::fill(sum.begin(), sum.end(), 0.0f);
        const Span& s = rows[size_t(y)];
        for (size_t k = 0; k < s.weights.size(); ++k) {
            const auto* src = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(source.pixels) +
                                                                (s.first + int(k)) * source.pitch);
            reduceRow(src, columns, row);
            for (size_t i = 0; i < sum.size(); ++i) sum[i] += row[i] * s.weights[k];
        }
        auto* dst = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) + y * out->pitch);
        for (int x = 0; x < w; ++x) {
            const float* p = &sum[size_t(x) * 4];
            const uint32_t a = byte(p[0]);
            // Clear stays clear black, which composing skips.
            dst[x] = a == 0 ? 0 : a << 24 | byte(p[1] / p[0]) << 16 | byte(p[2] / p[0]) << 8 | byte(p[3] / p[0]);
        }
    }
    return out;
}

SurfacePtr reducedToNeed(SurfacePtr raster, SDL_Point needed) {
    if (!raster || needed.x <= 0 || needed.y <= 0) return raster;
    const double share = std::max(double(needed.x) / raster->w, double(needed.y) / raster->h);
    if (share >= 0.97) return raster;
    const int w = std::clamp(int(std::lround(raster->w * share)), 1, raster->w);
    const int h = std::clamp(int(std::lround(raster->h * share)), 1, raster->h);
    SurfacePtr reduced = areaReduced(*raster, w, h);
    return reduced ? std::move(reduced) : std::move(raster);
}

}  // namespace eng
