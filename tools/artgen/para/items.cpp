// The ten card pictures, each in a colour of its own so a glance tells them apart: a dress, a handbag,
// a high-heeled shoe, a bow, a lipstick, a tiara, heart sunglasses, an amber perfume bottle, a sun hat and
// a T-shirt. Drawn in the card's 300 x 400 space around (150, 210).
#include <array>
#include <string>

#include "tools/artgen/doll/geom.h"
#include "tools/artgen/doll/palette.h"
#include "tools/artgen/para/para.h"

namespace artgen::para {

namespace pal = artgen::palette;
using artgen::doll::darker;
using artgen::doll::lighter;
using artgen::doll::starPath;

namespace {

// Stroke widths: kContour goes round the big shapes, kDetail round small parts and along creases.
// Handles, straps and other line-like parts use neither; they are stroked twice with widths of
// their own, dark and wide first, then coloured and narrower.
constexpr double kContour = 5, kDetail = 3;

// One coordinate pair for path data. The caller adds the command letter and the spaces between
// pairs.
std::string P(double x, double y) { return fmt(x) + " " + fmt(y); }

// A translucent spot without a contour. It has to be drawn after the shape it lights, because
// later shapes cover earlier ones.
void shine(Svg& s, double x, double y, double rx, double ry, double opacity = 0.55) {
    s.ellipse(x, y, rx, ry, pal::shine, "none", 0, opacity);
}

// Strokes creases without filling them. d may hold several M subpaths, so one call can draw a pair
// of creases. Pass the plain base colour, not the result of shade(), because the crease tone is
// computed from it.
void fold(Svg& s, const std::string& d, const std::string& colour) {
    s.path(d, "none", darker(colour, 0.35), kDetail, 0.5);
}

// Built from back to front: straps, skirt, bodice, belt, heart. Each later piece hides the raw
// edge of the one before it, so the order matters.
void dress(Svg& s) {
    const std::string c = pal::pink;
    // The same path twice: 10 wide in the outline colour, then 5 wide in pink, which leaves a dark
    // rim of 2.5 on each side.
    s.path("M122 96 L128 142 M178 96 L172 142", "none", pal::outline, 10);
    s.path("M122 96 L128 142 M178 96 L172 142", "none", darker(c, 0.1), 5);
    std::string hem = "M183 196 L240 304";
    const int scallops = 5;
    // Scallops run from right to left, 36 wide each: the first goes from 240 to 204 with its
    // control point at (222, 326), so it dips to y 315, halfway to the control point. Five of them
    // end at 240 - 5 * 36 = 60, the mirror of 240 about x = 150; a new count needs a new width to
    // keep the skirt symmetric.
    for (int i = 0; i < scallops; ++i) {
        const double x0 = 240 - i * 36.0, x1 = x0 - 36;
        hem += " Q" + P((x0 + x1) / 2, 326) + " " + P(x1, 304);
    }
    // From the last scallop's end at (60, 304) the path climbs to the left waist, and Z closes it
    // along the waistline.
    s.path(hem + " L117 196 Z", shade(s, c, 60, 190, 240, 330), pal::outline, kContour);
    fold(s, "M140 204 Q128 250 112 300 M160 204 Q170 250 186 302", c);
    s.path("M110 144 Q130 128 150 144 Q170 128 190 144 L183 198 Q150 206 117 198 Z",
           shade(s, c, 110, 130, 190, 200), pal::outline, kContour);
    // The belt spans the seam where the bodice ends over the top of the skirt.
    s.path("M114 188 Q150 198 186 188 L184 206 Q150 214 116 206 Z", pal::rose, pal::outline, kDetail);
    s.path(heartPath(150, 200, 11), pal::gold, pal::outline, kDetail);
    shine(s, 128, 158, 8, 5);
    shine(s, 92, 286, 9, 4, 0.4);
}

// The handle comes first so that its ends, at y 178, disappear behind the body, which starts at y
// 172. The flap shares the body's top corners, so the two must be moved together.
void handbag(Svg& s) {
    const std::string c = pal::violet;
    s.path("M100 178 Q98 96 150 96 Q202 96 200 178", "none", pal::outline, 18);
    s.path("M100 178 Q98 96 150 96 Q202 96 200 178", "none", lighter(c, 0.2), 9);
    s.path("M82 172 L218 172 L240 298 Q242 318 222 318 L78 318 Q58 318 60 298 Z", shade(s, c, 60, 172, 240, 318),
           pal::outline, kContour);
    fold(s, "M74 296 L226 296", c);
    s.path("M82 172 L218 172 L211 232 Q150 262 89 232 Z", shade(s, lighter(c, 0.2), 82, 172, 218, 250),
           pal::outline, kContour);
    // The flap's curve bottoms out at y 247, so a clasp centred at 244 sits across its lowest
    // point.
    s.ellipse(150, 244, 14, 14, shade(s, pal::gold, 136, 230, 164, 258), pal::outline, kDetail);
    s.ellipse(146, 240, 4, 3, pal::shine, "none", 0, 0.8);
    shine(s, 104, 194, 12, 5);
}

void shoe(Svg& s) {
    const std::string c = "#e8445f";
    s.path("M80 178 Q74 228 86 260 L96 318 L114 318 L110 274 Q146 282 182 300 L238 308 Q262 306 256 286 "
           "Q250 268 226 262 Q190 252 160 232 Q118 220 80 178 Z",
           shade(s, c, 70, 178, 256, 318), pal::outline, kContour);
    s.path("M86 190 Q118 226 156 236 Q120 240 94 224 Z", darker(c, 0.35), pal::outline, kDetail);
    // The heel is already part of the silhouette; this repaints it darker using the same four
    // corners, so a change to one path has to be made in the other.
    s.path("M86 260 L96 318 L114 318 L110 274 Z", darker(c, 0.3), pal::outline, kDetail);
    fold(s, "M112 276 Q150 290 182 304 L238 312", c);
    s.path(starPath(214, 264, 15, 6, 5), pal::gold, pal::outline, kDetail);
    shine(s, 202, 276, 14, 5, 0.5);
    shine(s, 92, 210, 4, 14, 0.4);
}

// Tails first, then the loops, then the knot, which hides the place where all four pieces meet.
void bow(Svg& s) {
    const std::string c = pal::teal;
    // One gradient spans the whole bow and is shared by tails and loops, so the light runs across
    // them as one object instead of starting again on each piece.
    const std::string fill = shade(s, c, 60, 140, 240, 300);
    s.path("M140 214 L112 304 L132 296 L144 312 L156 218 Z", fill, pal::outline, kContour);
    s.path("M160 214 L188 304 L168 296 L156 312 L144 218 Z", fill, pal::outline, kContour);
    s.path("M150 196 C118 140 60 134 62 198 C64 262 120 250 150 214 Z", fill, pal::outline, kContour);
    s.path("M150 196 C182 140 240 134 238 198 C236 262 180 250 150 214 Z", fill, pal::outline, kContour);
    fold(s, "M138 200 Q104 182 86 190 M138 210 Q110 226 92 222", c);
    fold(s, "M162 200 Q196 182 214 190 M162 210 Q190 226 208 222", c);
    // Three dots on each loop, mirrored about x = 150: 88 pairs with 212, 78 with 222 and 116 with
    // 184.
    for (auto [x, y] : std::array<std::pair<double, double>, 6>{
             {{88, 170}, {78, 212}, {116, 232}, {212, 170}, {222, 212}, {184, 232}}})
        s.ellipse(x, y, 6, 6, pal::white, "none", 0, 0.75);
    s.rect(132, 184, 36, 44, 12, shade(s, lighter(c, 0.15), 132, 184, 168, 228), pal::outline, kContour);
    shine(s, 142, 196, 5, 7, 0.6);
}

// Drawn from the top down, each part overlapping the last so that no gap shows: the collar starts
// at y 190 over a stick ending at 196, and the case at 236 over a collar ending at 240.
void lipstick(Svg& s) {
    s.path("M124 196 L124 136 Q124 112 176 96 L176 196 Z", shade(s, pal::rose, 124, 96, 176, 196), pal::outline,
           kContour);
    shine(s, 136, 150, 5, 18, 0.5);
    s.rect(118, 190, 64, 50, 6, shade(s, pal::silver, 118, 190, 182, 240), pal::outline, kContour);
    s.rect(106, 236, 88, 86, 10, shade(s, pal::gold, 106, 236, 194, 322), pal::outline, kContour);
    fold(s, "M108 256 L192 256", pal::gold);
    s.path(heartPath(150, 288, 12), pal::rose, pal::outline, kDetail);
    shine(s, 122, 282, 5, 20, 0.45);
}

void tiara(Svg& s) {
    const std::string gold = pal::gold;
    s.path("M76 286 L94 196 L120 250 L150 150 L180 250 L206 196 L224 286 Q150 258 76 286 Z",
           shade(s, gold, 76, 150, 224, 286), pal::outline, kContour);
    // The band goes over the foot of the spikes and hides their lower edge.
    s.path("M70 284 Q150 252 230 284 L226 308 Q150 278 74 308 Z", shade(s, darker(gold, 0.05), 70, 252, 230, 308),
           pal::outline, kContour);
    // Each pearl is centred 6 above a spike's tip, such as (150, 144) over (150, 150); with radius
    // 11 it covers the point.
    for (auto [x, y] : std::array<std::pair<double, double>, 3>{{{94, 190}, {150, 144}, {206, 190}}}) {
        s.ellipse(x, y, 11, 11, s.radialGradient(x - 3, y - 4, 14, {{0, pal::white}, {1, pal::silver}}),
                  pal::outline, kDetail);
    }
    s.path("M150 198 Q166 218 150 244 Q134 218 150 198 Z", shade(s, pal::pink, 134, 198, 166, 244), pal::outline,
           kDetail);
    for (double x : {112.0, 188.0}) s.ellipse(x, 268, 9, 9, shade(s, pal::sky, x - 9, 259, x + 9, 277),
                                              pal::outline, kDetail);
    shine(s, 146, 210, 3, 7, 0.8);
    shine(s, 120, 282, 14, 3, 0.45);
}

// Arms and bridge are drawn first because the heart frames then cover their inner ends.
void sunglasses(Svg& s) {
    const std::string frame = pal::blue;
    s.path("M58 196 L30 176", "none", pal::outline, 12);
    s.path("M242 196 L270 176", "none", pal::outline, 12);
    s.path("M58 196 L30 176 M242 196 L270 176", "none", frame, 6);
    s.path("M128 204 Q150 186 172 204", "none", pal::outline, 14);
    s.path("M128 204 Q150 186 172 204", "none", frame, 7);
    // Frames of size 50 reach 1.1 * 50 = 55 to each side, so they span 41 to 151 and 149 to 259
    // and just overlap in the middle. Changing the size or the centres opens a gap or deepens the
    // overlap.
    for (double cx : {96.0, 204.0}) {
        s.path(heartPath(cx, 214, 50), shade(s, frame, cx - 55, 160, cx + 55, 262), pal::outline, kContour);
        // The lens shares the frame's centre at size 36, so the frame shows as a rim of about 15
        // at the widest point.
        s.path(heartPath(cx, 214, 36), s.linearGradient(cx, 176, cx, 250, {{0, "#ffd6ea"}, {1, pal::pink}}),
               pal::outline, kDetail);
        // The glint is placed relative to cx, so both lenses catch the light on the same side
        // rather than mirrored.
        s.path("M" + P(cx - 26, 202) + " Q" + P(cx - 20, 184) + " " + P(cx - 6, 188), "none", pal::white, 5, 0.8);
    }
}

void perfume(Svg& s) {
    const std::string glass = "#ffc98a";  // amber
    s.path("M182 130 Q214 122 222 142", "none", pal::outline, 8);
    s.path("M182 130 Q214 122 222 142", "none", pal::gold, 3.5);
    s.ellipse(228, 156, 17, 19, shade(s, pal::rose, 211, 137, 245, 175), pal::outline, kContour);
    s.path("M92 196 Q92 174 114 174 L186 174 Q208 174 208 196 L208 296 Q208 318 186 318 L114 318 Q92 318 92 296 Z",
           shade(s, glass, 92, 174, 208, 318), pal::outline, kContour);
    // The liquid keeps 10 away from the glass at the sides and bottom, and lets some of the glass
    // shading through. Its level is y 236; to change it, alter both top points and the gradient's
    // start.
    s.path("M102 236 L198 236 L198 294 Q198 308 184 308 L116 308 Q102 308 102 294 Z",
           shade(s, "#ff9f5a", 102, 236, 198, 308), "none", 0, 0.75);
    s.path(heartPath(150, 262, 18), pal::white, pal::outline, kDetail, 0.9);
    // The neck overlaps the bottle's top by 2, and the cap drawn next overlaps the neck by 2,
    // which closes the joints.
    s.rect(134, 152, 32, 24, 4, shade(s, pal::gold, 134, 152, 166, 176), pal::outline, kDetail);
    s.rect(124, 110, 52, 44, 12, shade(s, pal::gold, 124, 110, 176, 154), pal::outline, kContour);
    s.path(starPath(150, 132, 11, 4.5, 4, 0), pal::white, "none", 0, 0.8);
    shine(s, 110, 214, 6, 22, 0.55);
}

void sunHat(Svg& s) {
    const std::string straw = "#f5cf7e";
    s.ellipse(150, 266, 122, 44, shade(s, straw, 28, 222, 272, 310), pal::outline, kContour);
    s.ellipse(150, 266, 100, 32, "none", darker(straw, 0.3), kDetail, 0.45);
    s.path("M94 262 Q90 168 150 164 Q210 168 206 262 Q150 282 94 262 Z", shade(s, straw, 94, 164, 206, 282),
           pal::outline, kContour);
    // The band's lower edge repeats the crown's closing curve from (206, 262) to (94, 262), so it
    // lies flush; reshape both together.
    s.path("M95 236 Q150 254 205 236 L206 262 Q150 282 94 262 Z", shade(s, pal::rose, 94, 236, 206, 282),
           pal::outline, kDetail);
    s.path(starPath(190, 246, 22, 12, 5), s.radialGradient(190, 246, 22, {{0, pal::white}, {1, pal::pink}}),
           pal::outline, kDetail);
    s.ellipse(190, 246, 7, 7, pal::lemon, pal::outline, 2);
    fold(s, "M118 196 Q150 188 182 196", straw);
    shine(s, 124, 192, 10, 6, 0.5);
}

void tshirt(Svg& s) {
    const std::string c = pal::mint;
    s.path("M110 120 Q150 142 190 120 L248 154 L224 204 L198 192 L198 314 Q150 324 102 314 L102 192 L76 204 "
           "L52 154 Z",
           shade(s, c, 52, 120, 248, 324), pal::outline, kContour);
    s.path("M118 124 Q150 152 182 124", "none", pal::outline, kDetail);
    // The creases start at corners of the silhouette: two at the sleeve ends, two at the armpits.
    fold(s, "M224 204 L236 178 M76 204 L64 178 M102 192 L102 220 M198 192 L198 220", c);
    s.path(heartPath(150, 244, 30), shade(s, pal::rose, 118, 214, 182, 276), pal::outline, kDetail);
    shine(s, 138, 234, 6, 4, 0.7);
    shine(s, 84, 160, 12, 5, 0.45);
}

}  // namespace

// Wraps round after ten: 1 takes the first tint, 10 the last and 11 the first again. n must be at
// least 1, since 0 would give -1, which turns into a huge index.
std::string itemTint(int n) {
    static const std::array<const char*, 10> tints{"#ffd9ea", "#e3d6ff", "#ffcdd3", "#cdeff0", "#f1ecf6",
                                                    "#fff0b8", "#d6e9ff", "#ffe3c8", "#f6e2f2", "#d4f7ea"};
    return tints[size_t((n - 1) % 10)];
}

// Picture 10 is the default case, so numbers outside 1 to 9 also draw the T-shirt. Unlike
// itemTint() this does not wrap: 11 would put the T-shirt on the dress's tint. The case order has
// to match the tint order.
void drawItem(Svg& s, int n) {
    switch (n) {
        case 1: return dress(s);
        case 2: return handbag(s);
        case 3: return shoe(s);
        case 4: return bow(s);
        case 5: return lipstick(s);
        case 6: return tiara(s);
        case 7: return sunglasses(s);
        case 8: return perfume(s);
        case 9: return sunHat(s);
        default: return tshirt(s);
    }
}

}  // namespace artgen::para
