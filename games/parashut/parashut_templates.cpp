/*
 * Builds the course's obstacles, crates, ground and hit effects as templates, functions that fill
 * a fresh root object each time one is instantiated. Sizes and start heights come from shared
 * constants, so a crate's body falls by the same figures that drawCrateX reckons with. Bars and
 * crates carry trigger colliders, the ground a solid one, and tags tell them apart.
 */
#include "games/parashut/parashut_templates.h"

#include <string>
#include <vector>

#include "core/fx/particle_presets.h"
#include "core/layout/world_build.h"
#include "games/parashut/box_destroy.h"
#include "games/parashut/random_color_block.h"
#include "platform/anim/particle_system.h"
#include "platform/engine/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/sprite_renderer.h"

namespace pirouelle::parashut {

// Centres of the pieces of each kind, in the obstacle's own space. Kind 0 and 2 stand free and are
// shifted sideways by the course; kind 1 leaves a gap in the middle; kinds 3 and 4 reach in from a wall.
std::vector<float> pieceCentres(int kind) {
    // Neighbours stand 1.2 apart, one piece's width, so they join end to end. In kind 1 the inner
    // centres at -1.25 and 1.25, less half a piece of 0.6 each, leave a gap of 1.3 between the
    // pictures. A kind outside 0 to 3 gets the last layout.
    switch (kind) {
    case 0: return {0};
    case 1: return {-2.45f, -1.25f, 1.25f, 2.45f};
    case 2: return {-0.6f, 0.6f};
    case 3: return {-2.45f, -1.25f, -0.05f};
    default: return {0.05f, 1.25f, 2.45f};
    }
}

void Expire::update(float dt) {
    age_ += dt;
    if (age_ >= seconds) engine().scenes().destroy(object());
}

eng::Template blockTemplate(int kind) {
    return [kind](eng::GameObject& root) {
        const std::vector<float> centres = pieceCentres(kind);
        for (size_t i = 0; i < centres.size(); ++i) {
            auto& piece = root.createChild("piece" + std::to_string(i));
            // The tag goes on each piece, not the root, because crateLeavesAWay tests the object
            // that holds the collider.
            piece.setTag(kBlockTag);
            piece.setLocalPosition(eng::Vec2{centres[i], 0});
            worldSprite(piece, "_BlockParashut/1b", kPiece, kBlockOrder);
            auto& box = piece.add<eng::BoxCollider2D>(kPieceHit);
            box.isTrigger = true;
        }
        // Added after the pieces, because its awake walks the children to give them their picture.
        root.add<RandomColorBlock>();
    };
}

eng::Template boxTemplate() {
    return [](eng::GameObject& root) {
        root.setTag(kBoxTag);
        root.setLocalPosition(eng::Vec3{0, kBoxStartY, -2});
        auto& body = root.add<eng::RigidBody2D>();
        body.setGravityScale(kBoxGravityScale);
        // This spin is why crateLeavesAWay reckons with the crate's corners and not its sides.
        body.setAngularVelocity(35);
        auto& box = root.add<eng::BoxCollider2D>(eng::Vec2{kBoxHit, kBoxHit});
        box.isTrigger = true;
        worldSprite(root, "games/parashut/box", {0.78f, 0.78f}, kBoxOrder);
        root.add<BoxDestroy>();
    };
}

eng::Template groundTemplate() {
    return [](eng::GameObject& root) {
        root.setTag(kGroundTag);
        // The collider's top is the object's origin: the landing height.
        root.add<eng::BoxCollider2D>(eng::Vec2{8, 2}, eng::Vec2{0, -1});
        auto& art = root.createChild("groundArt");
        // The picture's top is at -1.45 + 1.8 = 0.35, a little above the landing height, so she
        // comes down slightly inside it.
        art.setLocalPosition(eng::Vec2{0, -1.45f});
        worldSprite(art, "games/parashut/ground", {5.9f, 3.6f}, kGroundOrder);
    };
}

eng::Template boomTemplate() {
    return [](eng::GameObject& root) {
        root.add<eng::ParticleSystem>(fx::sparkleBurst({
            .duration = 0.2f,
            .bursts = {{0, 22}},
            .startLifetime = {0.35f, 0.7f},
            .startSpeed = {2, 4.5f},
            .startSize = {0.16f, 0.34f},
            .spin = {-180, 180},
            .startColor = {1, 0.9f, 0.5f, 1},
            .startColorTo = eng::Color{1, 0.6f, 0.75f, 1},
            .coneAngle = 180,
            .drag = 3,
            .sortingOrder = kEffectOrder,
        }));
        // Outlasts the 0.2 s burst and the longest particle life of 0.7 s, so no sparkle is cut
        // off.
        root.add<Expire>().seconds = 1.2f;
    };
}

eng::Template explosionTemplate() {
    return [](eng::GameObject& root) {
        // One order above its own splinters. There is no Expire here: boomTo keeps the pointer and
        // destroys the object.
        worldSprite(root, "games/parashut/explosion", {1.5f, 1.5f}, kEffectOrder + 1);
        root.add<eng::ParticleSystem>(fx::fading({
            .duration = 0.2f,
            .rateOverTime = 0,
            .bursts = {{0, 16}},
            .startLifetime = {0.3f, 0.6f},
            .startSpeed = {1.5f, 3.5f},
            .startSize = {0.1f, 0.24f},
            .startColor = {0.85f, 0.6f, 0.38f, 1},  // splinters of the crate
            .coneAngle = 180,
            .gravity = {0, -4},
            .drag = 3,
            .sortingOrder = kEffectOrder,
        }));
    };
}

}  // namespace pirouelle::parashut
