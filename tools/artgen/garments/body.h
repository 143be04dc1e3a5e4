#pragma once
// The doll's body on its 512 x 1024 canvas, left half (the viewer's left); the right half mirrors it
// about x = 256. Garments are cut from these edges plus some ease.
#include <utility>
#include <vector>

namespace artgen::wear::body {

double lerpTable(const std::vector<std::pair<double, double>>& table, double y);

// Skin edges (x at a height y).
double torso(double y);     // the side of the chest, waist and hips
double armOuter(double y);  // the outer side of the left arm
double armInner(double y);  // the inner side of the left arm
double legOuter(double y);
double legInner(double y);
// The top line of the shoulder from the neck (x 238) out to the shoulder point (x 174).
double shoulder(double x);

inline constexpr double kNeckX = 238, kNeckBase = 326, kShoulderX = 174, kShoulderY = 338;
inline constexpr double kArmpit = 386, kChest = 400, kWaist = 495, kHips = 565, kCrotch = 620;
inline constexpr double kKnee = 770, kAnkle = 930, kSole = 985;
inline constexpr double kWrist = 572, kHandX = 150, kHandY = 592;

}  // namespace artgen::wear::body
