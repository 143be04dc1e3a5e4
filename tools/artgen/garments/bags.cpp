// Bags: held in the hand on the viewer's left, or worn across the body from the other shoulder.
#include <string>
#include <vector>

#include "tools/artgen/garments/body.h"
#include "tools/artgen/garments/families.h"
#include "tools/artgen/garments/patterns.h"
#include "tools/artgen/garments/trims.h"

namespace artgen::wear {

namespace {

// Hand-held bags are placed relative to this point, so they follow the hand if the body's
// constants change.
constexpr double kHx = body::kHandX, kHy = body::kHandY;

// An arch that peaks 30 above the hand, with its ends drop below it. Call it before drawing the
// bag and let drop reach at least the bag's top edge, so that the bag covers the ends: the tote
// uses 24 for a top at 20.
void handle(Art& art, double w, double drop, const std::string& color) {
    std::vector<Pt> h{{kHx - w, kHy + drop}, {kHx - w * 0.8, kHy - 22}, {kHx, kHy - 30}, {kHx + w * 0.8, kHy - 22}, {kHx + w, kHy + drop}};
    art.line(h, kInk, 10);
    art.line(h, color, 5.5);
}

// Runs from a fixed shoulder point across the body to (endX, endY). The end should fall just
// inside the bag, which is drawn afterwards and hides it: 560 for the round purse, whose top is at
// 590 - 32 = 558.
void crossStrap(Art& art, double endX, double endY, const std::string& color) {
    std::vector<Pt> s{{306, 336}, {262, 430}, {endX, endY}};
    art.line(s, kInk, 9);
    art.line(s, color, 5);
}

void tote(Art& art) {
    handle(art, 26, 24, "#f0dcc0");
    Shape b = smooth({{kHx - 44, kHy + 20, true}, {kHx + 44, kHy + 20, true}, {kHx + 50, kHy + 104, true}, {kHx - 50, kHy + 104, true}});
    panel(art, b, Fabric{"#fff3df"});
    heart(art, kHx, kHy + 62, 20, "#f25c8a");
}

void roundPurse(Art& art) {
    crossStrap(art, 178, 560, "#ff8f7a");
    Shape b = ellipseShape(170, 590, 34, 32);
    panel(art, b, Fabric{"#ff8f7a"});
    art.line({{140, 582}, {170, 590}, {200, 582}}, darker("#ff8f7a", 0.3), 2.5);
    art.circle(170, 592, 5, "#ffc94d");
    art.shine({{148, 574}, {160, 566}}, 4, 0.6);
}

void bucket(Art& art) {
    handle(art, 18, 30, "#a66a4a");
    // The top corners are sharp for a straight rim, while the lower points stay smooth and round
    // the base.
    Shape b = smooth({{kHx - 32, kHy + 24, true}, {kHx + 32, kHy + 24, true}, {kHx + 38, kHy + 92}, {kHx, kHy + 100}, {kHx - 38, kHy + 92}});
    panel(art, b, Fabric{"#8fe3c4", Print::Dots, "#fbf7f2", 0.7});
    art.line({{kHx - 30, kHy + 34}, {kHx + 30, kHy + 34}}, "#a66a4a", 4);
    art.circle(kHx + 10, kHy + 46, 4, "#a66a4a");
}

void heartPurse(Art& art) {
    handle(art, 18, 28, "#f25c8a");
    heart(art, kHx, kHy + 66, 46, "#ff9cc2");
    // A paler, smaller heart set 4 higher reads as a soft highlight on the front.
    heart(art, kHx, kHy + 62, 30, lighter("#ff9cc2", 0.4), false);
    art.shine({{kHx - 26, kHy + 44}, {kHx - 14, kHy + 36}}, 4, 0.7);
}

void basket(Art& art) {
    handle(art, 30, 22, "#d9a066");
    Shape b = smooth({{kHx - 48, kHy + 22, true}, {kHx + 48, kHy + 22, true}, {kHx + 40, kHy + 96}, {kHx, kHy + 102}, {kHx - 40, kHy + 96}});
    panel(art, b, Fabric{"#e8b97a", Print::Checks, "#c98964", 0.5});
    // Drawn after the basket and centred 2 below its rim, so the blooms stick out above it; only
    // the middle one is pink.
    for (double dx : {-26.0, 0.0, 26.0}) flower(art, kHx + dx, kHy + 24, 20, dx == 0 ? "#ff9cc2" : "#fbf7f2", "#ffc94d");
}

void bowBag(Art& art) {
    handle(art, 22, 22, "#9a6fe0");
    Shape b = smooth({{kHx - 40, kHy + 22, true}, {kHx + 40, kHy + 22, true}, {kHx + 46, kHy + 88, true}, {kHx - 46, kHy + 88, true}});
    panel(art, b, Fabric{"#c6aaff"});
    // The flap starts from the same two top corners as the bag, so their edges coincide, and the
    // bow sits just above its lowest point at 58.
    Shape flap = smooth({{kHx - 40, kHy + 22, true}, {kHx + 40, kHy + 22, true}, {kHx + 42, kHy + 46}, {kHx, kHy + 58}, {kHx - 42, kHy + 46}});
    panel(art, flap, Fabric{"#b08ff0"});
    bow(art, kHx, kHy + 54, 18, "#f25c8a");
}

void starClutch(Art& art) {
    star(art, kHx, kHy + 24, 44, "#ffe27a");
    star(art, kHx, kHy + 26, 26, "#fff6d0", false);
    art.line({{kHx - 20, kHy - 6}, {kHx + 16, kHy - 10}}, "#d9962e", 4);
}

void quilted(Art& art) {
    crossStrap(art, 186, 568, "#ffc94d");
    Shape b = smooth({{128, 566, true}, {214, 566, true}, {218, 640, true}, {124, 640, true}});
    panel(art, b, Fabric{"#4a3b4d"});
    // Two passes that differ only in the direction flag cross each other to make the quilting.
    stripes(art, b, 18, 1.8, "#6e5a70", false, 8, 0.9);
    stripes(art, b, 18, 1.8, "#6e5a70", true, 8, 0.9);
    // The stripes are painted over the panel, so the contour is drawn once more to stay clean on
    // top of them.
    art.outline(b);
    art.flat(smooth({{160, 578, true}, {182, 578, true}, {182, 596, true}, {160, 596, true}}), "#ffc94d");
    art.shine({{134, 576}, {150, 572}}, 4, 0.5);
}

void princessBag(Art& art) {
    std::vector<Pt> h{{kHx - 24, kHy + 30}, {kHx, kHy - 28}, {kHx + 24, kHy + 30}};
    // Each bead is 8 across plus its outline, so a spacing of 9 makes them touch like a string of
    // pearls.
    for (const auto& p : spaced(h, 9)) art.circle(p.x, p.y, 4, "#fff3df");
    heart(art, kHx, kHy + 70, 50, "#f25c8a");
    // A smaller heart inside the bag's own, used only as the area for the dots, which keeps them
    // away from the edge.
    Shape inner = smooth({{kHx, kHy + 48, true}, {kHx + 20, kHy + 34}, {kHx + 34, kHy + 54}, {kHx, kHy + 102, true}, {kHx - 34, kHy + 54}, {kHx - 20, kHy + 34}});
    dots(art, inner, 10, 2.4, "#ffd3e2");
    bow(art, kHx, kHy + 46, 16, "#ffc94d");
    star(art, kHx + 30, kHy + 90, 7, "#ffffff");
}

void draw(Art& art, int n) {
    switch (n) {
        case 1: tote(art); break;
        case 2: roundPurse(art); break;
        case 3: bucket(art); break;
        case 4: heartPurse(art); break;
        case 5: basket(art); break;
        case 6: bowBag(art); break;
        case 7: starClutch(art); break;
        case 8: quilted(art); break;
        // Number 9 and any number without a case end here, so a new bag needs a case as well as a
        // higher limit in writeBags.
        default: princessBag(art); break;
    }
}

}  // namespace

void writeBags(const Writer& w) {
    for (int n = 1; n <= 9; ++n) {
        // Bags worn across the body are framed without the long strap.
        Box bag;
        // Frames x 113 to 229 and y 538 to 654, which holds both the round purse and the quilted
        // bag with some room around them.
        bag.add(171, 596, 58);
        // These must be the numbers whose drawing calls crossStrap. The other bags pass a null
        // frame.
        const bool strap = n == 2 || n == 8;
        w.garment("sumki", n, [n](Art& a) { draw(a, n); }, strap ? &bag : nullptr);
    }
}

}  // namespace artgen::wear
