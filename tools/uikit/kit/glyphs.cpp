/*
 * Keeps the kit's icons and digits as lists of SVG path parts and draws them into a picture. Icons
 * are laid out on a 100 x 100 grid, looked up by name and copied out. Drawing takes two passes
 * over the parts, first the outlines and then the paint, so overlapping parts read as one shape.
 * Within each pass the parts go down in list order, so later ones cover earlier ones.
 */
#include "tools/uikit/kit/glyphs.h"

#include <cmath>
#include <map>

namespace uikit {

using artgen::fmt;

namespace {

// Without a colour the part takes the style's gradient when drawn. The colour is kept as a bare
// pointer, so pass string literals or other text that outlives the glyph.
GlyphPart F(std::string d, const char* colour = nullptr) { return {GlyphPart::Fill, std::move(d), 0, colour}; }
// The width is in grid units and so scales with the glyph.
GlyphPart L(std::string d, double w, const char* colour = nullptr) {
    return {GlyphPart::Line, std::move(d), w, colour};
}
// Details sit on top of the glyph without an outline of their own.
GlyphPart D(std::string d, const char* colour = kOutline) {
    return {GlyphPart::Fill, std::move(d), 0, colour, false, false};
}
// The last two flags turn off the even-odd fill and the outline pass, so a stroke drawn on top of
// a shape gets no rim.
GlyphPart DL(std::string d, double w, const char* colour = kOutline) {
    return {GlyphPart::Line, std::move(d), w, colour, false, false};
}

// An ellipse turned by deg, made of two half arcs because a single SVG arc cannot end where it
// starts. For (34, 72, 13, 10, -22) the halves meet near (22, 76.9) and (46, 67.1): as y grows
// downwards, a negative angle lifts the right end.
std::string tilted(double cx, double cy, double rx, double ry, double deg) {
    const double a = deg * M_PI / 180;
    const double dx = rx * std::cos(a), dy = rx * std::sin(a);
    const std::string arc = "A" + fmt(rx) + " " + fmt(ry) + " " + fmt(deg) + " 1 0 ";
    return "M" + fmt(cx - dx) + " " + fmt(cy - dy) + arc + fmt(cx + dx) + " " + fmt(cy + dy) + arc + fmt(cx - dx) +
           " " + fmt(cy - dy) + "Z";
}

// Eight teeth stand 45 degrees apart, each with four corners: radius 33 at 17 degrees either side
// of its middle and radius 45 at 9 degrees. That leaves an 11 degree gap between teeth. The circle
// added at the end becomes a hole only under an even-odd fill, which the table asks for on this
// part.
std::string gear() {
    std::string d;
    for (int i = 0; i < 8; ++i) {
        const double a = i * 45.0;
        const double angles[4] = {a - 17, a - 9, a + 9, a + 17};
        const double radii[4] = {33, 45, 45, 33};
        for (int k = 0; k < 4; ++k) {
            const double t = angles[k] * M_PI / 180;
            d += (d.empty() ? "M" : "L") + fmt(50 + radii[k] * std::cos(t)) + " " + fmt(50 + radii[k] * std::sin(t));
        }
    }
    return d + "Z" + circle(50, 50, 14);
}

// Two mirrored curves run from the tip, 9s above y, to the bottom, 6s below it. A quadratic curve
// reaches only half as far sideways as its control point here, so the drop is 8s wide: drop(46,
// 66, 1) covers x 42 to 50 and y 57 to 72.
std::string drop(double x, double y, double s) {
    return "M" + fmt(x) + " " + fmt(y - 9 * s) + "Q" + fmt(x + 8 * s) + " " + fmt(y + 1 * s) + " " + fmt(x) + " " +
           fmt(y + 6 * s) + "Q" + fmt(x - 8 * s) + " " + fmt(y + 1 * s) + " " + fmt(x) + " " + fmt(y - 9 * s) + "Z";
}

const std::map<std::string, Glyph>& table() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::map<std::string, Glyph> t = {
        {"play", {F("M40 24Q34 21 34 28L34 72Q34 79 40 76L78 54Q84 50 78 46Z")}},
        {"pause", {F(roundRect(27, 24, 17, 52, 6)), F(roundRect(56, 24, 17, 52, 6))}},
        {"music",
         {L("M44 70L44 30", 8), L("M80 62L80 22", 8), F(polygon({40, 23, 84, 13, 84, 28, 40, 38})),
          F(tilted(34, 72, 13, 10, -22)), F(tilted(70, 64, 13, 10, -22))}},
        {"sound",
         {F("M16 40Q16 37 19 37L33 37L53 21Q58 18 58 24L58 76Q58 82 53 79L33 63L19 63Q16 63 16 60Z"),
          L("M67 38Q75 50 67 62", 7), L("M77 27Q92 50 77 73", 7)}},
        // Three of the ring game's shapes: the switch that puts them on the colours.
        {"symbols",
         {F(circle(30, 33, 17)), F(roundRect(55, 17, 31, 31, 3)), F(polygon({50, 53, 76, 87, 24, 87}))}},
        {"settings", {GlyphPart{GlyphPart::Fill, gear(), 0, nullptr, true}}},
        {"close", {L("M31 31L69 69", 15), L("M69 31L31 69", 15)}},
        {"back", {L("M56 24L30 50L56 76", 14), L("M34 50L76 50", 14)}},
        {"home",
         {F("M50 15L86 45Q89 50 84 50L77 50L77 80Q77 85 72 85L59 85L59 64L41 64L41 85L28 85Q23 85 23 80L23 50"
            "L16 50Q11 50 14 45Z")}},
        {"shop",
         {L("M37 44L37 30Q37 16 50 16Q63 16 63 30L63 44", 7),
          F("M22 40Q22 35 27 35L73 35Q78 35 78 40L82 80Q82 86 76 86L24 86Q18 86 18 80Z"),
          D(heart(50, 63, 22, 19), "#ff8cc0")}},
        {"game",
         {F("M31 30L69 30Q90 30 92 55Q94 77 81 78Q72 79 65 66L35 66Q28 79 19 78Q6 77 8 55Q10 30 31 30Z"),
          D(roundRect(20, 44, 20, 7, 3)), D(roundRect(26.5, 37.5, 7, 20, 3)), D(circle(67, 43, 5), "#ff6f9f"),
          D(circle(77, 52, 5), "#55c9a8")}},
        {"gift",
         {F("M50 35Q35 12 27 23Q22 34 50 35Z"), F("M50 35Q65 12 73 23Q78 34 50 35Z"),
          F(roundRect(16, 34, 68, 17, 4)), F(roundRect(22, 50, 56, 35, 4)), D(roundRect(44, 34, 12, 51, 1), "#ff8cc0"),
          D(circle(50, 34, 5), "#ff8cc0")}},
        {"camera",
         {F(roundRect(34, 21, 30, 16, 5)), F(roundRect(11, 31, 78, 53, 13)), D(circle(50, 58, 18)),
          D(circle(50, 58, 11), "#bfe3ff"), D(circle(46, 54, 3.5), "#ffffff"), D(circle(77, 42, 4.5), "#ffd451")}},
        {"album",
         {F(polygon({20, 24, 70, 14, 80, 66, 30, 76})), F(roundRect(14, 30, 60, 56, 6)),
          D(roundRect(21, 37, 46, 34, 3), "#bfe3ff"), D(polygon({21, 71, 36, 52, 47, 63, 55, 55, 67, 71}), "#7fd3a8"),
          D(circle(56, 46, 5), "#ffd451")}},
        {"trash",
         {F(roundRect(38, 12, 24, 12, 4)), F(roundRect(16, 20, 68, 13, 5)), F("M23 37L77 37L71 86Q70 90 66 90L34 90Q30 90 29 86Z"),
          DL("M40 46L41 80", 6), DL("M60 46L59 80", 6)}},
        {"shower",
         {L("M22 86L22 34Q22 18 38 18L48 18Q60 18 60 28", 8),
          F("M52 27L68 27L81 45Q83 50 78 50L42 50Q37 50 39 45Z"), F(drop(46, 66, 1), "#bfe8ff"),
          F(drop(61, 74, 1), "#bfe8ff"), F(drop(76, 66, 1), "#bfe8ff")}},
        {"plus", {L("M50 25L50 75", 16), L("M25 50L75 50", 16)}},
        {"minus", {L("M25 50L75 50", 16)}},
        {"exchange",
         {L("M22 36L72 36", 10), L("M61 24L74 36L61 48", 10), L("M78 64L28 64", 10), L("M39 52L26 64L39 76", 10)}},
        {"star", {F(star(50, 54, 41, 19, 5, 0.6))}},
        {"info", {F(circle(50, 24, 9.5)), F(roundRect(41, 39, 18, 45, 8))}},
        {"tick", {L("M24 52L42 70L76 30", 15)}},
        {"lock",
         {L("M34 48L34 34Q34 18 50 18Q66 18 66 34L66 48", 9), F(roundRect(22, 44, 56, 42, 10)),
          D(circle(50, 60, 6)), D(polygon({47, 62, 53, 62, 55, 75, 45, 75}))}},
        {"video",
         {F(roundRect(12, 28, 58, 44, 10)), F("M70 44L85 34Q89 32 89 36L89 64Q89 68 85 66L70 56Z"),
          D("M35 39L53 50L35 61Z")}},
        {"heart", {F(heart(50, 52, 80, 72))}},
        {"restart",
         {L("M66 33A25 25 0 1 0 75 57", 11), F(polygon({62, 52, 88, 52, 77, 36}))}},
        {"exit",
         {F(roundRect(16, 14, 42, 72, 7)), D(circle(48, 52, 4)), L("M48 50L84 50", 10), L("M72 38L85 50L72 62", 10)}},
        {"hanger",
         {L("M50 34Q50 26 56 23Q62 19 58 13Q54 8 46 12", 7),
          L("M50 34L14 63Q9 70 18 70L82 70Q91 70 86 63Z", 8)}},
        {"shield", {F("M50 11L83 23Q86 58 50 89Q14 58 17 23Z"), DL("M35 50L46 61L66 37", 8)}},
        {"clock",
         {F(circle(50, 52, 37)), DL("M50 52L50 30", 7), DL("M50 52L65 61", 7), D(circle(50, 52, 5))}},
        {"question", {L("M34 34Q34 16 50 16Q66 16 66 32Q66 44 50 50L50 60", 13), F(circle(50, 80, 8.5))}},
    };
    return t;
}

}  // namespace

