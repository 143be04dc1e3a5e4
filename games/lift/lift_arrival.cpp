// The arrival at the destination floor: the doors open, the finish line snaps, the effects and the
// win; the frame then shows what was caught on the winner panel and pays it with the experience.
#include "core/view.h"
#include "games/lift/lift.h"
#include "games/lift/lift_script_motion.h"
#include "platform/anim/animator.h"
#include "platform/engine/engine.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"

namespace pirouelle {

namespace {
constexpr int kFinishArrivedOrder = 45;  // in front of the car, behind the frame

void openDoor(eng::GameObject* door) {
    if (!door) return;
    door->setParent(nullptr, true);
    if (auto* a = door->getInChildren<eng::Animator>()) {
        a->setEnabled(true);
        a->setTrigger("Open");
    }
}
}  // namespace

eng::Routine Lift::endGameIE() {
    setShaftVelocity(0);
    if (lift)
        if (auto* box = lift->get<eng::BoxCollider2D>()) box->setEnabled(false);
    flagEnd = false;
    setButtons(false);
    // The keys too: the car stays in the landing's frame while the doors open.
    if (LiftScriptMotion* m = motion()) m->setEnabled(false);
    // Nothing is left to pause: a continue would set the shaft moving again.
    view::setInteractable(pauseBtn, false);
    openDoor(leftDoor);
    openDoor(rightDoor);
    view::hide(trailLift);
    co_await eng::seconds(1.2);
    if (finish) {
        const eng::Vec3 at = finish->worldPosition();
        finish->setParent(nullptr, true);
        finish->setWorldPosition(eng::Vec3{at.x, at.y, -0.75f});
        forEachObject(*finish, [](eng::GameObject& o) {
            if (auto* s = o.get<eng::SpriteRenderer>()) s->sortingOrder = kFinishArrivedOrder;
        });
        if (auto* a = finish->get<eng::Animator>()) {
            a->setEnabled(true);
            a->play("snap");
        }
    }
    co_await eng::seconds(0.1);
    view::playEffect(effetEndLift);
    playEffects(winner);
    co_await eng::seconds(1);
    storeRunWon(coinCount, crystallCount);
    openPanelWinner();
}

}  // namespace pirouelle
