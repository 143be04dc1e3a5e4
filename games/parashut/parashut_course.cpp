// The course: rows of one obstacle with up to three pickups, built below the last one on the rising
// panel, the spacing and speed steps, and the ground after the level's rows.
#include "core/progress/progress_tables.h"
#include "frame/coin_lift.h"
#include "games/parashut/course_fairness.h"
#include "games/parashut/parashut.h"
#include "games/parashut/parashut_frame.h"
#include "games/parashut/parashut_templates.h"
#include "platform/core/random.h"
#include "platform/engine/engine.h"

namespace pirouelle {

Parashut::Parashut() : RunFrame(game_frame::Parashut) {}

int Parashut::rows() const { return numStage[size_t(ProgressTables::levelIndex(progress.level))]; }

void Parashut::changeParam() {
    const parashut::Step step = parashut::courseStep(progress.level, count);
    if (step.delta) delta = *step.delta;
    if (step.speed) speed = *step.speed;
}

void Parashut::generateBlock() {
    const int n = rows();
    auto& scenes = engine().scenes();
    if (count == n) {
        groundGO = &scenes.instantiate(ground, "ground", motionPanel);
        groundGO->setLocalPosition(eng::Vec3{0, currentPos - 5, 0});
        // The descent stops when the ground has risen to -2.25.
        distance = 2.75f - currentPos;
        ++count;
        return;
    }
    changeParam();
    const auto [kind, x0] = drawPassableRow();
    eng::GameObject& row = scenes.create("row" + std::to_string(count + 1), motionPanel);
    row.setLocalPosition(eng::Vec3{0, currentPos, 0});
    lastRow_ = parashut::rowOf(kind, x0, currentPos);
    currentPos -= delta;

    eng::GameObject& block = scenes.instantiate(blocks[size_t(kind)], "block" + std::to_string(kind), &row);
    if (parashut::shiftSpan(kind)) block.setLocalPosition(eng::Vec3{float(x0) / 100, 0, 0});
    currentBlocks.push_back(&row);
    ++countStage;
    if (!parashut::cycleAllowsPickups(countStage, n)) {
        if (countStage >= parashut::kCycleRestart) countStage = 0;
    } else if (parashut::rowGetsPickups(eng::draw(r, 1, 8))) {
        placePickups(row, kind, x0);
    }
    ++count;
}

// Rows come as drawn, except one that no finger could reach from every way through the row before:
// that one is drawn again (and, should the draws keep failing, a lone bar goes where it leaves room).
std::pair<int, int> Parashut::drawPassableRow() {
    auto drawn = [this] {
        const int kind = parashut::obstacleKind(eng::draw(r, 1, 101));
        const auto shift = parashut::shiftSpan(kind);
        return std::pair{kind, shift ? eng::draw(r, shift->from, shift->to) : 0};
    };
    std::pair<int, int> row = drawn();
    for (int tries = 1; tries < kRowTries && !passable(row.first, row.second); ++tries) row = drawn();
    if (passable(row.first, row.second)) return row;
    for (int x = parashut::shiftSpan(0)->from; x < parashut::shiftSpan(0)->to; x += 10)
        if (passable(0, x)) return {0, x};
    return row;
}

bool Parashut::passable(int kind, int x0) const {
    // Both rising at the fastest the course goes at this level.
    return parashut::followsOn(lastRow_, parashut::rowOf(kind, x0, currentPos), parashut::fastestSpeed(progress.level));
}

void Parashut::placePickups(eng::GameObject& row, int kind, int x0) {
    if (auto beside = parashut::besideSpan(kind, x0)) placePickup(row, 0, *beside);
    placePickup(row, -delta / 3, parashut::thirdSpan(kind));
    placePickup(row, -2 * delta / 3, parashut::kTwoThirdsSpan);
}

void Parashut::placePickup(eng::GameObject& row, float y, parashut::Span span) {
    const bool crystal = parashut::isCrystal(eng::draw(r, 1, 35));
    eng::GameObject& p = engine().scenes().instantiate(crystal ? crystallGO : coinGO, crystal ? "crystal" : "coin", &row);
    const int x = eng::draw(r, span.from, span.to);
    p.setLocalPosition(eng::Vec3{float(x) / 100, y, -2});
    p.transform.localScale = {parashut::kPickupScale, parashut::kPickupScale};
    if (auto* flight = p.get<CoinLift>()) flight->target = crystal ? crystallFlyTo : coinFlyTo;
}

}  // namespace pirouelle
