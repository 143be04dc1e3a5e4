#include "games/parashut/girl_move_parashut.h"

#include "frame/coin_lift.h"
#include "games/parashut/parashut.h"
#include "games/parashut/parashut_templates.h"
#include "games/parashut/random_color_block.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"

namespace pirouelle {

namespace {
bool colliderOn(eng::GameObject& o) {
    auto* c = o.get<eng::BoxCollider2D>();
    return c && c->enabled();
}
}  // namespace

Parashut* GirlMoveParashut::controller() {
    if (!p)
        if (eng::GameObject* cam = engine().scenes().findWithTag("MainCamera")) p = cam->get<Parashut>();
    return p;
}

void GirlMoveParashut::start() { controller(); }

void GirlMoveParashut::update(float dt) {
    const eng::Input& in = engine().input();
    if (in.pointerPressed()) {
        flagOnPress = true;
        const eng::Vec2 tap = in.pointerWorld();
        tapPosition = {tap.x, tap.y, 0};
        girlPosition = object().worldPosition();
        return;
    }
    if (in.pointerReleased()) {
        flagOnPress = false;
        return;
    }
    if (!flagOnPress) return;
    const float x = girlPosition.x + (in.pointerWorld().x - tapPosition.x);
    if (x > -kBound && x < kBound) object().setWorldPosition(eng::Vec3{x, object().worldPosition().y, kZ});
}

void GirlMoveParashut::onTriggerEnter(const eng::Contact& contact) {
    Parashut* game = controller();
    if (!game) return;
    // Contacts of one physics step all arrive after it: once her collider or a bar's piece has been
    // switched off by an earlier one, the later ones no longer count.
    if (!colliderOn(object())) return;
    eng::GameObject& other = contact.other;
    // Touching both parts of her in one step: the crate burst on the first.
    if (other.destroyed()) return;
    if (!flagRespawn) {
        if (other.compareTag(parashut::kBoxTag)) {
            game->colErrorBox(other.worldPosition());
            game->removeBox(other);
            return;
        }
        if (other.compareTag(parashut::kBlockTag)) {
            if (!colliderOn(other)) return;  // another piece of a bar that has hurt her already
            RandomColorBlock::disableObstacle(other);
            game->colErrorBlock();
            return;
        }
    }
    // Pickups count at any time, also while she blinks after a continue.
    if (auto* pickup = other.get<CoinLift>(); pickup && pickup->liftCol) {
        if (other.compareTag(pickup::kCoinTag)) {
            pickup->liftCol = false;
            game->plus();
        } else if (other.compareTag(pickup::kCrystalTag)) {
            pickup->liftCol = false;
            game->plusCrystall();
        }
    }
}

void GirlMoveParashut::onCollisionEnter(const eng::Contact& contact) {
    // Also while the steering is off: the landing comes after the control has been taken away.
    if (!flagD || !contact.other.compareTag(parashut::kGroundTag)) return;
    Parashut* game = controller();
    if (!game) return;
    flagD = false;
    game->downParashut();
}

}  // namespace pirouelle
