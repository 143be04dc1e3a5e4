/*
 * Shrinks ARGB8888 pictures by area averaging in one pass over the source rows. spans() works out
 * in advance which source pixels each output pixel covers, across and down. Each source row is
 * averaged across into premultiplied floats, added by weight to the output rows it reaches, and
 * written out as straight alpha once a row is complete. Only the sums of unfinished rows are kept,
 * so the source can arrive a row at a time. reducedSize() decides whether shrinking is worthwhile,
 * and reducedToNeed() applies it.
 */
#include "platform/render/area_reduce.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace eng {

namespace {
// The source columns one output column covers, with the share of each.
struct Span {
    // Serves rows as well as columns. `weights[k]` belongs to source index `first + k`, and the
    // weights add up to about 1.
    int first = 0;
    std::vector<float> weights;
};

// From 5 to 2 the step is 2.5: output 0 starts at 0 with weights 0.4, 0.4, 0.2, and output 1
// starts at 2 with 0.2, 0.4, 0.4. Source pixel 2 is shared between them.
std::vector<Span> spans(int from, int to) {
    std::vector<Span> out(static_cast<size_t>(to));
    const double step = double(from) / to;
    for (int i = 0; i < to; ++i) {
        // The cap keeps rounding from carrying the last span past the end of the source.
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
            // Weighting colour by alpha keeps the colour of clear pixels out of the mean: opaque
            // red beside clear white stays pure red at half alpha.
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

void writeRow(const std::vector<float>& sum, uint32_t* dst) {
    for (size_t x = 0; x < sum.size() / 4; ++x) {
        const float* p = &sum[x * 4];
        // The colour sums carry alpha, so they are divided by it below. An alpha sum under 0.5
        // rounds to 0 and skips that division.
        const uint32_t a = byte(p[0]);
        // Clear stays clear black, which composing skips.
        dst[x] = a == 0 ? 0 : a << 24 | byte(p[1] / p[0]) << 16 | byte(p[2] / p[0]) << 8 | byte(p[3] / p[0]);
    }
}
}  // namespace

SurfacePtr areaReduced(int sourceW, int sourceH, const RowSource& nextRow, int w, int h) {
    if (w <= 0 || h <= 0 || w > sourceW || h > sourceH) return nullptr;
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!out) return nullptr;
    const std::vector<Span> columns = spans(sourceW, w), rows = spans(sourceH, h);
    std::vector<float> row(size_t(w) * 4);
    // Each source row adds to the few output rows it reaches, which finish in order: one sum for each.
    const auto lastOf = [&](int o) { return rows[size_t(o)].first + int(rows[size_t(o)].weights.size()) - 1; };
    // The most output rows that can be unfinished at once. From 5 rows to 2, both outputs need
    // source row 2, so two sums are kept; from 4 to 2 nothing overlaps and one is enough.
    size_t reach = 1;
    for (int o = 0, from = 0; o < h; ++o) {
        while (lastOf(from) < rows[size_t(o)].first) ++from;
        reach = std::max(reach, size_t(o - from + 1));
    }
    std::vector<std::vector<float>> sums(reach, std::vector<float>(row.size()));
    int done = 0;  // output rows written
    for (int y = 0; y < sourceH && done < h; ++y) {
        const uint32_t* src = nextRow();
        if (!src) return nullptr;
        // The row is used up before the next call, so a source may reuse one buffer for all its
        // rows.
        reduceRow(src, columns, row);
        for (int o = done; o < h && rows[size_t(o)].first <= y; ++o) {
            const Span& s = rows[size_t(o)];
            if (y > lastOf(o)) continue;
            // Sums are reused in rotation. Rows open together are less than `reach` apart, so they
            // never share one.
            std::vector<float>& sum = sums[size_t(o) % reach];
            const float weight = s.weights[size_t(y - s.first)];
            for (size_t i = 0; i < sum.size(); ++i) sum[i] += row[i] * weight;
        }
        for (; done < h && lastOf(done) <= y; ++done) {
            std::vector<float>& sum = sums[size_t(done) % reach];
            // The pitch is in bytes and can exceed the width, so the row address is worked out in
            // bytes.
            writeRow(sum, reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) + done * out->pitch));
            // Output row `done + reach` takes over this sum and must start from zero.
            std::fill(sum.begin(), sum.end(), 0.0f);
        }
    }
    return done == h ? std::move(out) : nullptr;
}

SurfacePtr areaReduced(const SDL_Surface& source, int w, int h) {
    // The channel shifts in reduceRow() hold for this format only.
    if (source.format->format != SDL_PIXELFORMAT_ARGB8888) return nullptr;
    int y = 0;
    return areaReduced(source.w, source.h, [&] {
        return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(source.pixels) + y++ * source.pitch);
    }, w, h);
}

std::optional<SDL_Point> reducedSize(SDL_Point raster, SDL_Point needed) {
    if (raster.x <= 0 || raster.y <= 0 || needed.x <= 0 || needed.y <= 0) return std::nullopt;
    // The larger ratio keeps both sides big enough: a 1000 x 500 raster needed at 200 x 200 has
    // ratios 0.2 and 0.4, and becomes 400 x 200.
    const double share = std::max(double(needed.x) / raster.x, double(needed.y) / raster.y);
    if (share >= 0.97) return std::nullopt;
    return SDL_Point{std::clamp(int(std::lround(raster.x * share)), 1, raster.x),
                     std::clamp(int(std::lround(raster.y * share)), 1, raster.y)};
}

SurfacePtr reducedToNeed(SurfacePtr raster, SDL_Point needed) {
    if (!raster) return raster;
    const auto size = reducedSize({raster->w, raster->h}, needed);
    if (!size) return raster;
    SurfacePtr reduced = areaReduced(*raster, size->x, size->y);
    // If shrinking fails, as for another pixel format, the caller gets the original raster back.
    return reduced ? std::move(reduced) : std::move(raster);
}

}  // namespace eng
