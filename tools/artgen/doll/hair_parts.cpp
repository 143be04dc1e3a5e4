#include "tools/artgen/doll/hair_parts.h"

#include <cmath>

#include "tools/artgen/doll/palette.h"

namespace artgen::doll::hair {
namespace pal = artgen::palette;

Ctx makeCtx(Svg& svg, const std::string& color, int rich, const std::string& accent, const std::string& tip,
            double endsY) {
    Paint p{color, lighter(color, 0.28), darker(color, 0.3), darker(color, 0.55), tip};
    Ctx c{svg, p, rich, accent, "", ""};
    c.front = svg.linearGradient(0, 90, 0, 250, {{0, p.light}, {0.55, p.base}, {1, darker(color, 0.12)}});
    std::vector<Stop> back{{0, p.base}, {0.6, darker(color, 0.15)}, {1, darker(color, 0.28)}};
    if (!tip.empty()) back = {{0, p.base}, {0.45, darker(color, 0.1)}, {1, tip}};
    c.back = svg.linearGradient(0, 150, 0, endsY, back);
    return c;
}

void fill(Ctx& c, const std::string& d, bool back) {
    c.svg.path(d, back ? c.back : c.front, pal::outline, pal::contour);
}

void strands(Ctx& c, const std::vector<std::vector<Pt>>& lines) {
    for (const auto& l : lines) c.svg.path(smoothOpen(l), "none", c.paint.line, pal::detail, 0.45);
}

namespace {

std::vector<Pt> crownArc(double volume, double fromDeg, double toDeg, int steps) {
    std::vector<Pt> out;
    const double rx = 92 + volume, ry = 100 + volume;
    for (int i = 0; i <= steps; ++i) {
        double a = (fromDeg + (toDeg - fromDeg) * i / steps) * M_PI / 180;
        out.push_back({256 + rx * std::cos(a), 198 - ry * std::sin(a)});
    }
    return out;
}

// Strands from the right temple to the left one: pointed tips at tipY(x), narrow notches between them and
// convex sides, so each strand reads as one soft chunk.
template <typename TipY>
std::vector<Pt> zigzag(double xr, double xl, int n, double notchY, TipY tipY, double sweep) {
    std::vector<Pt> out;
    const double w = (xr - xl) / n;
    auto side = [&](Pt from, Pt to) {
        out.push_back({(from.x + to.x) / 2 + (from.x - to.x) * 0.28 + sweep * 0.15, (from.y + to.y) / 2 - 1});
    };
    Pt prevNotch{xr, notchY + std::abs(xr - 256) * 0.12};
    for (int i = 0; i < n; ++i) {
        const double x0 = xr - i * w, x1 = x0 - w, xm = (x0 + x1) / 2 + sweep;
        const Pt tip = corner(xm, tipY(xm));
        const Pt notch = corner(x1 + sweep * 0.3, notchY + std::abs(x1 - 256) * 0.12);
        if (i > 0) side(prevNotch, tip);
        out.push_back(tip);
        if (i + 1 < n) {
            side(notch, tip);
            out.push_back(notch);
        }
        prevNotch = notch;
    }
    return out;
}

std::vector<Pt> fringeLine(Fringe f) {
    switch (f) {
        case Fringe::Straight:
            return zigzag(332, 180, 6, 134, [](double x) { return 166 - std::abs(x - 256) * 0.08; }, 0);
        case Fringe::Swept:
            return joined({corner(332, 176), {322, 150}},
                          zigzag(314, 180, 5, 132, [](double x) { return 150 + (314 - x) * 0.11; }, -12));
        case Fringe::Parted:
            return {corner(336, 192), {328, 170}, corner(312, 176), {302, 156}, {284, 144}, {268, 134},
                    corner(256, 126), {244, 134}, {228, 144}, {210, 156}, corner(200, 176), {184, 170},
                    corner(176, 192)};
        case Fringe::Wispy:
            return zigzag(332, 180, 9, 140, [](double x) { return 158 - std::abs(x - 256) * 0.04; }, -3);
        case Fringe::Short:
            return joined({corner(334, 172)},
                          zigzag(324, 186, 4, 126, [](double x) { return 142 + (324 - x) * 0.08; }, -10));
    }
    return {};
}

}  // namespace

std::vector<Pt> capOutline(Fringe fringe, double volume, double sideY) {
    // Outer crown from the right sideburn over the top to the left one, then the fringe back.
    std::vector<Pt> pts{corner(340, sideY)};
    auto arc = crownArc(volume, -28, 208, 10);
    arc.front().corner = false;
    pts.insert(pts.end(), arc.begin(), arc.end());
    pts.push_back(corner(172, sideY));
    pts.push_back({178, 215});
    auto fr = reversed(fringeLine(fringe));
    pts.insert(pts.end(), fr.begin(), fr.end());
    pts.push_back({334, 215});
    return pts;
}

void cap(Ctx& c, Fringe fringe, double volume, double sideY) {
    fill(c, smoothClosed(capOutline(fringe, volume, sideY)));
    strands(c, {{{250, 104}, {226, 118}, {206, 140}},
                {{262, 104}, {290, 118}, {306, 136}},
                {{168, 190}, {172, 215}, {174, sideY - 8}},
                {{344, 190}, {340, 215}, {338, sideY - 8}}});
    if (c.rich >= 2) shine(c, 122, 62);
}

void sideLock(Ctx& c, bool left, double endY, double width, double swing) {
    std::vector<Pt> pts{{192, 150}, {186, 200}, {182, (200 + endY) / 2 + 10}, corner(176 + swing, endY),
                        {182 - width, (200 + endY) / 2}, {180 - width * 0.9, 200}, {184 - width * 0.5, 160}};
    if (!left) pts = mirrored(pts);
    fill(c, smoothClosed(pts), endY > 320);
    std::vector<Pt> line{{186 - width * 0.3, 190}, {182 - width * 0.35, (200 + endY) / 2}, {178 + swing * 0.6, endY - 20}};
    strands(c, {left ? line : mirrored(line)});
}

void tie(Ctx& c, double cx, double cy, double w, double angleDeg) {
    const double a = angleDeg * M_PI / 180, ux = std::cos(a), uy = std::sin(a);
    auto p = [&](double u, double v) { return Pt{cx + u * ux - v * uy, cy + u * uy + v * ux}; };
    c.svg.path(polyline({p(-w, -6), p(w, -6), p(w, 6), p(-w, 6)}, true), c.accent, pal::outline, pal::detail);
    c.svg.path(smoothOpen({p(-w * 0.7, -1), p(w * 0.7, -1)}), "none", lighter(c.accent, 0.5), 2, 0.8);
}

void braid(Ctx& c, const std::vector<Pt>& path, double w) {
    // Resample so lobes overlap, then draw them from the end upwards so each tucks under the one above.
    std::vector<Pt> pts;
    for (size_t i = 0; i + 1 < path.size(); ++i)
        for (int k = 0; k < 2; ++k)
            pts.push_back({path[i].x + (path[i + 1].x - path[i].x) * k / 2.0,
                           path[i].y + (path[i + 1].y - path[i].y) * k / 2.0});
    pts.push_back(path.back());
    for (int i = static_cast<int>(pts.size()) - 1; i >= 0; --i) {
        const Pt& a = pts[std::max(i - 1, 0)];
        const Pt& b = pts[std::min<int>(i + 1, static_cast<int>(pts.size()) - 1)];
        const double dir = std::atan2(b.y - a.y, b.x - a.x);
        const double side = i % 2 ? 1 : -1, nx = -std::sin(dir), ny = std::cos(dir);
        const double cx = pts[i].x + nx * side * w * 0.3, cy = pts[i].y + ny * side * w * 0.3;
        const double along = std::hypot(b.x - a.x, b.y - a.y) * (i == 0 || i + 1 == (int)pts.size() ? 1.4 : 0.75);
        auto lobe = ellipsePts(cx, cy, along, w * 0.72, dir * 180 / M_PI - side * 32, 8);
        fill(c, smoothClosed(lobe), true);
        c.svg.path(smoothOpen({{cx - nx * side * w * 0.35 - std::cos(dir) * along * 0.4,
                                cy - ny * side * w * 0.35 - std::sin(dir) * along * 0.4},
                               {cx + std::cos(dir) * along * 0.3, cy + std::sin(dir) * along * 0.3}}),
                   "none", c.paint.line, pal::detail, 0.4);
    }
    const Pt& last = path.back();
    const Pt& prev = path[path.size() - 2];
    const double dir = std::atan2(last.y - prev.y, last.x - prev.x);
    const double ex = last.x + std::cos(dir) * 14, ey = last.y + std::sin(dir) * 14;
    std::vector<Pt> tassel{{ex - w * 0.45, ey - 4}, {ex + w * 0.45, ey - 4}, {ex + w * 0.75, ey + 18},
                           corner(ex + w * 0.35, ey + 36), {ex + w * 0.05, ey + 26}, corner(ex - w * 0.3, ey + 38),
                           {ex - w * 0.75, ey + 18}};
    fill(c, smoothClosed(tassel), true);
    tie(c, ex, ey - 3, w * 0.55, dir * 180 / M_PI + 90);
}

void bun(Ctx& c, double cx, double cy, double r) {
    c.svg.ellipse(cx, cy, r, r * 0.92, c.front, pal::outline, pal::contour);
    strands(c, {{{cx - r * 0.6, cy - r * 0.2}, {cx - r * 0.1, cy - r * 0.6}, {cx + r * 0.55, cy - r * 0.35}},
                {{cx - r * 0.5, cy + r * 0.35}, {cx + r * 0.1, cy + r * 0.1}, {cx + r * 0.6, cy + r * 0.3}}});
    c.svg.ellipse(cx - r * 0.35, cy - r * 0.4, r * 0.3, r * 0.16, pal::shine, "none", 0, 0.4);
}

void ringlet(Ctx& c, double x, double y, double length, double w) {
    const int loops = std::max(2, static_cast<int>(length / (w * 1.3)));
    for (int i = loops - 1; i >= 0; --i) {
        const double t = static_cast<double>(i) / loops, r = w * (1 - 0.35 * t);
        const double cy = y + length * (i + 0.5) / loops, cx = x + (i % 2 ? 4 : -4);
        fill(c, smoothClosed(ellipsePts(cx, cy, r, length / loops * 0.75, i % 2 ? 15 : -15, 8)), true);
        c.svg.path("M" + fmt(cx - r * 0.7) + "," + fmt(cy) + " Q" + fmt(cx) + "," + fmt(cy + r * 0.6) + " " +
                       fmt(cx + r * 0.7) + "," + fmt(cy - 2),
                   "none", c.paint.line, pal::detail, 0.5);
    }
}

void shine(Ctx& c, double y, double halfWidth) {
    // A broken band of light across the crown.
    for (int i = -2; i <= 2; ++i) {
        const double x = 256 + i * halfWidth * 0.42, yy = y + std::abs(i) * std::abs(i) * 2.5;
        c.svg.path(smoothClosed(ellipsePts(x, yy, halfWidth * 0.17, 4.5, i * 9, 8)), pal::shine, "none", 0, 0.5);
    }
}

void bow(Ctx& c, double cx, double cy, double size, double angleDeg) {
    const double k = size, a = angleDeg * M_PI / 180, ca = std::cos(a), sa = std::sin(a);
    auto p = [&](double u, double v, bool sharp = false) {
        return Pt{cx + u * ca - v * sa, cy + u * sa + v * ca, sharp};
    };
    const std::string fillc = c.svg.linearGradient(cx, cy - k, cx, cy + k, {{0, lighter(c.accent, 0.35)}, {1, c.accent}});
    for (double s : {-1.0, 1.0}) {
        c.svg.path(smoothClosed({p(0, 0, true), p(s * k * 0.4, -k * 0.75), p(s * k * 1.1, -k * 0.55),
                                 p(s * k * 1.1, k * 0.45), p(s * k * 0.4, k * 0.6)}),
                   fillc, pal::outline, pal::detail);
        c.svg.path(smoothClosed({p(s * k * 0.15, k * 0.2, true), p(s * k * 0.55, k * 1.2), corner(p(s * k * 0.8, k * 1.45).x, p(s * k * 0.8, k * 1.45).y),
                                 p(s * k * 0.4, k * 1.35), p(s * k * 0.05, k * 0.3, true)}),
                   c.accent, pal::outline, pal::detail);
    }
    c.svg.ellipse(cx, cy, k * 0.3, k * 0.36, lighter(c.accent, 0.2), pal::outline, pal::detail);
}

void clip(Ctx& c, double cx, double cy, double angleDeg) {
    const double a = angleDeg * M_PI / 180, ux = std::cos(a), uy = std::sin(a);
    for (double off : {-7.0, 7.0}) {
        const double x = cx - uy * off, y = cy + ux * off;
        c.svg.path(polyline({{x - ux * 16 - uy * 3, y - uy * 16 + ux * 3}, {x + ux * 16 - uy * 3, y + uy * 16 + ux * 3},
                             {x + ux * 16 + uy * 3, y + uy * 16 - ux * 3}, {x - ux * 16 + uy * 3, y - uy * 16 - ux * 3}},
                            true),
                   c.accent, pal::outline, pal::fine);
    }
}

void flower(Ctx& c, double cx, double cy, double r) {
    const std::string petal = lighter(c.accent, 0.45);
    for (int i = 0; i < 5; ++i) {
        const double a = (i * 72 - 90) * M_PI / 180;
        c.svg.ellipse(cx + std::cos(a) * r * 0.6, cy + std::sin(a) * r * 0.6, r * 0.48, r * 0.48, petal, pal::outline,
                      pal::fine);
    }
    c.svg.ellipse(cx, cy, r * 0.32, r * 0.32, pal::gold, pal::outline, pal::fine);
}

void pearls(Ctx& c, const std::vector<Pt>& along, int count) {
    for (int i = 0; i < count; ++i) {
        const double t = count == 1 ? 0 : static_cast<double>(i) / (count - 1);
        const double f = t * (along.size() - 1);
        const size_t k = std::min(static_cast<size_t>(f), along.size() - 2);
        const double u = f - k;
        const double x = along[k].x + (along[k + 1].x - along[k].x) * u;
        const double y = along[k].y + (along[k + 1].y - along[k].y) * u;
        c.svg.ellipse(x, y, 5, 5, "#fff8f0", pal::outline, pal::fine);
        c.svg.ellipse(x - 1.5, y - 1.5, 1.6, 1.6, pal::white);
    }
}

void tiara(Ctx& c, double cy) {
    std::vector<Pt> pts{{206, cy + 8}};
    for (int i = 0; i <= 8; ++i) {
        const double x = 212 + i * 11, tall = (i == 4 ? 26 : i % 2 ? 10 : 17);
        pts.push_back(corner(x, cy - tall + std::abs(i - 4) * 1.5));
        if (i < 8) pts.push_back(corner(x + 5.5, cy));
    }
    pts.push_back({306, cy + 8});
    pts.push_back({256, cy + 13});
    auto gold = c.svg.linearGradient(0, cy - 26, 0, cy + 12, {{0, "#fff1b0"}, {1, pal::goldShade}});
    c.svg.path(smoothClosed(pts), gold, pal::outline, pal::detail);
    c.svg.ellipse(256, cy - 4, 5, 6, c.accent, pal::outline, pal::fine);
    c.svg.ellipse(234, cy + 1, 3, 3.5, pal::sky, pal::outline, 1.2);
    c.svg.ellipse(278, cy + 1, 3, 3.5, pal::sky, pal::outline, 1.2);
}

void sparkle(Ctx& c, double cx, double cy, double r) {
    c.svg.path(starPath(cx, cy, r, r * 0.3, 4), pal::white, "none", 0, 0.9);
}

}  // namespace artgen::doll::hair
