#include "platform/physics/polygon_split.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

float cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Scale-aware tolerance for "this corner is straight".
float straightTolerance(Vec2 o, Vec2 a, Vec2 b) { return 1e-6f * ((a - o).length() * (b - o).length() + 1e-12f); }

bool isConvex(const std::vector<Vec2>& p) {
    size_t n = p.size();
    for (size_t i = 0; i < n; ++i) {
        Vec2 a = p[i], b = p[(i + 1) % n], c = p[(i + 2) % n];
        if (cross(a, b, c) < -straightTolerance(b, a, c)) return false;
    }
    return true;
}

bool insideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

using Piece = std::vector<size_t>;  // indices into the outline, anticlockwise

// Fat triangles: area over the squares of the sides, largest for an equilateral one.
float earQuality(Vec2 a, Vec2 b, Vec2 c) {
    float sides = (b - a).length() * (b - a).length() + (c - b).length() * (c - b).length() +
                  (a - c).length() * (a - c).length();
    return sides > 0 ? cross(a, b, c) / sides : 0;
}

bool isEar(const std::vector<Vec2>& p, const std::vector<size_t>& ring, size_t i) {
    size_t n = ring.size();
    size_t ia = ring[(i + n - 1) % n], ib = ring[i], ic = ring[(i + 1) % n];
    Vec2 a = p[ia], b = p[ib], c = p[ic];
    if (cross(a, b, c) <= straightTolerance(b, a, c)) return false;  // reflex or straight corner
    for (size_t j : ring) {
        if (j == ia || j == ib || j == ic || p[j] == a || p[j] == b || p[j] == c) continue;
        if (insideTriangle(p[j], a, b, c)) return false;
    }
    return true;
}

// Ear clipping that takes the best-shaped ear each time, so neighbours merge into fat pieces
// instead of a fan of slivers.
std::vector<Piece> earClip(const std::vector<Vec2>& p) {
    std::vector<size_t> ring(p.size());
    for (size_t i = 0; i < ring.size(); ++i) ring[i] = i;
    std::vector<Piece> tris;
    while (ring.size() > 3) {
        size_t n = ring.size(), ear = n;
        float best = 0;
        for (size_t i = 0; i < n; ++i) {
            if (!isEar(p, ring, i)) continue;
            float q = earQuality(p[ring[(i + n - 1) % n]], p[ring[i]], p[ring[(i + 1) % n]]);
            if (ear == n || q > best) ear = i, best = q;
        }
        // A self-touching outline can leave no clean ear; clipping any corner still terminates.
        if (ear == n) ear = 0;
        tris.push_back({ring[(ear + n - 1) % n], ring[ear], ring[(ear + 1) % n]});
        ring.erase(ring.begin() + long(ear));
    }
    tris.push_back(ring);
    return tris;
}

// The piece made of a and b joined along their shared edge, if they share one.
bool joinAlongSharedEdge(const Piece& a, const Piece& b, Piece& out) {
    for (size_t i = 0; i < a.size(); ++i) {
        size_t u = a[i], v = a[(i + 1) % a.size()];
        for (size_t j = 0; j < b.size(); ++j) {
            if (b[j] != v || b[(j + 1) % b.size()] != u) continue;
            out.clear();
            for (size_t k = 0; k < a.size(); ++k) out.push_back(a[(i + 1 + k) % a.size()]);  // v .. u
            for (size_t k = 2; k < b.size(); ++k) out.push_back(b[(j + k) % b.size()]);      // after u, before v
            return true;
        }
    }
    return false;
}

std::vector<Vec2> pointsOf(const Piece& piece, const std::vector<Vec2>& p) {
    std::vector<Vec2> out;
    for (size_t i : piece) out.push_back(p[i]);
    return out;
}

// Greedily joins neighbouring pieces while the result stays convex and small enough.
void mergePieces(std::vector<Piece>& pieces, const std::vector<Vec2>& p, size_t maxVertices) {
    bool merged = true;
    while (merged) {
        merged = false;
        for (size_t i = 0; i < pieces.size() && !merged; ++i) {
            for (size_t j = i + 1; j < pieces.size() && !merged; ++j) {
                Piece joined;
                if (pieces[i].size() + pieces[j].size() - 2 > maxVertices) continue;
                if (!joinAlongSharedEdge(pieces[i], pieces[j], joined)) continue;
                if (!isConvex(pointsOf(joined, p))) continue;
                pieces[i] = std::move(joined);
                pieces.erase(pieces.begin() + long(j));
                merged = true;
            }
        }
    }
}

// A convex outline with too many corners, cut into fans around its first point.
std::vector<std::vector<Vec2>> fanSplit(const std::vector<Vec2>& p, size_t maxVertices) {
    std::vector<std::vector<Vec2>> out;
    for (size_t start = 1; start + 1 < p.size(); start += maxVertices - 2) {
        std::vector<Vec2> piece{p[0]};
        for (size_t k = start; k < p.size() && piece.size() < maxVertices; ++k) piece.push_back(p[k]);
        out.push_back(std::move(piece));
    }
    return out;
}

}  // namespace

float signedArea2(const std::vector<Vec2>& pts) {
    float a = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        Vec2 p = pts[i], q = pts[(i + 1) % pts.size()];
        a += p.x * q.y - q.x * p.y;
    }
    return a;
}

std::vector<Vec2> cleanOutline(std::vector<Vec2> pts) {
    std::vector<Vec2> out;
    for (Vec2 p : pts)
        if (out.empty() || (p - out.back()).length() > 1e-6f) out.push_back(p);
    while (out.size() > 1 && (out.front() - out.back()).length() <= 1e-6f) out.pop_back();
    bool removed = true;
    while (removed && out.size() >= 3) {
        removed = false;
        for (size_t i = 0; i < out.size(); ++i) {
            size_t n = out.size();
            Vec2 a = out[(i + n - 1) % n], b = out[i], c = out[(i + 1) % n];
            if (std::fabs(cross(a, b, c)) <= straightTolerance(b, a, c)) {
                out.erase(out.begin() + long(i));
                removed = true;
                break;
            }
        }
    }
    if (out.size() < 3) return {};
    if (signedArea2(out) < 0) std::reverse(out.begin(), out.end());
    return out;
}

std::vector<std::vector<Vec2>> splitConvex(const std::vector<Vec2>& polygon, size_t maxVertices) {
    maxVertices = std::max<size_t>(3, maxVertices);
    std::vector<Vec2> p = cleanOutline(polygon);
    if (p.empty()) return {};
    if (isConvex(p)) {
        if (p.size() <= maxVertices) return {p};
        return fanSplit(p, maxVertices);
    }
    std::vector<Piece> pieces = earClip(p);
    mergePieces(pieces, p, maxVertices);
    std::vector<std::vector<Vec2>> out;
    for (auto& piece : pieces) out.push_back(pointsOf(piece, p));
    return out;
}

bool polygonContains(const std::vector<Vec2>& poly, Vec2 p) {
    if (poly.size() < 3) return false;
    bool inside = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        Vec2 a = poly[i], b = poly[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

}  // namespace eng
