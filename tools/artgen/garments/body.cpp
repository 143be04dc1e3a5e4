/*
 * Keeps the doll's left-side edges as short tables of knots and finds the points between them by
 * straight-line interpolation, so a garment can ask for an edge at whatever height it is cut.
 */
#include "tools/artgen/garments/body.h"

#include <cstddef>

namespace artgen::wear::body {

// The table must be non-empty and sorted by its first value. Inputs beyond either end take the end
// value: armOuter(600) gives 139. Between knots it blends: torso(400) is 0.8 of the way from 183
// to 189, so 187.8.
double lerpTable(const std::vector<std::pair<double, double>>& t, double y) {
    if (y <= t.front().first) return t.front().second;
    for (std::size_t i = 1; i < t.size(); ++i)
        if (y <= t[i].first) {
            double k = (y - t[i - 1].first) / (t[i].first - t[i - 1].first);
            return t[i - 1].second + k * (t[i].second - t[i - 1].second);
        }
    return t.back().second;
}

double torso(double y) {
    return lerpTable({{337, 188}, {352, 177}, {380, 183}, {405, 189}, {445, 196}, {495, 206}, {530, 199},
                      {565, 190}, {598, 192}, {619, 214}},
                     y);
}
double armOuter(double y) { return lerpTable({{338, 174}, {350, 172}, {410, 157}, {470, 145.5}, {530, 141}, {575, 139}}, y); }
double armInner(double y) { return lerpTable({{386, 196}, {410, 191}, {470, 174.5}, {530, 167}, {575, 162.5}}, y); }
double legOuter(double y) {
    return lerpTable({{565, 190}, {585, 190}, {690, 199}, {770, 209}, {850, 208}, {925, 219}, {935, 219}}, y);
}
double legInner(double y) {
    return lerpTable({{620, 256}, {650, 254}, {690, 253}, {770, 247}, {850, 250}, {925, 245}}, y);
}
double shoulder(double x) { return lerpTable({{177, 350}, {188, 337}, {214, 329}, {240, 318}}, x); }

}  // namespace artgen::wear::body
