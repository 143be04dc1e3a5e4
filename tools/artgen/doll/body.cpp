/*
 * Paints the doll's body in layers on a canvas 512 wide, where the right side is the left one
 * reflected about x 256. drawBody picks the colours with look, then draws limbs, torso, head, skin
 * details and underwear; later layers cover the edges of earlier ones, so the order matters. Most
 * shapes start as a few hand-placed points or joints that are mirrored, smoothed into a closed
 * path and outlined. The top takes its side edges from torsoLeftX, whose table has to follow the
 * outline drawn by torso.
 */
#include "tools/artgen/doll/body.h"

#include <algorithm>
#include <vector>

#include "tools/artgen/doll/geom.h"
#include "tools/artgen/doll/palette.h"

namespace artgen::doll {
namespace pal = artgen::palette;

// Any number other than 2 gives the light look. Both looks are static, so the returned reference
// stays valid after the call.
const Look& look(int n) {
    // The values are matched to the fields of Look by position, so a field added in the middle of
    // the struct needs a value at the same place in both looks.
    static const Look light{pal::skinLight, pal::skinLightShade, pal::blush, "#ffc2da", pal::rose,
                            "#ef6f86", "#c94a68", false};
    static const Look tan{pal::skinTan, pal::skinTanShade, "#e8707e", "#b7e8dc", "#3fae9a",
                          "#d4566c", "#a83a55", true};
    return n == 2 ? tan : light;
}

// Interpolates linearly between the table's points. At y 450 it lies 5 of 50 units between (445,
// 196) and (495, 206), which gives 197. The drawn torso is smoothed through its points, so the
// result is close to the visible edge rather than exact.
double torsoLeftX(double y) {
    // The pairs are y first, then x, the reverse of Pt, and must be sorted by rising y for the
    // search below.
    static const std::vector<std::pair<double, double>> side{{337, 188}, {352, 177}, {380, 183}, {405, 189},
                                                             {445, 196}, {495, 206}, {530, 199}, {565, 190},
                                                             {598, 192}};
    // Heights above the table take its first x, 188; those below it take the last, 192.
    if (y <= side.front().first) return side.front().second;
    for (size_t i = 1; i < side.size(); ++i)
        if (y <= side[i].first) {
            // The earlier checks have ruled out y at or above point i - 1, so y1 is greater than
            // y0 and the division is never by zero.
            auto [y0, x0] = side[i - 1];
            auto [y1, x1] = side[i];
            return x0 + (x1 - x0) * (y - y0) / (y1 - y0);
        }
    return side.back().second;
}

namespace {

// Expects at least one point, with the last on x 256.
std::vector<Pt> bothSides(const std::vector<Pt>& leftHalfTopToBottom) {
    // Left half runs top to bottom ending on the centre line; the right half comes back up.
    auto right = mirrored(reversed(leftHalfTopToBottom));
    // The first mirrored point is the centre point again, such as (256, 615), so it is dropped to
    // keep the smoothed curve from getting a doubled point.
    right.erase(right.begin());
    return joined(leftHalfTopToBottom, right);
}

// Each limb is a chain of joints, given as x, y and half width, that tube turns into an outline.
// Feet and hands come after the legs and arms so that they cover the open-looking ends: the leg
// stops at y 925 while the foot starts at 920.
void limbs(Svg& s, const std::string& fill) {
    const std::vector<Joint> leg{{224, 585, 34}, {226, 690, 27}, {228, 770, 19}, {229, 850, 21}, {232, 925, 13}};
    std::vector<Joint> legR;
    // Only x is reflected; height and half width carry over. The knee at x 228 becomes 284, which
    // is where details draws the right knee's crease.
    for (auto j : leg) legR.push_back({512 - j.x, j.y, j.half});
    s.path(smoothClosed(tube(leg)), fill, pal::outline, pal::contour);
    s.path(smoothClosed(tube(legR)), fill, pal::outline, pal::contour);

    const std::vector<Pt> foot{{218, 922}, {245, 920}, {252, 950}, {249, 978}, {234, 988},
                               {208, 988}, {197, 980}, {202, 967}, {219, 952}};
    s.path(smoothClosed(foot), fill, pal::outline, pal::contour);
    s.path(smoothClosed(mirrored(foot)), fill, pal::outline, pal::contour);

    const std::vector<Joint> arm{{191, 350, 19}, {174, 410, 17}, {160, 470, 14.5}, {154, 530, 13}, {151, 572, 11.5}};
    std::vector<Joint> armR;
    for (auto j : arm) armR.push_back({512 - j.x, j.y, j.half});
    s.path(smoothClosed(tube(arm)), fill, pal::outline, pal::contour);
    s.path(smoothClosed(tube(armR)), fill, pal::outline, pal::contour);

    const std::vector<Pt> hand{{139, 574}, {161, 569}, {166, 584}, {174, 596}, {167, 603},
                               {163, 612}, {150, 619}, {139, 611}, {135, 593}};
    s.path(smoothClosed(hand), fill, pal::outline, pal::contour);
    s.path(smoothClosed(mirrored(hand)), fill, pal::outline, pal::contour);
}

void torso(Svg& s, const std::string& fill) {
    // Runs from the neck down to the centre of the crotch. The neck's top edge at y 282 is hidden
    // later by the face, which reaches down to y 300.
    const std::vector<Pt> left{corner(240, 282), {240, 316}, {214, 329}, {188, 337}, {177, 352}, {183, 380},
                               {189, 405},       {196, 445}, {206, 495}, {199, 530}, {190, 565}, {192, 594},
                               {212, 608},       {256, 615}};
    s.path(smoothClosed(bothSides(left)), fill, pal::outline, pal::contour);
}

void head(Svg& s, const Look& lk) {
    // Ears behind the head.
    for (double x : {166.0, 346.0}) {
        s.ellipse(x, 218, 13, 19, lk.skin, pal::outline, pal::contour);
        // Flips the fold's offsets so that the ears mirror each other: the curve starts at 162 on
        // the left ear and at 350 on the right.
        double dir = x < 256 ? 1 : -1;
        s.path("M" + fmt(x - 4 * dir) + ",208 Q" + fmt(x - 7 * dir) + ",220 " + fmt(x) + ",230", "none", lk.shade,
               pal::detail);
    }
    // Shadow under the chin, on the neck.
    s.ellipse(256, 300, 24, 13, lk.shade, "none", 0, 0.6);
    // The light centre lies up and to the left of the face's middle at (256, 200), so the shade
    // gathers towards the lower right.
    auto face = s.radialGradient(236, 172, 160, {{0, lighter(lk.skin, 0.35)}, {0.6, lk.skin}, {1, lk.shade}});
    s.path("M256,100 C312,100 348,140 348,200 C348,258 308,300 256,300 C204,300 164,258 164,200 "
           "C164,140 200,100 256,100Z",
           face, pal::outline, pal::contour);
    s.ellipse(198, 252, 18, 10, lk.blush, "none", 0, 0.4);
    s.ellipse(314, 252, 18, 10, lk.blush, "none", 0, 0.4);
    s.path("M251,241 Q256,246 261,241", "none", lk.shade, pal::detail);
}

void details(Svg& s, const Look& lk) {
    s.path("M221,338 Q232,344 245,341", "none", lk.shade, pal::detail, 0.8);
    s.path("M291,338 Q280,344 267,341", "none", lk.shade, pal::detail, 0.8);
    s.ellipse(256, 508, 2.5, 4, lk.shade);
    for (double x : {228.0, 284.0}) s.path("M" + fmt(x - 8) + ",779 Q" + fmt(x) + ",785 " + fmt(x + 8) + ",779",
                                           "none", lk.shade, 2, 0.7);
    // Fingers and toes.
    s.path("M144,603 L147,613 M151,604 L153,615", "none", lk.shade, 2, 0.8);
    // The right hand's and foot's marks are reflected by hand as 512 - x, for example 144 to 368,
    // so a change to one side must be repeated on the other.
    s.path("M368,603 L365,613 M361,604 L359,615", "none", lk.shade, 2, 0.8);
    s.path("M207,976 L210,986 M216,976 L218,986", "none", lk.shade, 2, 0.7);
    s.path("M305,976 L302,986 M296,976 L294,986", "none", lk.shade, 2, 0.7);
}

// Two triangles meet at the centre, each reaching size sideways and 0.7 * size up and down; the
// knot is drawn last to cover the point where they meet.
void bow(Svg& s, double cx, double cy, double size, const std::string& fill) {
    const double k = size;
    s.path("M" + fmt(cx) + "," + fmt(cy) + " L" + fmt(cx - k) + "," + fmt(cy - k * 0.7) + " L" + fmt(cx - k) + "," +
               fmt(cy + k * 0.7) + "Z M" + fmt(cx) + "," + fmt(cy) + " L" + fmt(cx + k) + "," + fmt(cy - k * 0.7) +
               " L" + fmt(cx + k) + "," + fmt(cy + k * 0.7) + "Z",
           fill, pal::outline, pal::fine);
    s.ellipse(cx, cy, k * 0.3, k * 0.35, fill, pal::outline, pal::fine);
}

void underwearTop(Svg& s, const Look& lk) {
    auto fill = s.linearGradient(0, 380, 0, 452, {{0, lighter(lk.wearMain, 0.35)}, {1, lk.wearMain}});
    // The sporty cut starts 14 units higher than the other one.
    const double yTop = lk.sporty ? 372 : 386, yBottom = 450;
    // Straps first so the cup covers their ends.
    for (double side : {-1.0, 1.0}) {
        const double xs = 256 + side * 44, xe = 256 + side * 36;
        const std::string d = "M" + fmt(xs) + "," + fmt(yTop + 4) + " L" + fmt(xe) + ",331";
        // Stroking the same line twice, wide and dark and then narrower in colour, gives the strap
        // an outline of 2.5 a side when sporty and 2.25 otherwise.
        s.path(d, "none", pal::outline, lk.sporty ? 13 : 8.5);
        s.path(d, "none", lk.sporty ? lk.wearMain : lk.wearTrim, lk.sporty ? 8 : 4);
    }
    // The edge lies 2 units outside the torso's so that the cloth covers the skin's side.
    std::vector<Pt> left{{torsoLeftX(yTop + 2) - 2, yTop + 2}, {torsoLeftX(420) - 2, 420},
                         {torsoLeftX(yBottom) - 2, yBottom}};
    std::vector<Pt> pts;
    if (lk.sporty) {
        pts = {{256, yTop + 10}, left[0], left[1], left[2], {256, yBottom + 3}};
    } else {
        pts = {corner(256, yTop + 10), {222, yTop - 5}, left[0], left[1], left[2], {256, yBottom + 3}};
    }
    // The first and last points lie on the centre line and are left out of the mirrored half, so
    // each occurs once in the closed outline.
    auto right = mirrored(reversed(std::vector<Pt>(pts.begin() + 1, pts.end() - 1)));
    std::vector<Pt> all(pts.begin(), pts.end());
    all.insert(all.end(), right.begin(), right.end());
    s.path(smoothClosed(all), fill, pal::outline, pal::contour);
    if (lk.sporty) {
        s.path("M" + fmt(torsoLeftX(436)) + ",436 Q256,442 " + fmt(512 - torsoLeftX(436)) + ",436 L" +
                   fmt(512 - torsoLeftX(450) + 1) + ",450 Q256,456 " + fmt(torsoLeftX(450) - 1) + ",450Z",
               lk.wearTrim, pal::outline, pal::detail);
    } else {
        s.path("M214,440 Q256,450 298,440", "none", lk.wearTrim, pal::fine, 0.8);
        bow(s, 256, yTop + 12, 9, lk.wearTrim);
    }
    s.ellipse(226, 404, 14, 6, pal::shine, "none", 0, 0.45);
}

void underwearBottom(Svg& s, const Look& lk) {
    auto fill = s.linearGradient(0, 540, 0, 634, {{0, lighter(lk.wearMain, 0.3)}, {1, lk.wearMain}});
    // Runs from the crotch up to the waist. It has no centre points, so the mirrored half is used
    // whole and the waist and crotch centres are added between the halves. These are fixed numbers
    // that do not follow torsoLeftX.
    const std::vector<Pt> left{{248, 629}, {222, 612}, {193, 594}, {187, 570}, corner(195, 539)};
    auto right = mirrored(reversed(left));
    std::vector<Pt> all = left;
    all.push_back({256, 544});
    all.insert(all.end(), right.begin(), right.end());
    all.push_back({256, 634});
    s.path(smoothClosed(all), fill, pal::outline, pal::contour);
    if (lk.sporty) {
        s.path("M195,539 Q256,545 317,539 L318,553 Q256,559 194,553Z", lk.wearTrim, pal::outline, pal::detail);
    } else {
        s.path("M196,548 Q256,555 316,548", "none", lk.wearTrim, pal::fine, 0.8);
        bow(s, 256, 556, 8, lk.wearTrim);
    }
}

}  // namespace

void drawBody(Svg& s, int lookNumber) {
    const Look& lk = look(lookNumber);
    // Limbs and torso share one gradient across the figure, so the shading matches where they
    // join.
    auto skin = s.linearGradient(140, 0, 372, 0,
                                 {{0, lighter(lk.skin, 0.25)}, {0.55, lk.skin}, {1, mix(lk.skin, lk.shade, 0.6)}});
    limbs(s, skin);
    torso(s, skin);
    head(s, lk);
    details(s, lk);
    underwearBottom(s, lk);
    underwearTop(s, lk);
}

}  // namespace artgen::doll
