// The open sky she sinks through: blue above, warming to peach and pink towards the ground, a soft sun
// in the top corner, faint far clouds and twinkles; and three puffy clouds that drift past.
#include <random>
#include <string>
#include <vector>

#include "tools/artgen/doll/geom.h"
#include "tools/artgen/doll/palette.h"
#include "tools/artgen/lib/svg.h"
#include "tools/artgen/parashut/parashut.h"

namespace artgen::parashut {

namespace pal = artgen::palette;

namespace {

struct Puff {
    double x, y, rx, ry;
};

// A cloud of round puffs over a flat base, with one outline around all of them: every puff's outline
// is drawn first, then every fill over them.
void cloud(Svg& s, const std::vector<Puff>& puffs, const std::string& fill, const std::string& edge, double edgeWidth) {
    if (edgeWidth > 0)
        for (const Puff& p : puffs) s.ellipse(p.x, p.y, p.rx, p.ry, edge, edge, edgeWidth * 2);
    for (const Puff& p : puffs) s.ellipse(p.x, p.y, p.rx, p.ry, fill);
}

std::vector<Puff> puffsOf(double x, double y, double w, int n, std::mt19937& r) {
    std::uniform_real_distribution<double> jitter(0.8, 1.15);
    std::vector<Puff> out;
    const double step = w / n;
    for (int i = 0; i < n; ++i) {
        const double edge = (i == 0 || i == n - 1) ? 0.7 : 1.0;
        const double rr = step * 0.75 * edge * jitter(r);
        out.push_back({x + step * (i + 0.5), y - rr * 0.45, rr, rr * 0.82});
    }
    out.push_back({x + w / 2, y, w / 2, step * 0.45});  // the flat base
    return out;
}

}  // namespace

void sky(const std::filesystem::path& dir) {
    Svg s(1080, 1920);
    s.rect(0, 0, 1080, 1920, 0,
           s.linearGradient(0, 0, 0, 1920,
                            {{0, "#7cc4f5"}, {0.45, "#a9dcfb"}, {0.78, "#ffe2ea"}, {1, "#ffd0de"}}));
    s.ellipse(150, 170, 420, 420,
              s.radialGradient(150, 170, 420, {{0, "#fff8d6", 0.95}, {0.35, "#fff1c4", 0.45}, {1, "#fff1c4", 0}}));
    s.ellipse(150, 170, 92, 92, s.radialGradient(130, 150, 100, {{0, "#ffffff"}, {1, "#fff0b0"}}));
    std::mt19937 r(7);
    std::uniform_real_distribution<double> x(-80, 1000), y(420, 1800), w(240, 420), tone(0.35, 0.6);
    for (int i = 0; i < 9; ++i) {
        const double cx = x(r), cy = y(r), cw = w(r);
        // Far clouds: opaque pale tints of the sky, so their puffs do not show where they overlap.
        cloud(s, puffsOf(cx, cy, cw, 4, r), artgen::doll::mix("#ffffff", cy < 1300 ? "#a9dcfb" : "#ffe2ea", tone(r)),
              "", 0);
    }
    std::uniform_real_distribution<double> sx(30, 1050), sy(280, 1700), sr(6, 14);
    for (int i = 0; i < 26; ++i) {
        const double rr = sr(r);
        s.path(artgen::doll::starPath(sx(r), sy(r), rr, rr * 0.3, 4, 0), "#ffffff", "none", 0, 0.7);
    }
    s.save(dir / "sky.svg");
}

void clouds(const std::filesystem::path& dir) {
    const int puffs[] = {4, 5, 3};
    for (int i = 0; i < 3; ++i) {
        Svg s(400, 200);
        std::mt19937 r(20 + i);
        const std::string fill = s.linearGradient(0, 30, 0, 185, {{0, "#ffffff"}, {0.6, "#ffffff"}, {1, "#e4dcf8"}});
        cloud(s, puffsOf(40, 150, 320, puffs[i], r), fill, "#c9bce6", 4);
        // A light rim along the top puffs.
        s.ellipse(130, 90, 60, 22, "#ffffff", "none", 0, 0.8);
        s.ellipse(250, 78, 44, 16, "#ffffff", "none", 0, 0.7);
        s.save(dir / "cloud" / (std::to_string(i + 1) + ".svg"));
    }
}

}  // namespace artgen::parashut
