// The cat and the dog that stand at her left foot. Eyes and tails are layers of their own, so the
// game can blink and wag them; the body pictures leave them out.
#include <string>

#include "tools/artgen/garments/families.h"
#include "tools/artgen/garments/patterns.h"
#include "tools/artgen/garments/trims.h"

namespace artgen::wear {

namespace {

// Builds a cat and a dog from flat shapes, each split into a body, a pair of eyes and a tail.
// Shapes are painted back to front, so a later one covers whatever it overlaps. The parts of one
// animal share fixed canvas coordinates, the cat centred on x 428 and the dog on x 426, so moving
// one part means moving the other two by the same amount. writePets emits each part as a picture
// of its own, then stacks them again for the tile.
const std::string kCatFur = "#ffb366", kDogFur = "#f3d6ae", kDogEar = "#a66a4a";

void catBody(Art& art) {
    Shape body = smooth({{392, 1004, true}, {386, 950}, {404, 904}, {428, 890}, {452, 904}, {470, 950}, {464, 1004, true}});
    art.piece(body, kCatFur);
    art.piece(ellipseShape(428, 960, 20, 34), "#fff3df");
    for (double x : {408.0, 448.0}) art.piece(ellipseShape(x, 1000, 14, 9), "#fff3df");
    // The ears go down before the head, which hides their bases: the tip reaches y 818, while the
    // head's edge at that x is near 848, so about 30 units show. Multiplying the offsets by side
    // mirrors them about x 428.
    for (double side : {-1.0, 1.0}) {
        Shape ear = smooth({{428 + side * 14, 846, true}, {428 + side * 36, 818, true}, {428 + side * 40, 862, true}});
        art.piece(ear, kCatFur);
        art.fill(smooth({{428 + side * 22, 846, true}, {428 + side * 34, 828, true}, {428 + side * 35, 856, true}}), "#ff9cc2");
    }
    Shape head = ellipseShape(428, 872, 46, 38);
    art.piece(head, kCatFur);
    for (double x : {406.0, 428.0, 450.0}) fold(art, {{x, 838}, {x, 850}}, kCatFur, 0.6);
    heart(art, 428, 882, 5, "#f25c8a", false);
    art.line({{420, 892}, {428, 896}, {436, 892}}, kInk, 2);
    for (double side : {-1.0, 1.0}) {
        // Whiskers end 54 units from the centre, past the head's radius of 46, so their tips stick
        // out over the background.
        art.line({{428 + side * 20, 884}, {428 + side * 54, 878}}, kInk, 1.6, 0.7);
        art.line({{428 + side * 20, 890}, {428 + side * 54, 894}}, kInk, 1.6, 0.7);
        art.dot(428 + side * 30, 888, 7, "#ff8fa3", 0.5);
    }
    bow(art, 428, 914, 12, "#8cc8ff");
}

void catEyes(Art& art) {
    for (double x : {410.0, 446.0}) {
        art.fill(ellipseShape(x, 866, 7, 9), "#4f8a3c");
        art.outline(ellipseShape(x, 866, 7, 9), kDetail);
        art.fill(ellipseShape(x, 867, 2.5, 7), "#2b1f26");
        // The glint is shifted left in both eyes rather than mirrored, so the light seems to come
        // from one side.
        art.dot(x - 2.5, 862, 2.2, "#ffffff");
    }
}

void catTail(Art& art) {
    // The root, around x 456 to 462, lies inside the body's outline, which leaves no gap where the
    // tail joins.
    Shape tail = smooth({{462, 990}, {492, 972}, {500, 930}, {486, 902}, {476, 910}, {486, 934}, {478, 966}, {456, 978}});
    art.piece(tail, kCatFur);
    art.piece(ellipseShape(484, 904, 8, 7), "#fff3df");
}

void dogBody(Art& art) {
    Shape body = smooth({{388, 1006, true}, {384, 950}, {400, 910}, {426, 896}, {452, 910}, {468, 950}, {466, 1006, true}});
    art.piece(body, kDogFur);
    art.piece(ellipseShape(426, 960, 20, 32), "#fffaf0");
    for (double x : {404.0, 448.0}) art.piece(ellipseShape(x, 1002, 15, 9), "#fffaf0");
    Shape head = ellipseShape(426, 868, 48, 42);
    art.piece(head, kDogFur);
    art.piece(ellipseShape(426, 890, 24, 17), "#fffaf0");
    // Unlike the cat's, these ears are painted after the head, so they hang over its sides.
    for (double side : {-1.0, 1.0}) {
        Shape ear = smooth({{426 + side * 34, 838}, {426 + side * 58, 850}, {426 + side * 60, 894}, {426 + side * 46, 900}, {426 + side * 40, 864}});
        art.piece(ear, kDogEar);
    }
    art.piece(ellipseShape(426, 882, 8, 6), "#3b2433");
    art.line({{426, 888}, {426, 896}}, kInk, 2);
    art.line({{416, 898}, {426, 896}, {436, 898}}, kInk, 2);
    art.piece(smooth({{420, 900}, {432, 900}, {430, 912}, {422, 912}}), "#ff8fa3");
    for (double side : {-1.0, 1.0}) art.dot(426 + side * 30, 884, 6, "#ff8fa3", 0.45);
    Shape collar = smooth({{392, 908}, {426, 918}, {460, 908}, {460, 918}, {426, 928}, {392, 918}});
    art.piece(collar, "#e4485a");
    // The tag spans y 926 to 938 and overlaps the collar's lowest point at 928, so it looks
    // attached.
    art.circle(426, 932, 6, "#ffc94d");
}

void dogEyes(Art& art) {
    for (double x : {408.0, 444.0}) {
        art.fill(ellipseShape(x, 864, 6.5, 7.5), "#3b2433");
        art.dot(x - 2, 861, 2.4, "#ffffff");
    }
}

void dogTail(Art& art) {
    Shape tail = smooth({{462, 972}, {486, 956}, {498, 926}, {492, 916}, {482, 930}, {470, 950}, {458, 958}});
    art.piece(tail, kDogFur);
}

}  // namespace

void writePets(const Writer& w) {
    w.doll("pet/1", catBody);
    w.doll("pet/cat_eye", catEyes);
    w.doll("pet/cat_tail", catTail);
    w.doll("pet/2", dogBody);
    w.doll("pet/dog_eye", dogEyes);
    w.doll("pet/dog_tail", dogTail);
    // The order matters here: the tail must come first so the body covers its root, and the eyes
    // last or the head would hide them.
    w.tile("PICTURE/pet/1", [](Art& a) {
        catTail(a);
        catBody(a);
        catEyes(a);
    });
    w.tile("PICTURE/pet/2", [](Art& a) {
        dogTail(a);
        dogBody(a);
        dogEyes(a);
    });
}

}  // namespace artgen::wear
