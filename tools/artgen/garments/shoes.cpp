// Shoes, from sneakers and flats to boots and party heels, drawn over both feet.
#include <algorithm>
#include <string>
#include <vector>

#include "tools/artgen/garments/body.h"
#include "tools/artgen/garments/families.h"
#include "tools/artgen/garments/patterns.h"
#include "tools/artgen/garments/trims.h"

namespace artgen::wear {

namespace {

// Draws pairs of shoes from a table in which each row gives a height, colours and a set of detail
// bits that may be combined. drawShoe handles one foot at a time and picks one of three
// constructions: a sandal, a heeled pump, or an upper whose height runs from flat to boot.
// Coordinates are written for the foot on the left of the picture, and the other foot is obtained
// by mirroring x to 512 - x. Base shapes come first and the details are painted over them, so the
// order of calls decides what stays visible.
enum Detail : unsigned {
    Laces = 1, Strap = 2, Bow = 4, Buckle = 8, Stars = 16, Fluffy = 32, Heel = 64, Flower = 128, Toecap = 256,
    Sandal = 512, Ribbons = 1024, Gems = 2048
};

struct Shoe {
    double topY;  // where the shoe ends up the leg (950 for a flat, 700 for a tall boot)
    Fabric cloth;
    std::string sole, accent;
    unsigned details = 0;
    // Height of the sole band, measured up from y 993, the lowest point of the upper. Sandals and
    // heeled shoes don't read it.
    double sole_h = 6;
};

bool has(const Shoe& s, Detail d) { return (s.details & d) != 0; }

// Takes points laid out for the left of the picture and mirrors them when right is set. Single
// centres, such as those of bows and gems, don't pass through here and need their own 512 - x.
std::vector<Pt> side(const std::vector<Pt>& p, bool right) { return right ? mirrorPts(p) : p; }

Shape upper(const Shoe& s, bool right) {
    std::vector<Pt> p;
    // Below 940 the shoe has a shaft that follows the leg, with e as slack on both sides, wider
    // for Fluffy. From 940 on, the opening is fixed at x 214 to 248. A topY of 952 gives corners
    // at y 952 and 949.
    if (s.topY < 940) {
        const double e = has(s, Fluffy) ? 9 : 4;
        p.push_back({body::legOuter(s.topY) - e, s.topY, true});
        p.push_back({body::legInner(s.topY) + e, s.topY, true});
        // Shafts starting above y 900 get an extra point there on the inner side, and its partner
        // on the outer side is added after the foot. The points must go round the outline in
        // order, or the shape would cross itself. A topY of 820 gets both, 900 or 915 neither.
        if (s.topY < 900) p.push_back({body::legInner(900) + e, 900});
    } else {
        p.push_back({214, s.topY, true});
        p.push_back({248, s.topY - 3, true});
    }
    for (Pt q : std::vector<Pt>{{256, 954}, {254, 982}, {238, 993}, {206, 993}, {193, 983}, {197, 966}, {212, 954}})
        p.push_back(q);
    if (s.topY < 900) p.push_back({body::legOuter(900) - 4, 900});
    return smooth(side(p, right));
}

// A pump: pointed toe, the topline cut low so the instep shows, the back cupping the heel and the sole
// rising off the ground under the arch.
Shape pump(bool right) {
    return smooth(side({{248, 945, true}, {254, 962}, {253, 981}, {245, 989, true}, {232, 986}, {218, 992},
                        {202, 993}, {189, 987, true}, {195, 977}, {208, 970}, {222, 966}, {238, 956}},
                       right));
}

// A slim heel under the back of the foot, tapering to a dark tip.
void heel(Art& art, const Shoe& s, bool right) {
    panel(art, smooth(side({{234, 984, true}, {250, 982, true}, {247, 1006}, {246, 1013, true}, {240, 1013, true}, {238, 1004}},
                           right)),
          Fabric{s.sole});
    art.flat(smooth(side({{239, 1008, true}, {247, 1008, true}, {246, 1015, true}, {240, 1015, true}}, right)), kInk);
}

void sandal(Art& art, const Shoe& s, bool right) {
    Shape sole = smooth(side({{194, 980, true}, {256, 978, true}, {254, 988}, {238, 995}, {206, 995}, {193, 988}}, right));
    panel(art, sole, Fabric{s.sole});
    // Each strap is stroked twice, 9 wide in ink and then 5 wide in colour, which leaves a 2 unit
    // outline on either side. The comma keeps both strokes inside the brace-less loop.
    for (double y : {952.0, 972.0}) art.line(side({{200, y + 6}, {226, y}, {252, y + 2}}, right), kInk, 9), art.line(side({{200, y + 6}, {226, y}, {252, y + 2}}, right), s.cloth.color, 5);
    art.line(side({{219, 936}, {246, 934}}, right), kInk, 9);
    art.line(side({{219, 936}, {246, 934}}, right), s.cloth.color, 5);
    if (has(s, Flower)) flower(art, right ? 512 - 224 : 224, 962, 12, s.accent, "#ffe27a");
}

void details(Art& art, const Shoe& s, bool right) {
    const double cx = right ? 512 - 226 : 226;
    if (has(s, Toecap)) panel(art, smooth(side({{196, 968}, {214, 962}, {226, 976}, {222, 993}, {206, 993}, {193, 983}}, right)), Fabric{s.accent});
    // Laces start 10 below the top but never above y 900, then repeat every 12 until 962. With
    // topY 930 that gives two, at 940 and 952; with 890 it gives six, from 900 to 960.
    if (has(s, Laces))
        for (double y = std::max(s.topY + 10, 900.0); y < 962; y += 12) art.line(side({{222, y}, {244, y - 2}}, right), s.accent, 3.5);
    if (has(s, Strap)) {
        art.line(side({{212, 950}, {250, 946}}, right), kInk, 9);
        art.line(side({{212, 950}, {250, 946}}, right), darker(s.cloth.color, 0.15), 5);
    }
    if (has(s, Buckle)) art.flat(smooth(side({{240, 942, true}, {250, 942, true}, {250, 954, true}, {240, 954, true}}, right)), s.accent);
    if (has(s, Bow)) bow(art, has(s, Heel) ? cx - 18 : cx - 6, has(s, Heel) ? 973 : 960, has(s, Heel) ? 10 : 11, s.accent);
    // Shoes that reach above y 930 carry the star on the shaft, lower ones on the toe at 970.
    if (has(s, Stars)) star(art, cx, s.topY < 930 ? 930 : 970, 9, s.accent);
    if (has(s, Fluffy)) {
        // The cuff stands 13 out from the leg, 4 more than the slack upper() gives a Fluffy shaft,
        // so it covers the shaft's top edge. For topY 860 it runs from 854 to 876.
        Shape cuff = smooth(side({{body::legOuter(s.topY) - 13, s.topY - 6}, {body::legInner(s.topY) + 13, s.topY - 6},
                                  {body::legInner(s.topY) + 13, s.topY + 16}, {body::legOuter(s.topY) - 13, s.topY + 16}}, right));
        panel(art, cuff, Fabric{"#fff3df", Print::Dots, "#ffffff", 0.4});
        art.circle(right ? 512 - 246 : 246, s.topY + 22, 7, s.accent);
    }
    // Four crosses start at y 880, 898, 916 and 934, each 14 tall. The last ends at 948, just
    // above a shoe whose topY is 950.
    if (has(s, Ribbons))
        for (double y = 880; y < 950; y += 18) art.line(side({{220, y}, {246, y + 14}}, right), s.accent, 3), art.line(side({{246, y}, {220, y + 14}}, right), s.accent, 3);
    if (has(s, Gems)) {
        const std::vector<double> xs = has(s, Heel) ? std::vector<double>{220, 232} : std::vector<double>{210, 226, 242};
        for (double x : xs) art.circle(right ? 512 - x : x, has(s, Heel) ? 980 : 976, 3.5, "#e3f4ff");
        star(art, right ? 512 - (has(s, Heel) ? 242 : 230) : (has(s, Heel) ? 242 : 230), has(s, Heel) ? 964 : 950, 8, "#ffffff");
    }
}

void drawShoe(Art& art, const Shoe& s) {
    for (bool right : {false, true}) {
        // Sandals leave the loop body here, so of all the detail bits only Flower affects them,
        // and their topY of 0 is never used.
        if (has(s, Sandal)) {
            sandal(art, s, right);
            continue;
        }
        // The heel is drawn first so that the pump painted next covers its upper end.
        if (has(s, Heel)) heel(art, s, right);
        Shape u = has(s, Heel) ? pump(right) : upper(s, right);
        panel(art, u, s.cloth);
        if (has(s, Heel))
            art.line(side({{193, 988}, {206, 992}, {220, 991}, {234, 985}}, right), s.sole, 3.5);
        else
            panel(art, slice(u, 993 - s.sole_h, 1000), Fabric{s.sole});
        details(art, s, right);
        art.shine(side(has(s, Heel) ? std::vector<Pt>{{198, 983}, {206, 977}} : std::vector<Pt>{{202, 972}, {208, 966}}, right), 4,
                  0.6);
    }
}

// Braces fill Shoe in field order. Detail has unsigned as its underlying type, so joining bits
// with | yields an unsigned that fits details without a cast. A row's position sets its number in
// writeShoes, so inserting one in the middle renumbers those after it.
std::vector<Shoe> shoes() {
    return {
        {930, {"#fbf7f2"}, "#ff9cc2", "#ff9cc2", Laces | Toecap, 8},
        {952, {"#ffb7cf"}, "#f07aa6", "#f25c8a", Bow, 4},
        {0, {"#ffe27a"}, "#ffc9a3", "#ff8f7a", Sandal},
        {820, {"#8fe3c4"}, "#45bfc0", "#ffe27a", Stars, 8},
        {950, {"#e4485a"}, "#4a3b4d", "#ffc94d", Strap | Buckle, 5},
        {900, {"#c6aaff"}, "#fbf7f2", "#fbf7f2", Laces | Toecap | Stars, 9},
        {0, {"#8cc8ff"}, "#fbf7f2", "#ff9cc2", Sandal | Flower},
        {890, {"#a66a4a"}, "#6e4434", "#ffe27a", Laces, 6},
        {760, {"#fbf7f2"}, "#d8d2e0", "#ff9cc2", Bow, 6},
        {952, {"#f25c8a"}, "#c4507a", "#ffd3e2", Heel | Bow, 4},
        {915, {"#ff9cc2"}, "#fbf7f2", "#ffe27a", Laces | Stars, 16},
        {860, {"#e8c9a8"}, "#c9a27f", "#ff9cc2", Fluffy, 7},
        {950, {"#ffc94d", Print::Sequins, "#fff6d0", 0.5}, "#d9962e", "#fff6d0", Heel | Strap | Gems, 4},
        {950, {"#ffd3e2"}, "#f07aa6", "#f25c8a", Ribbons | Bow, 4},
        {948, {"#bfe6ff", Print::Sequins, "#ffffff", 0.5}, "#8cc8ff", "#f25c8a", Heel | Bow | Gems, 4},
    };
}

}  // namespace

void writeShoes(const Writer& w) {
    const auto list = shoes();
    // The lambda borrows i and list by reference, so it has to run before this iteration ends.
    for (size_t i = 0; i < list.size(); ++i) w.garment("shoes", int(i + 1), [&](Art& a) { drawShoe(a, list[i]); });
}

}  // namespace artgen::wear
