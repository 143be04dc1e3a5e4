/*
 * Turns basic shapes into SVG path text and paints them on a Pic in one shared look. The path
 * builders return closed outlines in absolute coordinates; the Shape builders add a highlight path
 * and the vertical extent, which candy and plate then use to span the face gradient. Nothing is
 * remembered between calls except what has been added to the Pic, so call order is stacking order:
 * a later shape covers an earlier one.
 */
#include "tools/uikit/kit/paint.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace uikit {

using artgen::fmt;

namespace {
struct Pt {
    double x, y;
};
Pt lerp(Pt a, Pt b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
std::string xy(Pt p) { return fmt(p.x) + " " + fmt(p.y); }
}  // namespace

// The explicit fill='none' matters because SVG fills even an open path with black by default.
void Pic::line(const std::string& d, const std::string& colour, double width, double opacity) {
    std::string e = "<path d='" + d + "' fill='none' stroke='" + colour + "' stroke-width='" + fmt(width) +
                    "' stroke-linecap='round' stroke-linejoin='round'";
    if (opacity < 1) e += " opacity='" + fmt(opacity) + "'";
    svg_.add(e + "/>");
}

// Under the even-odd rule an inner subpath cuts a hole whichever way round it is drawn, so callers
// can join circles and polygons without minding their direction.
void Pic::fillEvenOdd(const std::string& d, const std::string& paint, double opacity) {
    std::string e = "<path d='" + d + "' fill='" + paint + "' fill-rule='evenodd'";
    if (opacity < 1) e += " opacity='" + fmt(opacity) + "'";
    svg_.add(e + "/>");
}

// The stroke follows each subpath, so the edges of the holes are outlined too.
void Pic::outlinedEvenOdd(const std::string& d, const std::string& paint, double stroke) {
    svg_.add("<path d='" + d + "' fill='" + paint + "' fill-rule='evenodd' stroke='" + kOutline + "' stroke-width='" +
             fmt(stroke) + "' stroke-linejoin='round'/>");
}

std::string roundRect(double x, double y, double w, double h, double r) {
    // The radius may not exceed half of either side, or the straight edges would run backwards: a
    // 100 x 20 box asked for radius 30 gets 10.
    r = std::min({r, w / 2, h / 2});
    const double k = 0.5523 * r;  // cubic approximation of a quarter circle
    std::string d = "M" + fmt(x + r) + " " + fmt(y);
    d += "H" + fmt(x + w - r);
    d += "C" + fmt(x + w - r + k) + " " + fmt(y) + " " + fmt(x + w) + " " + fmt(y + r - k) + " " + fmt(x + w) + " " +
         fmt(y + r);
    d += "V" + fmt(y + h - r);
    d += "C" + fmt(x + w) + " " + fmt(y + h - r + k) + " " + fmt(x + w - r + k) + " " + fmt(y + h) + " " +
         fmt(x + w - r) + " " + fmt(y + h);
    d += "H" + fmt(x + r);
    d += "C" + fmt(x + r - k) + " " + fmt(y + h) + " " + fmt(x) + " " + fmt(y + h - r + k) + " " + fmt(x) + " " +
         fmt(y + h - r);
    d += "V" + fmt(y + r);
    d += "C" + fmt(x) + " " + fmt(y + r - k) + " " + fmt(x + r - k) + " " + fmt(y) + " " + fmt(x + r) + " " + fmt(y);
    return d + "Z";
}

// Two half arcs are needed because SVG drops an arc whose start and end points coincide.
std::string ellipse(double cx, double cy, double rx, double ry) {
    return "M" + fmt(cx - rx) + " " + fmt(cy) + "A" + fmt(rx) + " " + fmt(ry) + " 0 1 0 " + fmt(cx + rx) + " " +
           fmt(cy) + "A" + fmt(rx) + " " + fmt(ry) + " 0 1 0 " + fmt(cx - rx) + " " + fmt(cy) + "Z";
}

std::string circle(double cx, double cy, double r) { return ellipse(cx, cy, r, r); }

std::string pill(double x, double y, double w, double h) { return roundRect(x, y, w, h, std::min(w, h) / 2); }

// Numbers are read in x, y pairs; a last number without a partner is ignored.
std::string polygon(std::initializer_list<double> xys) {
    std::vector<double> v(xys);
    std::string d;
    for (size_t i = 0; i + 1 < v.size(); i += 2) d += (i == 0 ? "M" : "L") + fmt(v[i]) + " " + fmt(v[i + 1]);
    return d + "Z";
}

// Corners alternate between the outer and inner radius, so 5 points give 10 corners 36 degrees
// apart. Since y grows downwards, a rotation of -90 puts the first tip at the top.
std::string star(double cx, double cy, double outer, double inner, int points, double roundness, double rotationDeg) {
    std::vector<Pt> p;
    for (int i = 0; i < points * 2; ++i) {
        const double a = (rotationDeg + i * 180.0 / points) * M_PI / 180.0;
        const double r = (i % 2 == 0) ? outer : inner;
        p.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    if (roundness <= 0) {
        std::string d;
        for (size_t i = 0; i < p.size(); ++i) d += (i == 0 ? "M" : "L") + xy(p[i]);
        return d + "Z";
    }
    // Each corner is cut back along its two edges and bridged by a curve through the corner.
    std::string d;
    const size_t n = p.size();
    for (size_t i = 0; i < n; ++i) {
        // Adding n before subtracting keeps the unsigned index from wrapping below zero at the
        // first corner.
        const Pt prev = p[(i + n - 1) % n], cur = p[i], next = p[(i + 1) % n];
        // Even corners are tips and are cut back more than the inner ones. At roundness 1 an edge
        // loses 0.32 at one end and 0.18 at the other, so half of it stays straight.
        const double k = (i % 2 == 0 ? 0.32 : 0.18) * roundness;
        const Pt a = lerp(cur, prev, k), b = lerp(cur, next, k);
        d += (i == 0 ? "M" : "L") + xy(a) + "Q" + xy(cur) + " " + xy(b);
    }
    return d + "Z";
}

std::string heart(double cx, double cy, double w, double h) {
    // u is a share of the width measured from the centre line, v a share of the height from the
    // top: with cy 50 and h 100 the notch lies at y 27 and the lower tip at y 99.
    auto P = [&](double u, double v) { return fmt(cx + u * w) + " " + fmt(cy - h / 2 + v * h); };
    std::string d = "M" + P(0, 0.27);
    d += "C" + P(-0.06, 0.1) + " " + P(-0.2, 0.01) + " " + P(-0.3, 0.01);
    d += "C" + P(-0.44, 0.01) + " " + P(-0.5, 0.14) + " " + P(-0.5, 0.28);
    d += "C" + P(-0.5, 0.52) + " " + P(-0.24, 0.72) + " " + P(0, 0.99);
    d += "C" + P(0.24, 0.72) + " " + P(0.5, 0.52) + " " + P(0.5, 0.28);
    d += "C" + P(0.5, 0.14) + " " + P(0.44, 0.01) + " " + P(0.3, 0.01);
    d += "C" + P(0.2, 0.01) + " " + P(0.06, 0.1) + " " + P(0, 0.27);
    return d + "Z";
}

std::string sparkle4(double cx, double cy, double r) {
    // The control points sit this close to the centre on the diagonals, which pulls the four sides
    // inwards.
    const double k = r * 0.16;
    auto P = [&](double x, double y) { return fmt(x) + " " + fmt(y); };
    std::string d = "M" + P(cx, cy - r);
    d += "Q" + P(cx + k, cy - k) + " " + P(cx + r, cy);
    d += "Q" + P(cx + k, cy + k) + " " + P(cx, cy + r);
    d += "Q" + P(cx - k, cy + k) + " " + P(cx - r, cy);
    d += "Q" + P(cx - k, cy - k) + " " + P(cx, cy - r);
    return d + "Z";
}

Shape roundRectShape(double x, double y, double w, double h, double r) {
    // The highlight inset grows with the shape but is capped. For w 300, h 100, r 40 it is 21
    // across and 9 down, giving a 258 x 36 highlight with radius 18.
    const double gx = x + std::min(w * 0.07, r * 0.55), gy = y + std::min(h * 0.09, 14.0);
    const double gw = w - 2 * (gx - x), gh = h * 0.36;
    return {roundRect(x, y, w, h, r), roundRect(gx, gy, gw, gh, std::min(r * 0.75, gh / 2)), y, y + h};
}

Shape circleShape(double cx, double cy, double r) {
    return {circle(cx, cy, r), ellipse(cx, cy - r * 0.45, r * 0.64, r * 0.36), cy - r, cy + r};
}

Shape starShape(double cx, double cy, double outer, double inner, double roundness) {
    // With a tip at the top, the lowest tips of a five-pointed star reach only about 0.81 of the
    // outer radius below the centre, so the extent ends at 0.82 rather than 1.
    return {star(cx, cy, outer, inner, 5, roundness), ellipse(cx, cy - outer * 0.28, outer * 0.42, outer * 0.24),
            cy - outer, cy + outer * 0.82};
}

Shape heartShape(double cx, double cy, double w, double h) {
    std::string gloss = ellipse(cx - w * 0.22, cy - h * 0.22, w * 0.14, h * 0.1);
    return {heart(cx, cy, w, h), gloss, cy - h / 2, cy + h / 2};
}

// 3.5 percent of the size, held to 3..7: size 100 gives 3.5, and 200 or more gives 7.
double strokeFor(double size) { return std::clamp(size * 0.035, 3.0, 7.0); }

static void gloss(Pic& pic, const Shape& s) {
    if (s.gloss.empty()) return;
    const double h = s.bottom - s.top;
    pic.fill(s.gloss, pic.vertical(s.top, s.top + h * 0.55, "#ffffff", "#ffffff", 0.75, 0.08));
}

// Paints back to front. The lip is the same outline moved down by depth, so just a strip of it
// shows under the face. With depth 10 and stroke 5 the shadow lies 18 lower than the face, and the
// canvas needs that much room below the shape.
void candy(Pic& pic, const Shape& s, const Tone& t, double depth, double stroke, bool shadow) {
    if (shadow) {
        pic.begin("translate(0 " + fmt(depth + stroke * 1.6) + ")");
        pic.fill(s.d, kOutline, 0.22);
        pic.end();
    }
    pic.begin("translate(0 " + fmt(depth) + ")");
    pic.outlined(s.d, t.dark, stroke);
    pic.end();
    pic.outlined(s.d, pic.vertical(s.top, s.bottom, t.light, t.mid), stroke);
    gloss(pic, s);
}

void plate(Pic& pic, const Shape& s, const char* top, const char* bottom, double stroke, bool withGloss,
           double shadowOffset) {
    if (shadowOffset > 0) {
        pic.begin("translate(0 " + fmt(shadowOffset) + ")");
        pic.fill(s.d, kOutline, 0.2);
        pic.end();
    }
    pic.outlined(s.d, pic.vertical(s.top, s.bottom, top, bottom), stroke);
    if (withGloss) gloss(pic, s);
}

}  // namespace uikit