// An unknown name gives an empty glyph, which draws no parts and reports no error, so a misspelt
// name shows up only as a missing icon.
Glyph glyph(const std::string& name) {
    const auto& t = table();
    auto it = t.find(name);
    return it == t.end() ? Glyph{} : it->second;
}

std::vector<std::string> glyphNames() {
    std::vector<std::string> names;
    // The map keeps its keys sorted, so the names come out alphabetically and not in the table's
    // order.
    for (const auto& [k, v] : table()) names.push_back(k);
    return names;
}

// Digits use a narrower cell than the icons: they centre on about x = 30 and their paths run from
// y 14 to 86. Code that centres a digit must allow for that instead of assuming a middle at 50.
Glyph digit(int d) {
    static const char* paths[10] = {
        nullptr,
        "M17 29L34 16L34 84",
        "M12 32Q12 14 30 14Q48 14 48 32Q48 46 32 60L12 84L50 84",
        "M12 23Q20 14 30 14Q48 14 48 31Q48 48 30 48Q50 48 50 66Q50 86 30 86Q18 86 10 78",
        "M40 86L40 14L10 62L52 62",
        "M48 14L18 14L14 46Q22 40 32 40Q52 40 52 62Q52 86 30 86Q18 86 10 78",
        "M46 18Q40 14 32 14Q12 14 12 50Q12 86 31 86Q50 86 50 66Q50 46 31 46Q18 46 12 56",
        "M10 14L50 14L24 86",
        nullptr,
        "M14 82Q20 86 28 86Q48 86 48 50Q48 14 29 14Q10 14 10 34Q10 54 29 54Q42 54 48 44",
    };
    if (d == 0) return {L(ellipse(30, 50, 19, 34), 16)};
    // The rings' centre lines end at y 47 and start at y 49, so strokes 15 wide overlap and merge
    // at the waist.
    if (d == 8) return {L(ellipse(30, 31, 15, 16), 15), L(ellipse(30, 67, 19, 18), 15)};
    // The checks for 0, 8 and the range must come before the lookup: those two slots are null, and
    // a string cannot be built from a null pointer.
    if (d < 0 || d > 9) return {};
    return {L(paths[d], 16)};
}

