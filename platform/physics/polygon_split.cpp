/*
 * Breaks an outline into convex pieces of limited size. The outline is first cleaned and put in
 * anticlockwise order, then cut at its reflex corners, with triangles as the fallback where no cut
 * works; large pieces are fanned, and neighbours are joined again where the result stays convex.
 * Pieces hold indices into the cleaned outline instead of points, so shared edges match exactly.
 * The corner tests depend on the anticlockwise order, in which a negative cross product marks a
 * reflex corner.
 */
#include "platform/physics/polygon_split.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace eng {

namespace {

// Twice the signed area of triangle o, a, b, positive when b lies left of the line from o to a:
// (0, 0), (1, 0), (0, 1) gives 1.
float cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Scale-aware tolerance for "this corner is straight".
float straightTolerance(Vec2 o, Vec2 a, Vec2 b) { return 1e-6f * ((a - o).length() * (b - o).length() + 1e-12f); }

// Checks turns only, so the piece must be anticlockwise; nearly straight corners pass.
bool isConvex(const std::vector<Vec2>& p) {
    size_t n = p.size();
    for (size_t i = 0; i < n; ++i) {
        Vec2 a = p[i], b = p[(i + 1) % n], c = p[(i + 2) % n];
        if (cross(a, b, c) < -straightTolerance(b, a, c)) return false;
    }
    return true;
}

// Expects a, b, c anticlockwise. Points on an edge count as inside, so a corner that touches an
// ear blocks it.
bool insideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

using Piece = std::vector<size_t>;  // indices into the outline, anticlockwise

std::vector<Vec2> pointsOf(const Piece& piece, const std::vector<Vec2>& p) {
    std::vector<Vec2> out;
    for (size_t i : piece) out.push_back(p[i]);
    return out;
}

bool isConvexPiece(const Piece& piece, const std::vector<Vec2>& p) { return isConvex(pointsOf(piece, p)); }

// All comparisons are strict, so segments that merely touch or lie on one line don't count;
// validDiagonal catches corners lying on the cut with onSegment.
bool properlyCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    float d1 = cross(a, b, c), d2 = cross(a, b, d), d3 = cross(c, d, a), d4 = cross(c, d, b);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

bool onSegment(Vec2 q, Vec2 a, Vec2 b) {
    // The cross product alone accepts the whole endless line, so the box test below limits it to
    // the stretch between a and b.
    if (std::fabs(cross(a, b, q)) > straightTolerance(a, b, q)) return false;
    return q.x >= std::min(a.x, b.x) && q.x <= std::max(a.x, b.x) && q.y >= std::min(a.y, b.y) &&
           q.y <= std::max(a.y, b.y);
}

// A cut from corner i to corner j that runs inside the piece and meets no other edge.
bool validDiagonal(const Piece& piece, const std::vector<Vec2>& p, size_t i, size_t j) {
    size_t n = piece.size();
    Vec2 a = p[piece[i]], b = p[piece[j]];
    for (size_t k = 0; k < n; ++k) {
        size_t k1 = (k + 1) % n;
        Vec2 e0 = p[piece[k]], e1 = p[piece[k1]];
        if (k != i && k != j && onSegment(e0, a, b)) return false;
        // Edges that start or end at the cut's own corners meet it there anyway and can't be
        // tested for crossing.
        if (k == i || k == j || k1 == i || k1 == j) continue;
        if (properlyCross(a, b, e0, e1)) return false;
    }
    // A cut across a notch can miss every edge and still run outside the piece; its midpoint then
    // lies outside.
    return polygonContains(pointsOf(piece, p), (a + b) * 0.5f);
}

bool isReflex(const Piece& piece, const std::vector<Vec2>& p, size_t i) {
    size_t n = piece.size();
    Vec2 a = p[piece[(i + n - 1) % n]], b = p[piece[i]], c = p[piece[(i + 1) % n]];
    return cross(a, b, c) < -straightTolerance(b, a, c);
}

// The cut that best resolves reflex corner i: into the cone beyond its two edges (so both sides of
// the cut become convex there), to another reflex corner if possible, and short.
std::optional<size_t> bestCut(const Piece& piece, const std::vector<Vec2>& p, size_t i) {
    size_t n = piece.size();
    Vec2 prev = p[piece[(i + n - 1) % n]], cur = p[piece[i]], next = p[piece[(i + 1) % n]];
    std::optional<size_t> best;
    float bestScore = 0;
    for (size_t j = 0; j < n; ++j) {
        // The corner itself and its two neighbours give no new edge.
        if (j == i || j == (i + 1) % n || j == (i + n - 1) % n) continue;
        if (!validDiagonal(piece, p, i, j)) continue;
        Vec2 q = p[piece[j]];
        // q must lie left of both edge lines at the corner; then neither side of the cut keeps a
        // reflex angle there.
        bool inCone = cross(prev, cur, q) >= 0 && cross(cur, next, q) >= 0;
        // Lower is better. In the cone, a cut of length 3 to an ordinary corner scores 3 and one
        // of length 4 to a reflex corner scores 2, so the longer one wins. Outside the cone a
        // length of 1 already scores 100, so such cuts are mostly a last resort.
        float score = (q - cur).length() * (inCone ? 1.0f : 100.0f) / (isReflex(piece, p, j) ? 2.0f : 1.0f);
        if (!best || score < bestScore) best = j, bestScore = score;
    }
    return best;
}

// Fat triangles: area over the squares of the sides, largest for an equilateral one.
float earQuality(Vec2 a, Vec2 b, Vec2 c) {
    float sides = (b - a).length() * (b - a).length() + (c - b).length() * (c - b).length() +
                  (a - c).length() * (a - c).length();
    // An equilateral triangle gives about 0.29, a right-angled one with equal legs 0.25, and thin
    // ones come close to 0. The test covers three equal points.
    return sides > 0 ? cross(a, b, c) / sides : 0;
}

bool isEar(const Piece& ring, const std::vector<Vec2>& p, size_t i) {
    size_t n = ring.size();
    size_t ia = ring[(i + n - 1) % n], ib = ring[i], ic = ring[(i + 1) % n];
    Vec2 a = p[ia], b = p[ib], c = p[ic];
    // Flat and reflex corners are no ears.
    if (cross(a, b, c) <= straightTolerance(b, a, c)) return false;
    for (size_t j : ring) {
        // A self-touching outline can hold the same point under two indices, so corners are also
        // compared by position; otherwise the twin of a, b or c would block the ear.
        if (j == ia || j == ib || j == ic || p[j] == a || p[j] == b || p[j] == c) continue;
        if (insideTriangle(p[j], a, b, c)) return false;
    }
    return true;
}

// Triangles, for outlines the cuts cannot handle (self-touching ones).
std::vector<Piece> earClip(Piece ring, const std::vector<Vec2>& p) {
    std::vector<Piece> tris;
    // Each pass takes off one corner, so a ring of 5 gives 3 triangles, counting the one left at
    // the end.
    while (ring.size() > 3) {
        size_t n = ring.size(), ear = n;
        float best = 0;
        for (size_t i = 0; i < n; ++i) {
            if (!isEar(ring, p, i)) continue;
            float q = earQuality(p[ring[(i + n - 1) % n]], p[ring[i]], p[ring[(i + 1) % n]]);
            if (ear == n || q > best) ear = i, best = q;
        }
        if (ear == n) ear = 0;  // no clean ear: clipping any corner still terminates
        tris.push_back({ring[(ear + n - 1) % n], ring[ear], ring[(ear + 1) % n]});
        ring.erase(ring.begin() + long(ear));
    }
    tris.push_back(ring);
    return tris;
}

// Cuts at reflex corners until every piece is convex.
void cutConvex(const Piece& piece, const std::vector<Vec2>& p, std::vector<Piece>& out) {
    size_t n = piece.size();
    size_t reflex = n;
    // The first reflex corner is enough, since the recursion finds the rest in the two parts.
    for (size_t i = 0; i < n && reflex == n; ++i)
        if (isReflex(piece, p, i)) reflex = i;
    if (reflex == n) {
        out.push_back(piece);
        return;
    }
    std::optional<size_t> j = bestCut(piece, p, reflex);
    if (!j) {
        for (Piece& t : earClip(piece, p)) out.push_back(std::move(t));
        return;
    }
    Piece a, b;
    // Both parts keep both ends of the cut. With 6 corners, a reflex corner 0 and j = 3, a is 0,
    // 1, 2, 3 and b is 3, 4, 5, 0. Since j is no neighbour of the reflex corner, each part is
    // smaller than the piece, and the recursion ends.
    for (size_t k = reflex;; k = (k + 1) % n) {
        a.push_back(piece[k]);
        if (k == *j) break;
    }
    for (size_t k = *j;; k = (k + 1) % n) {
        b.push_back(piece[k]);
        if (k == reflex) break;
    }
    cutConvex(a, p, out);
    cutConvex(b, p, out);
}

// The piece made of a and b joined along their shared edge, if they share one.
bool joinAlongSharedEdge(const Piece& a, const Piece& b, Piece& out) {
    for (size_t i = 0; i < a.size(); ++i) {
        size_t u = a[i], v = a[(i + 1) % a.size()];
        for (size_t j = 0; j < b.size(); ++j) {
            // Both pieces run anticlockwise, so they pass along the shared edge in opposite
            // directions: u to v in a is v to u in b.
            if (b[j] != v || b[(j + 1) % b.size()] != u) continue;
            out.clear();
            // Starting at v leaves the shared edge as the gap to fill. For a = {0, 1, 2} and b =
            // {0, 2, 3} the shared edge is 2 to 0, a gives 0, 1, 2, b adds 3, and the result is
            // {0, 1, 2, 3}.
            for (size_t k = 0; k < a.size(); ++k) out.push_back(a[(i + 1 + k) % a.size()]);  // v .. u
            for (size_t k = 2; k < b.size(); ++k) out.push_back(b[(j + k) % b.size()]);      // after u, before v
            return true;
        }
    }
    return false;
}

// Greedily joins neighbouring pieces while the result stays convex and small enough.
void mergePieces(std::vector<Piece>& pieces, const std::vector<Vec2>& p, size_t maxVertices) {
    bool merged = true;
    while (merged) {
        // A join shifts the indices and may allow new ones, so the search starts over. Every join
        // leaves one piece fewer, which bounds the loop.
        merged = false;
        for (size_t i = 0; i < pieces.size() && !merged; ++i) {
            for (size_t j = i + 1; j < pieces.size() && !merged; ++j) {
                Piece joined;
                // The two shared corners are counted once: two triangles make 3 + 3 - 2 = 4.
                if (pieces[i].size() + pieces[j].size() - 2 > maxVertices) continue;
                if (!joinAlongSharedEdge(pieces[i], pieces[j], joined)) continue;
                if (!isConvexPiece(joined, p)) continue;
                pieces[i] = std::move(joined);
                pieces.erase(pieces.begin() + long(j));
                merged = true;
            }
        }
    }
}

// A convex piece with too many corners, cut into fans around its first corner.
void fanSplit(const Piece& piece, size_t maxVertices, std::vector<Piece>& out) {
    if (piece.size() <= maxVertices) {
        out.push_back(piece);
        return;
    }
    // Each fan starts at the last corner of the one before, so no gap is left. With 10 corners and
    // a limit of 8 the fans are 0 to 7, then 0, 7, 8, 9. The limit must be at least 3, or start
    // would not advance.
    for (size_t start = 1; start + 1 < piece.size(); start += maxVertices - 2) {
        Piece fan{piece[0]};
        for (size_t k = start; k < piece.size() && fan.size() < maxVertices; ++k) fan.push_back(piece[k]);
        out.push_back(std::move(fan));
    }
}

}  // namespace

