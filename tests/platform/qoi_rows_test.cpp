// Pictures read a row at a time: exactly what was written, and made smaller on the way exactly as a
// whole picture is, which is the coverage-weighted mean of what each new pixel covers.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>

#include "platform/render/area_reduce.h"
#include "platform/render/qoi_file.h"

namespace {

namespace fs = std::filesystem;

Uint32& at(SDL_Surface& s, int x, int y) { return static_cast<Uint32*>(s.pixels)[y * (s.pitch / 4) + x]; }

// Flat areas, gentle and steep gradients, repeats of earlier colours and changing alpha: every kind of
// step the format stores.
eng::SurfacePtr cartoon(int w, int h, unsigned seed) {
    eng::SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    std::mt19937 random(seed);
    const Uint32 palette[] = {0xffff88cc, 0x00000000, 0x80402010, 0xff3366cc, 0xfffefefe};
    Uint32 last = 0xff000000;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            switch (random() % 6) {
            case 0: break;                                   // a run
            case 1: last += 0x00010101; break;               // a small difference
            case 2: last += 0x00081008; break;               // a larger one in green
            case 3: last = palette[random() % 5]; break;     // a colour seen before
            case 4: last = Uint32(random()) | 0xff000000; break;
            default: last = Uint32(random()); break;         // a new alpha too
            }
            at(*s, x, y) = last;
        }
    return s;
}

struct TempFile {
    fs::path path = fs::temp_directory_path() / ("pirouelle_qoi_rows_" + std::to_string(getpid()) + ".qoi");
    ~TempFile() { fs::remove(path); }
};

TEST(QoiRows, APictureReadsBackAsWrittenAndDamageNeverReadsPastTheFile) {
    TempFile file;
    for (auto [w, h] : {std::pair{1, 1}, {37, 5}, {300, 200}}) {
        eng::SurfacePtr written = cartoon(w, h, unsigned(w * h));
        ASSERT_TRUE(eng::writeQoi(file.path, *written));
        eng::SurfacePtr read = eng::readQoi(file.path, w, h);
        ASSERT_TRUE(read);
        ASSERT_EQ(read->w, w);
        ASSERT_EQ(read->h, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) ASSERT_EQ(at(*read, x, y), at(*written, x, y)) << w << "x" << h << " at " << x << "," << y;
    }
    // Cut short: what is missing repeats the last pixel read, at the size the header gives.
    const auto size = fs::file_size(file.path);
    fs::resize_file(file.path, size / 2);
    eng::SurfacePtr cut = eng::readQoi(file.path, 300, 200);
    ASSERT_TRUE(cut);
    EXPECT_EQ(at(*cut, 299, 199), at(*cut, 298, 199));
    fs::resize_file(file.path, 10);
    EXPECT_FALSE(eng::readQoi(file.path, 300, 200)) << "no whole header";
    std::ofstream(file.path, std::ios::binary) << "qoif\xff\xff\xff\xff\xff\xff\xff\xff\x04\x00" << std::string(8, '\0');
    EXPECT_FALSE(eng::readQoi(file.path, 300, 200)) << "a header claiming billions of pixels";
}

// Each output pixel as the mean of the source area it covers, weighted by coverage and alpha, in doubles.
Uint32 coveredMean(SDL_Surface& s, int outW, int outH, int ox, int oy) {
    const double sx = double(s.w) / outW, sy = double(s.h) / outH;
    double a = 0, r = 0, g = 0, b = 0;
    for (int y = int(oy * sy); y < std::min(double(s.h), (oy + 1) * sy); ++y)
        for (int x = int(ox * sx); x < std::min(double(s.w), (ox + 1) * sx); ++x) {
            const double cover = (std::min((ox + 1) * sx, x + 1.0) - std::max(ox * sx, double(x))) *
                                 (std::min((oy + 1) * sy, y + 1.0) - std::max(oy * sy, double(y))) / (sx * sy);
            const Uint32 p = at(s, x, y);
            const double pa = (p >> 24) * cover;
            a += pa, r += ((p >> 16) & 255) * pa, g += ((p >> 8) & 255) * pa, b += (p & 255) * pa;
        }
    const auto byte = [](double v) { return Uint32(std::lround(std::clamp(v, 0.0, 255.0))); };
    const Uint32 alpha = byte(a);
    return alpha == 0 ? 0 : alpha << 24 | byte(r / a) << 16 | byte(g / a) << 8 | byte(b / a);
}

bool near(Uint32 x, Uint32 y) {
    for (int shift = 0; shift < 32; shift += 8)
        if (std::abs(int((x >> shift) & 255) - int((y >> shift) & 255)) > 1) return false;
    return true;
}

TEST(QoiRows, APictureMadeSmallerOnTheWayIsTheAreaMeanOfTheWholeOne) {
    TempFile file;
    struct Case {
        int w, h;
        SDL_Point needed;
    } cases[] = {
        {120, 90, {60, 45}},   // halves
        {120, 90, {70, 50}},   // rows shared between two new rows
        {97, 211, {13, 29}},   // many rows into each
        {64, 300, {60, 7}},    // the need's larger share sets both sides
        {50, 50, {49, 49}},    // within a few percent: as it was
    };
    for (const Case& c : cases) {
        eng::SurfacePtr written = cartoon(c.w, c.h, unsigned(c.w + c.h));
        ASSERT_TRUE(eng::writeQoi(file.path, *written));
        eng::SurfacePtr streamed = eng::readQoiReduced(file.path, c.w, c.h, c.needed);
        eng::SurfacePtr whole = eng::reducedToNeed(eng::readQoi(file.path, c.w, c.h), c.needed);
        ASSERT_TRUE(streamed && whole);
        ASSERT_EQ(streamed->w, whole->w);
        ASSERT_EQ(streamed->h, whole->h);
        for (int y = 0; y < whole->h; ++y)
            for (int x = 0; x < whole->w; ++x) {
                ASSERT_EQ(at(*streamed, x, y), at(*whole, x, y)) << c.w << "x" << c.h << " at " << x << "," << y;
                if (whole->w < c.w) {
                    ASSERT_TRUE(near(at(*whole, x, y), coveredMean(*written, whole->w, whole->h, x, y)))
                        << c.w << "x" << c.h << " at " << x << "," << y << std::hex << ": " << at(*whole, x, y)
                        << " vs " << coveredMean(*written, whole->w, whole->h, x, y);
                }
            }
    }
}

}  // namespace
