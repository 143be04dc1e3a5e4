#pragma once
// Splitting a simple polygon into convex pieces small enough for the physics engine.
#include <cstddef>
#include <vector>

#include "platform/core/math.h"

namespace eng {

// Twice the signed area: positive for anticlockwise points.
float signedArea2(const std::vector<Vec2>& pts);

// Drops repeated and collinear points and turns the outline anticlockwise.
std::vector<Vec2> cleanOutline(std::vector<Vec2> pts);

// Convex, anticlockwise pieces of at most maxVertices points covering a simple polygon (either
// winding); empty for fewer than three usable points.
std::vector<std::vector<Vec2>> splitConvex(const std::vector<Vec2>& polygon, size_t maxVertices = 8);

// Even-odd point-in-polygon test (works for concave outlines).
bool polygonContains(const std::vector<Vec2>& polygon, Vec2 p);

}  // namespace eng
