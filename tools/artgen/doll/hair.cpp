/*
 * Draws the doll's hair pictures, each chosen by a style name and a number from 1. drawHair looks
 * up the style's colours, turns the number into a richness from 1 to 7, packs both into a drawing
 * context and calls the style's function. That function paints hair masses, cap, locks, braids or
 * buns in back-to-front order and ends with trim, which adds ornaments according to richness. The
 * style name is the key to the tables of counts, colours, functions and tile frames, so these must
 * stay in step.
 */
#include "tools/artgen/doll/hair.h"

#include <cmath>
#include <functional>
#include <map>

#include "tools/artgen/doll/hair_parts.h"
#include "tools/artgen/doll/palette.h"

namespace artgen::doll {
namespace pal = artgen::palette;
using namespace hair;

// The names also serve as output folder names. A new style needs a row here, in colours() and in
// drawers(); without the last two, drawHair throws from at().
const std::vector<HairStyle>& hairStyles() {
    static const std::vector<HairStyle> styles{{"dlin", 7},  {"kare", 5},    {"kosa", 5},   {"kosichki", 5},
                                               {"kudr", 7},  {"lopatki", 6}, {"puchki", 7}, {"puchok", 5},
                                               {"hvost", 6}, {"other", 5}};
    return styles;
}

namespace {

namespace hc {  // hair colours
const char* chestnut = "#9a5a3a";
const char* cocoa = "#5e3a2c";
const char* blonde = "#f2c86e";
const char* honey = "#d8954a";
const char* raven = "#3f3146";
const char* auburn = "#bb5431";
const char* pink = "#ff9fc9";
const char* lilac = "#b9a0f2";
const char* platinum = "#f4e6cf";
const char* sky = "#82b8f0";
const char* mint = "#86d9bd";
}  // namespace hc

const std::map<std::string, std::vector<const char*>>& colours() {
    using namespace hc;
    // Each list is as long as the style's picture count, so no two pictures of one style share a
    // base colour. If a count grows past its list, the colours start again from the first.
    static const std::map<std::string, std::vector<const char*>> table{
        {"dlin", {chestnut, blonde, raven, pink, auburn, lilac, platinum}},
        {"kare", {cocoa, honey, raven, sky, pink}},
        {"kosa", {blonde, chestnut, auburn, lilac, mint}},
        {"kosichki", {auburn, blonde, cocoa, pink, sky}},
        {"kudr", {honey, cocoa, raven, auburn, pink, blonde, lilac}},
        {"lopatki", {chestnut, blonde, raven, mint, pink, platinum}},
        {"puchki", {cocoa, blonde, chestnut, lilac, pink, sky, platinum}},
        {"puchok", {chestnut, raven, blonde, auburn, lilac}},
        {"hvost", {blonde, cocoa, pink, raven, sky, auburn}},
        {"other", {chestnut, raven, honey, pink, lilac}},
    };
    return table;
}

const std::vector<const char*> kAccents{pal::rose, pal::sky, pal::mint, pal::lemon, pal::lavender, pal::coral,
                                        pal::pink};

// The defaults suit hair with a plain crown. A style overrides only what would collide with its
// own buns, tails or braids, and an empty list drops that ornament.
struct Trims {
    Pt clip{310, 140};
    double clipAngle = -35;
    std::vector<Pt> bows{{322, 126}};
    double bowSize = 17;
    std::vector<Pt> flowers{{198, 128}, {182, 150}};
    std::vector<Pt> pearlArc{{196, 132}, {224, 112}, {256, 106}, {288, 112}, {316, 132}};
    bool tiara = false;
};

// Ornaments build up with richness: a clip at 3 and 4, bows from 4, flowers from 5, pearls from 6,
// tiara and sparkles at 7. The clip goes away at 5, just when the flowers arrive. In a style with
// seven pictures the picture number equals the richness.
void trim(Ctx& c, const Trims& t) {
    if (c.rich >= 3 && c.rich < 5) clip(c, t.clip.x, t.clip.y, t.clipAngle);
    if (c.rich >= 6 && !t.pearlArc.empty()) pearls(c, t.pearlArc, 9);
    if (c.rich >= 7 && t.tiara) tiara(c, 104);
    if (c.rich >= 4)
        for (const auto& b : t.bows) bow(c, b.x, b.y, t.bowSize, b.x < 256 ? 15 : -15);
    if (c.rich >= 5)
        for (const auto& f : t.flowers) flower(c, f.x, f.y, 10);
    if (c.rich >= 7) {
        sparkle(c, 214, 116, 7);
        sparkle(c, 300, 150, 5);
        sparkle(c, 170, 240, 6);
    }
}

// Long hair behind the face: outer edge from the crown down the left side, pointed ends, inner edge back up
// beside the neck; the right half mirrors it. The part across the crown is hidden under the cap.
std::vector<Pt> longMass(const std::vector<Pt>& outerLeft, const std::vector<Pt>& endsLeft,
                         const std::vector<Pt>& innerLeftUp) {
    // The left half runs down the outside, across the ends and up the inside.
    std::vector<Pt> left = joined(joined(outerLeft, endsLeft), innerLeftUp);
    std::vector<Pt> all = left;
    all.push_back({256, 132});
    // Mirroring alone would start the right half at the crown and make the outline cross itself.
    // Reversing first lets it go on from the inner edge: in dlin the path passes (184, 170), (256,
    // 132) and then (328, 170).
    auto right = mirrored(reversed(left));
    return joined(all, right);
}

// Makes sharp tips with smooth valleys between them; every second tip is shorter, and the sideways
// flick fades towards x1. For puchki (138 to 204, y 390, 4 tips, depth 14, flick -6) the first tip
// is at (141, 404), the valley after it at (154.5, 387.2) and the next tip at (159, 398.4).
std::vector<Pt> endsAt(double x0, double x1, double y, int tips, double depth, double flick) {
    std::vector<Pt> out;
    for (int i = 0; i < tips; ++i) {
        const double t = (i + 0.5) / tips, x = x0 + (x1 - x0) * t;
        out.push_back(corner(x + flick * (1 - t), y + (i % 2 ? depth * 0.6 : depth)));
        if (i + 1 < tips) out.push_back({x0 + (x1 - x0) * (i + 1.0) / tips, y - depth * 0.2});
    }
    return out;
}

// Resamples a polyline and pushes every other point outwards: a bumpy outline for curls.
std::vector<Pt> bumpy(const std::vector<Pt>& path, int count, double amp) {
    // Running length up to each point, so that the new points are evenly spaced along the path
    // however uneven the given ones are.
    std::vector<double> len{0};
    for (size_t i = 1; i < path.size(); ++i)
        len.push_back(len.back() + std::hypot(path[i].x - path[i - 1].x, path[i].y - path[i - 1].y));
    std::vector<Pt> out;
    for (int k = 0; k <= count; ++k) {
        const double want = len.back() * k / count;
        size_t i = 1;
        while (i + 1 < len.size() && len[i] < want) ++i;
        // The tiny lower bounds here and below keep repeated points from causing a division by
        // zero.
        const double u = (want - len[i - 1]) / std::max(1e-6, len[i] - len[i - 1]);
        const Pt &a = path[i - 1], &b = path[i];
        const double dx = b.x - a.x, dy = b.y - a.y, l = std::max(1e-6, std::hypot(dx, dy));
        // Odd points move out by the full amount and even ones move in by a quarter of it as sharp
        // corners: 13 out and 3.25 in for the curls. Outwards holds only for a path that runs from
        // the left over the top to the right; the other way round, the bumps would turn inward.
        const double push = k % 2 ? -amp : amp * 0.25;
        out.push_back({a.x + dx * u - dy / l * push, a.y + dy * u + dx / l * push, k % 2 == 0});
    }
    return out;
}

// The picture number is unused, but the parameter stays because the drawers share one signature.
void dlin(Ctx& c, int) {
    fill(c,
         smoothClosed(longMass({{204, 106}, {162, 146}, {146, 220}, {140, 300}, {136, 400}, {137, 500}},
                               endsAt(137, 206, 560, 5, 18, -4),
                               {{208, 500}, {210, 420}, {208, 350}, {196, 296}, {180, 258}, {184, 170}})),
         true);
    strands(c, {{{152, 260}, {148, 380}, {152, 520}}, {{180, 320}, {178, 420}, {182, 530}},
                {{360, 260}, {364, 380}, {360, 520}}, {{332, 320}, {334, 420}, {330, 530}}});
    // The cap has to follow the back mass, since it covers the part of the outline that crosses
    // the crown.
    cap(c, Fringe::Straight, 15, 252);
    sideLock(c, true, 340, 20, -2);
    sideLock(c, false, 340, 20, -2);
    Trims t;
    t.tiara = true;
    t.bows = {{330, 128}};
    trim(c, t);
}

void kare(Ctx& c, int n) {
    fill(c, smoothClosed(longMass({{204, 106}, {160, 146}, {147, 220}, {148, 272}},
                                  {{154, 300}, corner(170, 310), {186, 304}, corner(198, 296)},
                                  {{188, 272}, {178, 236}, {182, 170}})),
         true);
    // Odd pictures get the straight fringe and even ones the wispy one.
    cap(c, n % 2 ? Fringe::Straight : Fringe::Wispy, 17, 262);
    strands(c, {{{160, 230}, {164, 280}}, {{352, 230}, {348, 280}}});
    Trims t;
    t.bows = {{190, 130}};
    // The clip moves to the left side, so its angle changes sign as well.
    t.clip = {196, 140};
    t.clipAngle = 35;
    t.flowers = {{320, 126}, {336, 146}};
    trim(c, t);
}

void lopatki(Ctx& c, int) {
    fill(c, smoothClosed(longMass({{204, 106}, {162, 146}, {146, 220}, {142, 300}, {140, 370}},
                                  endsAt(132, 200, 428, 4, 16, -10),
                                  {{204, 380}, {206, 336}, {194, 294}, {180, 258}, {184, 170}})),
         true);
    strands(c, {{{156, 270}, {152, 340}, {150, 410}}, {{184, 320}, {182, 400}},
                {{356, 270}, {360, 340}, {362, 410}}, {{328, 320}, {330, 400}}});
    cap(c, Fringe::Swept, 15, 252);
    sideLock(c, true, 300, 18, -4);
    sideLock(c, false, 290, 16, 4);
    // Default trims fit here, as nothing rises above the crown.
    trim(c, {});
}

void puchok(Ctx& c, int) {
    // Drawn before the mass and the cap, so that they overlap the foot of the bun and it seems to
    // grow out of the hair.
    bun(c, 256, 82, 40);
    if (c.rich >= 3) tie(c, 256, 112, 26, 0);
    fill(c, smoothClosed(longMass({{204, 106}, {160, 146}, {148, 220}, {150, 262}},
                                  {corner(160, 284), {176, 270}},
                                  {{180, 240}, {182, 170}})),
         true);
    cap(c, Fringe::Wispy, 13, 248);
    sideLock(c, true, 370, 14, -8);
    sideLock(c, false, 370, 14, 8);
    Trims t;
    t.bows = {{256, 118}};
    t.bowSize = 15;
    t.flowers = {{222, 70}, {292, 74}};
    // The pearls arch over the bun instead of the forehead.
    t.pearlArc = {{222, 62}, {240, 50}, {256, 46}, {272, 50}, {290, 62}};
    trim(c, t);
}

void puchki(Ctx& c, int) {
    fill(c, smoothClosed(longMass({{204, 106}, {160, 146}, {146, 220}, {142, 300}, {142, 350}},
                                  endsAt(138, 204, 390, 4, 14, -6),
                                  {{206, 350}, {204, 320}, {194, 290}, {180, 256}, {184, 170}})),
         true);
    // The two buns mirror each other about the middle line (180 + 332 = 512) and go between the
    // back mass and the cap, which overlaps them.
    bun(c, 180, 104, 36);
    bun(c, 332, 104, 36);
    cap(c, Fringe::Straight, 13, 250);
    sideLock(c, true, 290, 14, -2);
    sideLock(c, false, 290, 14, 2);
    Trims t;
    t.bows = {{196, 136}, {316, 136}};
    t.bowSize = 13;
    t.clip = {322, 148};
    t.flowers = {{162, 92}, {350, 92}};
    t.pearlArc = {{202, 124}, {228, 110}, {256, 106}, {284, 110}, {310, 124}};
    trim(c, t);
}

void kosa(Ctx& c, int n) {
    cap(c, n % 2 ? Fringe::Parted : Fringe::Swept, 11, 250);
    // This patch beside the face leads the hair from the cap into the braid, which starts inside
    // it at (348, 256).
    fill(c, smoothClosed({{336, 200}, {360, 214}, {364, 262}, {346, 282}, {332, 250}}), true);
    braid(c, {{348, 256}, {350, 300}, {342, 346}, {330, 392}, {320, 438}, {314, 484}, {312, 526}}, 19);
    sideLock(c, true, 280, 12, -2);
    Trims t;
    // The bow sits just below the last braid point at y = 526, so move the two together.
    t.bows = {{313, 548}};
    t.bowSize = 15;
    t.flowers = {{344, 268}, {196, 128}};
    trim(c, t);
}

void kosichki(Ctx& c, int n) {
    cap(c, n % 2 ? Fringe::Wispy : Fringe::Straight, 11, 250);
    const std::vector<Pt> left{{166, 256}, {162, 300}, {168, 342}, {176, 384}, {182, 426}, {186, 466}};
    braid(c, left, 16);
    // Only the left braid is written out; the bows and flowers below are placed by hand and must
    // be kept symmetric when it changes.
    braid(c, mirrored(left), 16);
    Trims t;
    t.bows = {{186, 486}, {326, 486}};
    t.bowSize = 13;
    t.flowers = {{170, 262}, {342, 262}};
    trim(c, t);
}

void hvost(Ctx& c, int) {
    // Corners are the pointed ends of the tail and the plain points between them the smooth gaps.
    const std::vector<Pt> tail{{320, 108}, {352, 92}, {392, 110}, {418, 170}, {424, 250}, {416, 330},
                               corner(408, 404), {398, 372}, corner(386, 396), {376, 362}, corner(364, 380),
                               {366, 320}, {378, 250}, {368, 182}, {342, 140}};
    fill(c, smoothClosed(tail), true);
    strands(c, {{{360, 120}, {396, 180}, {400, 300}, {396, 370}}, {{350, 140}, {376, 220}, {384, 330}}});
    // The cap covers the root of the tail, and the tie comes after it so that it stays visible at
    // the join.
    cap(c, Fringe::Swept, 11, 246);
    tie(c, 334, 110, 16, 60);
    sideLock(c, true, 286, 14, -2);
    Trims t;
    t.bows = {{336, 104}};
    t.clip = {200, 136};
    t.clipAngle = 35;
    t.flowers = {{198, 128}, {360, 96}};
    trim(c, t);
}

void kudr(Ctx& c, int) {
    const std::vector<Pt> outer{{168, 300}, {140, 250}, {138, 170}, {170, 110}, {220, 82}, {256, 78},
                                {292, 82}, {342, 110}, {374, 170}, {372, 250}, {344, 300}};
    auto cloud = bumpy(outer, 22, 13);
    // These three points lead back from the right end of the bumpy arch to the left one, leaving
    // the space below y = 260 open between the sides.
    cloud.push_back({330, 260});
    cloud.push_back({256, 150});
    cloud.push_back({182, 260});
    fill(c, smoothClosed(cloud), true);
    // The ringlets come in mirrored pairs. These four hang behind the cap; the shorter pair
    // further down is drawn after it and falls in front.
    for (double x : {156.0, 182.0}) ringlet(c, x, 280, 90, 13);
    for (double x : {356.0, 330.0}) ringlet(c, x, 280, 90, 13);
    auto capPts = capOutline(Fringe::Wispy, 14, 246);
    fill(c, smoothClosed(capPts));
    strands(c, {{{230, 110}, {214, 130}}, {{282, 110}, {298, 130}}});
    // Richness 1 goes without the shine, so the first picture of this style is the plainest.
    if (c.rich >= 2) shine(c, 122, 62);
    for (double x : {176.0, 336.0}) ringlet(c, x, 230, 60, 10);
    Trims t;
    t.bows = {{326, 118}};
    trim(c, t);
}

// Each number is a hairstyle of its own here, unlike the other styles, where it mainly changes
// colour and ornaments. With five pictures, cases 1 to 4 have richness 1, 3, 4 and 6, and the
// default case draws picture 5 at 7.
void other(Ctx& c, int n) {
    switch (n) {
        case 1: {
            fill(c, smoothClosed(longMass({{204, 106}, {162, 146}, {150, 220}}, {corner(158, 268), {172, 250}},
                                          {{178, 220}, {182, 170}})),
                 true);
            cap(c, Fringe::Short, 14, 256);
            // At richness 1 none of the thresholds in trim is reached, so this picture stays bare.
            trim(c, {});
            break;
        }
        case 2: {
            bun(c, 256, 72, 34);
            tie(c, 256, 100, 22, 0);
            cap(c, Fringe::Parted, 11, 248);
            sideLock(c, true, 290, 12, -4);
            sideLock(c, false, 290, 12, 4);
            Trims t;
            t.bows = {{256, 102}};
            t.bowSize = 14;
            trim(c, t);
            break;
        }
        case 3: {
            const std::vector<Pt> tail{{176, 240}, {146, 268}, {136, 330}, {140, 400}, corner(148, 470), {160, 440},
                                       corner(172, 464), {178, 420}, corner(194, 440), {194, 380}, {192, 310},
                                       {192, 262}};
            cap(c, Fringe::Swept, 12, 250);
            // The tail follows the cap here, so it lies in front of it, and the tie then covers
            // its top.
            fill(c, smoothClosed(tail), true);
            strands(c, {{{160, 290}, {158, 360}, {162, 430}}, {{180, 300}, {180, 380}}});
            tie(c, 178, 258, 20, 20);
            Trims t;
            t.bows = {{176, 252}};
            trim(c, t);
            break;
        }
        case 4: {
            const std::vector<Pt> tail{{190, 118}, {160, 104}, {126, 128}, {108, 200}, {104, 300}, {110, 380},
                                       corner(118, 460), {128, 420}, corner(142, 448), {148, 400}, corner(160, 426),
                                       {156, 330}, {146, 240}, {158, 170}, {184, 140}};
            fill(c, smoothClosed(tail), true);
            // The second tail is the mirrored first one; the strands and ties below are separate
            // mirrored numbers and must follow any change to it.
            fill(c, smoothClosed(mirrored(tail)), true);
            strands(c, {{{140, 150}, {124, 240}, {128, 380}}, {{372, 150}, {388, 240}, {384, 380}}});
            cap(c, Fringe::Straight, 12, 248);
            tie(c, 176, 126, 16, -60);
            tie(c, 336, 126, 16, 60);
            Trims t;
            t.bows = {{178, 122}, {334, 122}};
            t.bowSize = 14;
            trim(c, t);
            break;
        }
        default: {
            cap(c, Fringe::Parted, 13, 248);
            std::vector<Pt> crown;
            for (int i = 0; i <= 9; ++i) {
                // Ten points along an arc from 160 down to 20 degrees, so the braid crosses the
                // head from about (169.5, 151.3) to (342.5, 151.3). The sine is subtracted because
                // y grows downward.
                const double a = (160 - 140.0 * i / 9) * M_PI / 180;
                crown.push_back({256 + 92 * std::cos(a), 178 - 78 * std::sin(a)});
            }
            braid(c, crown, 15);
            sideLock(c, true, 300, 12, -6);
            sideLock(c, false, 300, 12, 6);
            Trims t;
            t.tiara = true;
            // Bows and pearls are cleared so that they don't compete with the braid and the tiara.
            t.bows = {};
            t.flowers = {{172, 150}, {340, 150}, {190, 124}};
            t.pearlArc = {};
            trim(c, t);
            break;
        }
    }
}

using StyleFn = std::function<void(Ctx&, int)>;

const std::map<std::string, StyleFn>& drawers() {
    static const std::map<std::string, StyleFn> table{
        {"dlin", dlin},   {"kare", kare},         {"kosa", kosa},     {"kosichki", kosichki}, {"kudr", kudr},
        {"lopatki", lopatki}, {"puchki", puchki}, {"puchok", puchok}, {"hvost", hvost},       {"other", other}};
    return table;
}

// An unknown name counts as one picture, which gives richness 1 in drawHair.
int countOf(const std::string& style) {
    for (const auto& s : hairStyles())
        if (s.name == style) return s.count;
    return 1;
}

}  // namespace

void drawHair(Svg& svg, const std::string& style, int n) {
    const int count = countOf(style);
    // Spreads the pictures evenly over richness 1 to 7, so the first is plain and the last has
    // everything. Five pictures get 1, 3, 4, 6 and 7, because 1.5 and 4.5 round up; six get 1, 2,
    // 3, 5, 6 and 7. A count of 1 is handled apart, as it would divide by zero.
    const int rich = count > 1 ? 1 + static_cast<int>(std::lround((n - 1) * 6.0 / (count - 1))) : 1;
    const auto& cols = colours().at(style);
    const std::string colour = cols[(n - 1) % cols.size()];
    // Coloured tips appear only at richness 7, that is on the last picture of a style: three
    // quarters accent and one quarter base colour. Below that the empty string is passed on.
    const std::string tipColour = rich >= 7 ? mix(kAccents[(n + 3) % kAccents.size()], colour, 0.25) : "";
    // Steps of 3 through seven accents visit each one before any repeats, and the length of the
    // name shifts the start from style to style. For lopatki 1 the index is (3 + 7) % 7 = 3, which
    // is lemon.
    Ctx c = makeCtx(svg, colour, rich, kAccents[(n * 3 + style.size()) % kAccents.size()], tipColour, 560);
    drawers().at(style)(c, n);
}

Frame hairTileFrame(const std::string& style) {
    static const std::map<std::string, Frame> frames{
        {"dlin", {256, 320, 500}},   {"kare", {256, 200, 290}},   {"kosa", {270, 290, 460}},
        {"kosichki", {256, 270, 420}}, {"kudr", {256, 210, 330}}, {"lopatki", {256, 250, 380}},
        {"puchki", {256, 230, 340}}, {"puchok", {256, 210, 360}}, {"hvost", {290, 230, 370}},
        {"other", {256, 230, 380}}};
    auto it = frames.find(style);
    // A style without a row gets a general frame, while drawHair throws for a name missing from
    // its tables.
    return it == frames.end() ? Frame{256, 220, 360} : it->second;
}

}  // namespace artgen::doll
