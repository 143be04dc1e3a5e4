/*
 * Treats dodging as a question of time and sideways position: obstacles become closings, each
 * barring stretches of the column to one box of her shape for some seconds. For a given moment
 * openColumn turns the barred stretches into free ones, and keepsClear grows the set of places she
 * can have reached and cuts it down to those. followsOn runs that search for two neighbouring
 * rows; leavesAWay runs it with and without an addition, from the present place and from the
 * entries that addRow gathers.
 */
#include "games/parashut/course_fairness.h"

#include <algorithm>
#include <cmath>

#include "games/parashut/course_rules.h"
#include "games/parashut/parashut_templates.h"

namespace pirouelle::parashut {

namespace {

constexpr float kStep = 1.0f / 60;
// Kept clear of every edge by this much, and of every closing by a frame before and after: the
// physics steps at 50 Hz under 60 frames a second.
constexpr float kRoom = 0.03f, kLate = kStep;

Intervals merged(Intervals v) {
    std::sort(v.begin(), v.end(), [](const Interval& a, const Interval& b) { return a.from < b.from; });
    Intervals out;
    for (const Interval& i : v) {
        // Sorting by left end makes the last kept interval the only one to compare with. Touching
        // ones join as well: {0, 1} and {1, 2} give {0, 2}.
        if (!out.empty() && i.from <= out.back().to) out.back().to = std::max(out.back().to, i.to);
        else out.push_back(i);
    }
    return out;
}

}  // namespace

Intervals openColumn(Intervals unsorted) {
    const Intervals closed = merged(std::move(unsorted));
    Intervals out;
    // The right end of what is settled so far: with {-1, 0} closed, the result is {-2.15, -1} and
    // {0, 2.15}.
    float at = -kColumn;
    for (const Interval& c : closed) {
        if (c.from > at) out.push_back({at, std::min(c.from, kColumn)});
        at = std::max(at, c.to);
        if (at >= kColumn) break;
    }
    if (at < kColumn) out.push_back({at, kColumn});
    out.erase(std::remove_if(out.begin(), out.end(), [](const Interval& i) { return i.to - i.from < kNarrowest; }), out.end());
    return out;
}

namespace {

Intervals intersect(const Intervals& a, const Intervals& b) {
    Intervals out;
    for (const Interval& x : a)
        for (const Interval& y : b) {
            const float from = std::max(x.from, y.from), to = std::min(x.to, y.to);
            if (from < to) out.push_back({from, to});
        }
    return merged(out);
}

Intervals widened(const Intervals& set, float by) {
    Intervals out;
    for (const Interval& i : set) out.push_back({i.from - by, i.to + by});
    return merged(out);
}

// The closing of something that covers x within `reach` for her box `part`.
Interval closedFor(float x, float reach, const HitBox& part) {
    const float w = reach + part.halfWidth + kRoom;
    return {x - w, x + w};
}

}  // namespace

void addRising(const std::vector<Obstacle>& row, float speed, std::vector<Closing>& out) {
    if (row.empty() || speed <= 0) return;
    for (const HitBox& part : kGirlShape) {
        const float low = kGirlY + part.y - part.halfHeight, high = kGirlY + part.y + part.halfHeight;
        // One span of time for the whole row, from the first piece to arrive until the last to
        // leave. It may begin below zero when the row is already passing; once its end is not
        // above zero it is dropped.
        Closing c{1e9f, -1e9f, {}};
        for (const Obstacle& o : row) {
            // Its top reaches her part's foot, then its foot passes her part's top.
            c.from = std::min(c.from, (low - kRoom - (o.y + o.halfHeight)) / speed - kLate);
            c.to = std::max(c.to, (high + kRoom - (o.y - o.halfHeight)) / speed + kLate);
            c.closed.push_back(closedFor(o.x, o.halfWidth, part));
        }
        c.closed = merged(c.closed);
        if (c.to > 0) out.push_back(std::move(c));
    }
}

void addFalling(float x, float y, float gravity, float reach, std::vector<Closing>& out) {
    if (gravity <= 0) return;
    // Solves y - h = gravity * t * t / 2 for t: a fall of 5 at gravity 10 takes 1 second. Heights
    // at or above the start give 0, which keeps the root real.
    auto fallenTo = [&](float h) { return h >= y ? 0.0f : std::sqrt(2 * (y - h) / gravity); };
    for (const HitBox& part : kGirlShape) {
        const float low = kGirlY + part.y - part.halfHeight, high = kGirlY + part.y + part.halfHeight;
        out.push_back({fallenTo(high + reach + kRoom) - kLate, fallenTo(low - reach - kRoom) + kLate, {closedFor(x, reach, part)}});
    }
}

Intervals openings(const std::vector<Obstacle>& row) {
    float widest = 0;
    for (const HitBox& part : kGirlShape) widest = std::max(widest, part.halfWidth);
    Intervals closed;
    // closedFor reads just the half width of this box; taking the widest, 0.32, leaves openings
    // that fit both parts.
    for (const Obstacle& o : row) closed.push_back(closedFor(o.x, o.halfWidth, {0, widest, 0}));
    return openColumn(std::move(closed));
}

std::vector<Intervals> parts(const Intervals& set) {
    std::vector<Intervals> out;
    for (const Interval& i : merged(set)) out.push_back({i});
    return out;
}

float lastEnd(const std::vector<Closing>& closings) {
    float end = 0;
    for (const Closing& c : closings) end = std::max(end, c.to);
    return end;
}

bool keepsClear(const Intervals& start, const std::vector<Closing>& closings, float until) {
    Intervals can = merged(start);
    // About 7.03 units a second over a sixtieth: 0.117 a step.
    const float reach = kFingerSpeed * kStep;
    for (float t = 0; !can.empty() && t <= until; t += kStep) {
        Intervals closed;
        for (const Closing& c : closings)
            // Over the whole step either side: she moves on between the steps.
            if (c.from <= t + kStep && t - kStep <= c.to) closed.insert(closed.end(), c.closed.begin(), c.closed.end());
        // This growth cannot jump a closed stretch, as closedFor bars at least 2 * (0.16 + 0.03) =
        // 0.38 even for her legs. All reachable places move together, so one survivor is enough
        // for a way through.
        can = intersect(widened(can, reach), openColumn(std::move(closed)));
    }
    return !can.empty();
}

std::vector<Obstacle> rowOf(int kind, int x0, float y) {
    std::vector<Obstacle> row;
    const float shift = shiftSpan(kind) ? float(x0) / 100 : 0;
    for (float c : pieceCentres(kind)) row.push_back({c + shift, y, kPieceHit.x / 2, kPieceHit.y / 2});
    return row;
}

bool followsOn(const std::vector<Obstacle>& before, const std::vector<Obstacle>& next, float speed) {
    if (before.empty() || next.empty()) return true;
    // The row before just under her feet.
    const HitBox& feet = kGirlShape.back();
    // Both rows get the same lift, so their spacing holds. It relies on the legs being last in
    // kGirlShape and on the row's pieces sharing one height. The 0.01 gap is less than kRoom, so
    // the legs' closing is already active at time 0.
    const float lift = kGirlY + feet.y - feet.halfHeight - (before.front().y + before.front().halfHeight) - 0.01f;
    std::vector<Closing> closings;
    for (const auto* row : {&before, &next}) {
        std::vector<Obstacle> raised = *row;
        for (Obstacle& o : raised) o.y += lift;
        addRising(raised, speed, closings);
    }
    // Each opening is searched alone; together, a good one would hide a dead end in another.
    for (const Intervals& from : parts(openings(before)))
        if (!keepsClear(from, closings, lastEnd(closings))) return false;
    return true;
}

void addRow(const std::vector<Obstacle>& row, float speed, std::vector<Closing>& closings, std::vector<Entry>& entries) {
    const size_t first = closings.size();
    addRising(row, speed, closings);
    // Nothing was added, so the row is already past her and gets no entry.
    if (closings.size() == first) return;
    float at = closings[first].from;
    for (size_t i = first; i < closings.size(); ++i) at = std::min(at, closings[i].from);
    entries.push_back({at, openings(row)});
}

bool leavesAWay(const Intervals& now, const std::vector<Entry>& entries, const std::vector<Closing>& closings,
                const std::vector<Closing>& added, float until) {
    std::vector<Closing> all = closings;
    all.insert(all.end(), added.begin(), added.end());
    auto from = [&](const Intervals& start, float t0) {
        auto later = [t0](std::vector<Closing> v) {
            for (Closing& c : v) c.from -= t0, c.to -= t0;
            return v;
        };
        // Times are moved back by t0 because keepsClear starts its clock at 0: a closing at 3
        // seconds, seen from an entry at 2, begins at 1. A start that fails on the course alone is
        // not held against the addition.
        const std::vector<Closing> course = later(closings), more = later(all);
        for (const Intervals& part : parts(start))
            if (keepsClear(part, course, until - t0) && !keepsClear(part, more, until - t0)) return false;
        return true;
    };
    if (!from(now, 0)) return false;
    // Entries at or before 0 are left to `now`; those from `until` on lie beyond the search.
    for (const Entry& e : entries)
        if (e.at > 0 && e.at < until && !from(e.openings, e.at)) return false;
    return true;
}

}  // namespace pirouelle::parashut
