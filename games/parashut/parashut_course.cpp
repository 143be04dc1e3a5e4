// The course: rows of one obstacle with up to three pickups, built below the last one on the rising
// panel, the spacing and speed steps, and the ground after the level's rows.
#include "core/progress/progress_tables.h"
#include "frame/coin_lift.h"
#include "games/parashut/parashut.h"
#include "games/parashut/parashut_templates.h"
#include "platform/core/engine.h"
#include "platform/core/random.h"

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
    const int kind = parashut::obstacleKind(eng::draw(r, 1, 101));
    eng::GameObject& row = scenes.create("row" + std::to_string(count + 1), motionPanel);
    row.setLocalPosition(eng::Vec3{0, currentPos, 0});
    currentPos -= delta;

    eng::GameObject& block = scenes.instantiate(blocks[size_t(kind)], "block" + std::to_string(kind), &row);
    int x0 = int(block.localPosition().x * 100);
    if (auto shift = parashut::shiftSpan(kind)) {
        x0 = eng::draw(r, shift->from, shift->to);
        block.setLocalPosition(eng::Vec3{float(x0) / 100, 0, 0});
    }
    currentBlocks.push_back(&row);
    ++countStage;
    if (!parashut::cycleAllowsPickups(countStage, n)) {
        if (countStage >= parashut::kCycleRestart) countStage = 0;
    } else if (parashut::rowGetsPickups(eng::draw(r, 1, 8))) {
        placePickups(row, kind, x0);
    }
    ++count;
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
