// The shaft: one block at a time as a group of wall segments and pickups on the moving panel, chained
// by lane; the destination floor with the finish line, the frame and the doors after the transition.
#include "core/view.h"
#include "frame/coin_lift.h"
#include "games/lift/lift.h"
#include "platform/core/random.h"
#include "platform/engine/engine.h"
#include "platform/physics/rigid_body.h"

namespace pirouelle {

void Lift::initList() { block_start = blocks.byEntry(); }

void Lift::constructorFloor(int i) {
    const int n = randomBlocks();
    if (countStage >= n + 3) return;
    const bool transitionBlock = countStage == n + 1;
    const lift::Block* block = nullptr;
    if (i == -1) {
        block = &blocks.start;
        currentIndexEnd = blocks.start.end;
    } else if (countStage < n + 1) {
        const auto& list = block_start[size_t(i)];
        const int k = eng::draw(r, 1, int(list.size()) + 1);
        block = &list[size_t(k - 1)];
        currentIndexEnd = block->end;
    } else if (transitionBlock) {
        block = &blocks.transition(currentIndexEnd);
        currentIndexEnd = block->end;
    } else {
        block = &blocks.end;
    }

    const int rows = int(block->list.size());
    currentCountFloor.push_back(rows);
    eng::GameObject& group = engine().scenes().instantiate(emptyGO, "block" + std::to_string(countStage), motionPanel);
    for (int j = 0; j < rows; ++j) {
        if (rowBack) {
            eng::GameObject& back = engine().scenes().instantiate(rowBack, "floor", &group);
            back.setLocalPosition(eng::Vec3{0, startY + delta * float(j), 2});
        }
        for (int lane = 0; lane < 3; ++lane) placeCell(group, lane, j, block->list[size_t(j)][size_t(lane)]);
    }
    group.setLocalPosition(eng::Vec3{0, currentPosBlock, 0});
    currentPosBlock += delta * float(rows);
    if (transitionBlock) placeDestination();
    listCurrentGO.push_back(&group);
    ++countStage;
}

void Lift::placeCell(eng::GameObject& group, int lane, int row, int value) {
    const float x = lift::laneX(lane), y = startY + delta * float(row);
    auto& scenes = engine().scenes();
    if (value == 1) {
        scenes.instantiate(prfbBlock, "wall", &group).setLocalPosition(eng::Vec3{x, y, 0});
        return;
    }
    if (countStage >= randomBlocks() + 1) return;  // no pickups in the transition and final blocks
    const lift::CellPickup kind = lift::pickupRule(countCoin, r);
    if (kind == lift::CellPickup::None) return;
    const bool coin = kind == lift::CellPickup::Coin;
    eng::GameObject& pickup = scenes.instantiate(coin ? coinPrfb : crysrallPrfb, coin ? "coin" : "crystall", &group);
    pickup.setLocalPosition(eng::Vec3{x, y, -0.2f});
    if (auto* c = pickup.get<CoinLift>()) c->target = coin ? coinCounterWorld : crystalCounterWorld;
}

void Lift::placeDestination() {
    const float p = currentPosBlock;
    finish = &engine().scenes().instantiate(finishLine, "finish", motionPanel);
    finish->setLocalPosition(eng::Vec3{0, p - 0.5f * delta, -0.05f});
    const std::pair<eng::GameObject*, eng::Vec3> places[] = {
        {rama, {0, p - delta + 0.0262f, -0.9f}},
        {leftDoor, {0.255f, p - delta, -1.15f}},
        {rightDoor, {-0.2638f, p - delta, -1.15f}},
    };
    for (auto [o, at] : places) {
        if (!o) continue;
        o->setParent(motionPanel, false);
        o->setLocalPosition(at);
        if (auto* rb = o->get<eng::RigidBody2D>()) {
            rb->setVelocity({0, 0});
            // A body of its own would hold it still in the world: it rides with the panel instead.
            rb->setEnabled(false);
        }
    }
}

}  // namespace pirouelle