void drawGlyphScaled(Pic& pic, const Glyph& g, double x, double y, double scale, const GlyphStyle& style) {
    // The point (x, y) is where the grid's top left corner lands, not the glyph's middle. At scale
    // 0.64 and x = 10, grid x 50 ends up at 42. Outlines and line widths shrink by the same
    // factor.
    pic.begin("translate(" + fmt(x) + " " + fmt(y) + ") scale(" + fmt(scale) + ")");
    const double ow = style.outlineWidth * 2;
    // All outlines first, so touching parts merge into one silhouette.
    for (const auto& p : g) {
        if (!p.outline) continue;
        if (p.kind == GlyphPart::Line)
            pic.line(p.d, style.outline, p.width + ow);
        else
            pic.svg().add("<path d='" + p.d + "' fill='" + style.outline + "'" +
                          (p.evenOdd ? " fill-rule='evenodd'" : "") + " stroke='" + style.outline +
                          "' stroke-width='" + fmt(ow) + "' stroke-linejoin='round'/>");
    }
    const std::string main = pic.vertical(10, 90, style.top, style.bottom);
    // This pass must wait until every outline is down. Painting part by part would let the outline
    // of the lock's body cut across the shackle drawn before it.
    for (const auto& p : g) {
        const std::string paint = p.colour ? p.colour : main;
        if (p.kind == GlyphPart::Line) {
            pic.line(p.d, paint, p.width);
        } else {
            // A thin stroke of the same paint rounds the corners of filled parts.
            pic.svg().add("<path d='" + p.d + "' fill='" + paint + "'" + (p.evenOdd ? " fill-rule='evenodd'" : "") +
                          (p.outline ? " stroke='" + paint + "' stroke-width='3' stroke-linejoin='round'" : "") +
                          "/>");
        }
    }
    pic.end();
}

void drawGlyph(Pic& pic, const Glyph& g, double x, double y, double size, const GlyphStyle& style) {
    // The size is the side of the whole 100 unit grid, margins included: size 64 gives scale 0.64.
    drawGlyphScaled(pic, g, x, y, size / 100.0, style);
}

}  // namespace uikit
