#pragma once
// Pattern cutting for everything worn on the upper body: necklines, sleeves and the bodice outline,
// fitted to the doll's landmarks. Shapes are the left half (viewer's left) unless they say otherwise.
#include <vector>

#include "tools/artgen/garments/art.h"

namespace artgen::wear {

enum class Neck { Crew, Vee, Scoop, Square, Boat, Collar, High, Halter, Tube, OffShoulder };
// Outer: a long sleeve of a sweater or jacket, a little shorter so a blouse's cuff peeks out.
enum class Sleeve { None, Strap, Cap, Short, Puff, Flutter, Elbow, Long, Bishop, Outer };

struct Bodice {
    Neck neck = Neck::Crew;
    Sleeve sleeve = Sleeve::Short;
    double hemY = 545;    // where the hem sits at the sides
    double ease = 7;      // how loose it is
    double flare = 0;     // extra width at the hem
    bool fitted = true;   // follows the waist
};

double sleeveEnd(Sleeve s);
bool hasSleeves(Sleeve s);
std::vector<Pt> sleevePts(Sleeve s, double ease);  // the left sleeve, a closed outline
std::vector<Pt> bodiceHalf(const Bodice& b);        // from the neckline centre down to the hem centre
std::vector<Pt> necklineHalf(Neck n);               // from the centre front out to the shoulder
Shape bodiceShape(const Bodice& b);
Shape sleeveShape(Sleeve s, double ease, bool right);
double necklineDepth(Neck n);  // the neckline's height at the centre front
// One front of an open garment (left half): the centre front is cut back to x = 256 - gap, from the
// hem up to `openTo`, and from there in a straight line to the side of the neck.
std::vector<Pt> openFrontHalf(const Bodice& b, double gap, double openTo);

}  // namespace artgen::wear