// Positive for anticlockwise outlines: a unit square gives 2, and -2 the other way round.
float signedArea2(const std::vector<Vec2>& pts) {
    float a = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        Vec2 p = pts[i], q = pts[(i + 1) % pts.size()];
        a += p.x * q.y - q.x * p.y;
    }
    return a;
}

// Drops repeated points, a last point that repeats the first, and corners on a straight line, then
// fixes the winding. Fewer than three corners left means an empty result.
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
            // Taking out a corner changes the angles of its neighbours, so the scan restarts after
            // each removal. A spike that runs out and straight back also has a zero cross product
            // and is removed.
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
    // A polygon needs three corners, and fanSplit relies on this lower bound.
    maxVertices = std::max<size_t>(3, maxVertices);
    std::vector<Vec2> p = cleanOutline(polygon);
    if (p.empty()) return {};
    Piece all(p.size());
    for (size_t i = 0; i < all.size(); ++i) all[i] = i;
    std::vector<Piece> convex, small;
    cutConvex(all, p, convex);
    for (const Piece& piece : convex) fanSplit(piece, maxVertices, small);
    // Runs last, as it respects the size limit and can also join triangles from the fallback.
    mergePieces(small, p, maxVertices);
    std::vector<std::vector<Vec2>> out;
    for (const Piece& piece : small) out.push_back(pointsOf(piece, p));
    return out;
}

// Counts the edges crossed by a ray going right from p; an odd number means inside. For (0.5, 0.5)
// in the unit square only the edge at x = 1 is crossed.
bool polygonContains(const std::vector<Vec2>& poly, Vec2 p) {
    if (poly.size() < 3) return false;
    bool inside = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        Vec2 a = poly[i], b = poly[j];
        // Comparing with > at both ends counts a corner at the ray's height once for an outline
        // passing through it. It also rules out level edges, so the division has a nonzero
        // divisor.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

}  // namespace eng
