/*
 * Supplies the photo shoot's short-lived objects as lambdas that dress the root they are handed,
 * so nothing is built until a template is run. The camera and the bomb share thrown(), which makes
 * a tagged, touchable dynamic body. The others carry a PopUp, which animates the child "art" if
 * there is one and destroys the object once its lifetime is over. Draw orders stack them from the
 * thrown objects at 30 up to the explosion at 45.
 */
#include "games/fotoset/foto_templates.h"

#include "core/fx/particle_presets.h"
#include "core/layout/world_build.h"
#include "games/fotoset/foto_close.h"
#include "games/fotoset/pop_up.h"
#include "platform/anim/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/touch_area.h"
#include "platform/render/sprite_renderer.h"

namespace pirouelle::fotoset {

namespace {
// Thrown objects fly through each other: their colliders only carry the touch.
void thrown(eng::GameObject& root, const std::string& tag, const std::string& picture, eng::Vec2 size,
            float radius) {
    root.setTag(tag);
    worldSprite(root, picture, size, kThrownOrder);
    auto& body = root.add<eng::RigidBody2D>(eng::BodyType::Dynamic);
    // Keeps the picture upright in flight, and with it the bomb's spark, which hangs on the root
    // as a child.
    body.setFixedRotation(true);
    root.add<eng::CircleCollider2D>(radius).isTrigger = true;
    root.add<eng::TouchArea>();
    root.add<FotoClose>();
}

// PopUp::awake finds its picture by the name "art", so the child is made before the component is
// added and must keep that name. The returned reference lets each template set its own timing.
PopUp& popUp(eng::GameObject& root, const std::string& picture, eng::Vec2 size, int order) {
    auto& art = root.createChild("art");
    worldSprite(art, picture, size, order);
    return root.add<PopUp>();
}

}  // namespace

eng::Template cameraTemplate() {
    return [](eng::GameObject& root) { thrown(root, "Foto", "games/fotoset/camera", {1.3f, 1.04f}, 0.55f); };
}

eng::Template bombTemplate() {
    return [](eng::GameObject& root) {
        thrown(root, "Bomb", "games/fotoset/bomb", {1.1f, 1.21f}, 0.5f);
        // The fuse fizzles at its tip (at 0.78, 0.12 of the picture).
        auto& spark = root.createChild("spark");
        // Offset of that point from the picture's centre: (0.78 - 0.5) * 1.1 = 0.31 across and
        // (0.5 - 0.12) * 1.21 = 0.46 up. A new bomb size needs new numbers here.
        spark.setLocalPosition(eng::Vec3{0.31f, 0.46f, -0.01f});
        spark.add<eng::ParticleSystem>(fx::stream({
            .rateOverTime = 40,
            .startLifetime = {0.15f, 0.35f},
            .startSpeed = {0.6f, 1.4f},
            .startSize = {0.06f, 0.14f},
            .startColor = {1, 0.85f, 0.35f, 1},
            .coneAngle = 70,
            .colorAtEnd = {1, 0.4f, 0.2f, 0},
            .sprite = fx::kSparkle,
            .sortingOrder = kThrownOrder + 1,
        }));
    };
}

eng::Template flashTemplate() {
    return [](eng::GameObject& root) {
        PopUp& p = popUp(root, "games/fotoset/flash", {2.6f, 2.0f}, kPopUpOrder);
        p.lifetime = 0.45f;
        p.growIn = 0.08f;
        p.startScale = 0.6f;
        // A share of the life, not seconds: fading starts at 0.3 * 0.45 = 0.135 s, while the scale
        // is still settling.
        p.hold = 0.3f;
        p.rise = 0;
    };
}

eng::Template plusOneTemplate() {
    return [](eng::GameObject& root) {
        PopUp& p = popUp(root, "games/fotoset/plus_one", {0.95f, 0.72f}, kPopUpOrder + 3);
        p.lifetime = 0.85f;
        p.rise = 0.7f;
    };
}

eng::Template praiseTemplate() {
    return [](eng::GameObject& root) {
        PopUp& p = popUp(root, "games/fotoset/word/perfect", {kPraiseWidth, 0.95f}, kPopUpOrder + 4);
        p.lifetime = 1.1f;
        p.rise = 0.6f;
        p.startScale = 0.3f;
        p.growIn = 0.2f;
    };
}

eng::Template crossTemplate() {
    return [](eng::GameObject& root) {
        root.setLocalPosition(eng::Vec3{0, 0.9f, -8.89f});
        PopUp& p = popUp(root, "games/fotoset/cross", {1.7f, 1.7f}, kPopUpOrder + 2);
        p.lifetime = 0.8f;
        p.rise = 0.2f;
        // Above the overshoot of 1.12, so the cross shrinks into place instead of growing.
        p.startScale = 1.6f;
        p.growIn = 0.12f;
    };
}

eng::Template explosionTemplate() {
    return [](eng::GameObject& root) {
        root.add<eng::ParticleSystem>(fx::sparkleBurst({
            .duration = 0.2f,
            .bursts = {{0, 34}},
            .startLifetime = {0.35f, 0.75f},
            .startSpeed = {2.0f, 5.0f},
            .startSize = {0.12f, 0.3f},
            .startColor = {1, 0.78f, 0.3f, 1},
            .startColorTo = eng::Color{1, 0.45f, 0.35f, 1},
            .coneAngle = 180,
            .gravity = {0, -2},
            .drag = 2.5f,
            .sizeAtEnd = 0.3f,
            .sortingOrder = kPopUpOrder + 5,
        }));
        // With no "art" child this PopUp is only a timer. Its 1.2 s must outlast the longest
        // particle life, 0.75 s, or sparks would vanish in mid-flight.
        root.add<PopUp>().lifetime = 1.2f;
    };
}

eng::Template boomTemplate() {
    return [](eng::GameObject& root) {
        PopUp& p = popUp(root, "games/fotoset/boom", {2.4f, 2.4f}, kPopUpOrder + 1);
        p.lifetime = 0.9f;
        p.rise = 0.1f;
        p.startScale = 0.3f;
        p.growIn = 0.12f;
    };
}

}  // namespace pirouelle::fotoset
