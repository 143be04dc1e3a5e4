/*
 * Gives each obstacle one random bar picture and can switch a whole obstacle off from a single
 * piece. awake draws the colour and sets its picture on each sprite from the root down;
 * disableObstacle climbs from the piece to the object with this component and disables the box
 * colliders there and below.
 */
#include "games/parashut/random_color_block.h"

#include <string>

#include "games/parashut/course_rules.h"
#include "platform/core/random.h"
#include "platform/engine/engine.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"

namespace pirouelle {

void RandomColorBlock::awake() {
    // Seeded apart for every obstacle, or every bar of a run would share one colour.
    r = engine().makeRandom("RandomColorBlock/" + std::to_string(object().id()));
    colour = parashut::colourNumber(eng::draw(r, 1, 121));
    const std::string picture = parashut::blockSprite(colour);
    eng::forEachObject(object(), [&](eng::GameObject& o) {
        if (auto* s = o.get<eng::SpriteRenderer>()) s->setSprite(picture);
    });
}

void RandomColorBlock::disableObstacle(eng::GameObject& piece) {
    eng::GameObject* root = &piece;
    while (root && !root->get<RandomColorBlock>()) root = root->parent();
    // A piece outside such an obstacle is treated as its own root.
    if (!root) root = &piece;
    eng::forEachObject(*root, [](eng::GameObject& o) {
        for (auto* c : o.getAll<eng::BoxCollider2D>()) c->setEnabled(false);
    });
}

}  // namespace pirouelle
