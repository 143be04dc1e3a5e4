#pragma once
// Whether a finger can keep the girl clear: her hit shape, the stretches of the column that bars and
// crates close to her centre and when, and a step-by-step search of where she can be at the speed a
// finger moves. The course uses it to draw only rows and crates that leave a way through.
#include <array>
#include <vector>

namespace pirouelle::parashut {

// One box of her hit shape, about her origin.
struct HitBox {
    float y, halfWidth, halfHeight;  // centre height, half sizes
};
// As she is drawn: head, arms and skirt above, the narrower legs below. The canopy is left out: the
// bars pass behind it.
inline constexpr std::array<HitBox, 2> kGirlShape{{{0.36f, 0.32f, 0.80f}, {-0.88f, 0.16f, 0.44f}}};
// Her height on the screen while she descends.
inline constexpr float kGirlY = 0.3814011f;
// The column her centre may take (she stays within 2.2 of the middle), and the narrowest opening that
// counts as a way: a sliver a finger cannot hold is none.
inline constexpr float kColumn = 2.15f;
inline constexpr float kNarrowest = 0.1f;
// A finger's drag: 1500 pixels a second on the 1920-pixel, 10-unit tall screen, with some room to spare.
inline constexpr float kFingerSpeed = 0.9f * 1500.0f / 192.0f;

struct Interval {
    float from, to;
};
using Intervals = std::vector<Interval>;

// From `from` to `to` seconds, her centre may not be in `closed`.
struct Closing {
    float from, to;
    Intervals closed;
};

// A hurting box of the course in the world: centre and half sizes.
struct Obstacle {
    float x, y, halfWidth, halfHeight;
};

// The bars of a row of `kind` shifted sideways by x0 (hundredths; kinds 0 and 2) at height y.
std::vector<Obstacle> rowOf(int kind, int x0, float y);
// Whether, with both rising at `speed`, every way through `before` leads on through `next`, the row
// built after it (heights as in the course, `next` lower).
bool followsOn(const std::vector<Obstacle>& before, const std::vector<Obstacle>& next, float speed);

// The closings of obstacles that rise at `speed` past her.
void addRising(const std::vector<Obstacle>& row, float speed, std::vector<Closing>& out);
// The closing of a crate falling from rest at `x`, `y` with `gravity`, reaching `reach` from its centre.
void addFalling(float x, float y, float gravity, float reach, std::vector<Closing>& out);

// The column less `closed`.
Intervals openColumn(Intervals closed);
// The column less what the obstacles close to her centre, for her widest part.
Intervals openings(const std::vector<Obstacle>& row);
// Its connected stretches: each is a place she may be in.
std::vector<Intervals> parts(const Intervals& set);

// Whether, starting anywhere in `start` at time 0, she can keep clear of every closing until `until`.
bool keepsClear(const Intervals& start, const std::vector<Closing>& closings, float until);

// The latest time any closing ends.
float lastEnd(const std::vector<Closing>& closings);

// Where she may be as a row begins to pass her: its openings, from that time on.
struct Entry {
    float at;
    Intervals openings;
};
// The closings of a row rising at `speed`, and its entry.
void addRow(const std::vector<Obstacle>& row, float speed, std::vector<Closing>& closings, std::vector<Entry>& entries);

// Whether something more (`added` over `closings`) leaves a way on from every place she may be in:
// from every part of `now` at time 0 and from every opening of every entry, as long as the course
// alone leaves a way from there, until `until`.
bool leavesAWay(const Intervals& now, const std::vector<Entry>& entries, const std::vector<Closing>& closings,
                const std::vector<Closing>& added, float until);

}  // namespace pirouelle::parashut
