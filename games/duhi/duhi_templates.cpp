/*
 * Supplies recipes for objects created during a run. A template returns a function that equips a
 * bare root with its picture and components at the moment it is instantiated. The pop-ups, the
 * rejected ingredient and the praise word pair a clip ending in a "delGO" event with ScriptOnGO,
 * so they need no later care from the controller. The ingredient has no clip and moves by physics.
 * The bottle reveal is instead added to an existing place and can be played again.
 */
#include "games/duhi/duhi_templates.h"

#include "core/anim/script_on_go.h"
#include "core/layout/world_build.h"
#include "games/duhi/script_fruit.h"
#include "platform/anim/animator.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/sprite_renderer.h"

namespace pirouelle::duhi {

namespace {
using eng::AnimProperty;
using eng::Ease;

// Writes the same keys to both axes, so the picture keeps its proportions. The path names the
// child to animate; an empty one means the root.
void scaleKeys(eng::AnimationClip& clip, std::initializer_list<std::pair<float, float>> keys, const std::string& path) {
    for (auto axis : {AnimProperty::ScaleX, AnimProperty::ScaleY})
        for (auto [t, v] : keys) clip.key(axis, t, v, Ease::Smooth, path);
}

// Grows in, rises a little, shrinks away and removes itself; the picture is the child "art", so the rise
// never fights the place the pop-up is created at.
void popUp(eng::GameObject& root, const std::string& picture, eng::Vec2 at, eng::Vec2 size, float rise, float length) {
    root.setLocalPosition(eng::Vec3{at.x, at.y, -8});
    auto& art = root.createChild("art");
    worldSprite(art, picture, size, kPopUpOrder);
    root.add<ScriptOnGO>();
    eng::AnimationClip clip("pop", length);
    // The first three times are fixed and the fourth depends on length, so length must exceed 0.4
    // s to keep the keys in order: at 1.0 s the shrinking starts at 0.75.
    scaleKeys(clip, {{0, 0.4f}, {0.18f, 1.12f}, {0.3f, 1.0f}, {length * 0.75f, 1.0f}, {length, 0}}, "art");
    clip.key(AnimProperty::Alpha, 0, 1, Ease::Linear, "art")
        .key(AnimProperty::Alpha, length * 0.6f, 1, Ease::Linear, "art")
        .key(AnimProperty::Alpha, length, 0, Ease::Linear, "art")
        .key(AnimProperty::PositionY, 0, 0, Ease::Smooth, "art")
        .key(AnimProperty::PositionY, length, rise, Ease::Linear, "art")
        .event(length, "delGO");
    root.add<eng::Animator>().addState("pop", std::move(clip));
}
}  // namespace

eng::Template fruitTemplate() {
    return [](eng::GameObject& root) {
        root.setLocalPosition(eng::Vec3{kFruitStart.x, kFruitStart.y, -1});
        worldSprite(root, "", {kFruitSize, kFruitSize}, kFruitOrder);
        // The body is dynamic although it starts without gravity, so that it can fall once gravity
        // is turned on; a kinematic one would ignore it.
        auto& body = root.add<eng::RigidBody2D>(eng::BodyType::Dynamic);
        body.setGravityScale(0);
        // Without this the picture could turn while riding or falling.
        body.setFixedRotation(true);
        // As a trigger the circle reports overlaps but pushes nothing, so neighbours on the belt
        // do not disturb each other.
        root.add<eng::CircleCollider2D>(kFruitRadius).isTrigger = true;
        root.add<ScriptFruit>();
    };
}

eng::Template plusOneTemplate() {
    return [](eng::GameObject& root) { popUp(root, "games/duhi/plus_one", {0.55f, -0.1f}, {0.9f, 0.68f}, 0.9f, 1.0f); };
}

eng::Template oopsTemplate() {
    return [](eng::GameObject& root) { popUp(root, "games/duhi/oops", {0, 1.05f}, {1.7f, 1.1f}, 0.35f, 1.0f); };
}

eng::Template badFruitTemplate() {
    return [](eng::GameObject& root) {
        const float length = 1.1f;
        root.setLocalPosition(eng::Vec3{kCauldronMouth.x, kCauldronMouth.y, -2});
        // Order 44 draws it over the cauldron's front, so it is seen leaving from the first
        // moment. The dull tint multiplies whatever picture is set later.
        worldSprite(root, "", {kFruitSize, kFruitSize}, kPopUpOrder - 1).color = {0.78f, 0.84f, 0.72f, 1};
        root.add<ScriptOnGO>();
        // Spat out over the rim to the right, spinning, and gone.
        eng::AnimationClip clip("spit", length);
        // The clip keys the root's own position, so moving the object after creation has no
        // lasting effect. It travels to x 2.3 at an even pace while y peaks at 1.1 after 0.45 s,
        // and turns one and a half times.
        clip.key(AnimProperty::PositionX, 0, kCauldronMouth.x, Ease::Linear)
            .key(AnimProperty::PositionX, length, 2.3f, Ease::Linear)
            .key(AnimProperty::PositionY, 0, kCauldronMouth.y, Ease::Smooth)
            .key(AnimProperty::PositionY, 0.45f, 1.1f, Ease::Smooth)
            .key(AnimProperty::PositionY, length, -0.9f, Ease::Linear)
            .key(AnimProperty::Rotation, 0, 0)
            .key(AnimProperty::Rotation, length, -540)
            .key(AnimProperty::Alpha, 0, 1)
            .key(AnimProperty::Alpha, length * 0.7f, 1)
            .key(AnimProperty::Alpha, length, 0)
            .event(length, "delGO");
        scaleKeys(clip, {{0, 0.6f}, {0.3f, 1.1f}, {length * 0.75f, 0.9f}, {length, 0}}, "");
        root.add<eng::Animator>().addState("spit", std::move(clip));
    };
}

eng::Template coolTemplate() {
    return [](eng::GameObject& root) {
        const float length = 1.6f;
        // Position is deliberately absent from the clip's keys: the place given by the controller
        // holds while scale, rotation and opacity change.
        worldSprite(root, "", {2.5f, 1.45f}, kPopUpOrder + 1);
        root.add<ScriptOnGO>();
        eng::AnimationClip clip("cool", length);
        // The word settles by 0.5 s, swells slightly until 1.3 s and is gone at 1.6 s; a length of
        // 1.3 or less would break the key order.
        scaleKeys(clip, {{0, 0.2f}, {0.22f, 1.18f}, {0.36f, 0.96f}, {0.5f, 1.0f}, {1.3f, 1.05f}, {length, 0}}, "");
        clip.key(AnimProperty::Rotation, 0, -12, Ease::Smooth)
            .key(AnimProperty::Rotation, 0.3f, 4, Ease::Smooth)
            .key(AnimProperty::Rotation, 0.5f, 0)
            .key(AnimProperty::Alpha, 0, 1)
            .key(AnimProperty::Alpha, 1.25f, 1)
            .key(AnimProperty::Alpha, length, 0)
            .event(length, "delGO");
        root.add<eng::Animator>().addState("cool", std::move(clip));
    };
}

// The shelf position is written into the clip, so a place needs its own animator. x stays 0 until
// 0.45 s while y climbs from -1.03 to 0.65, so the bottle clears the cauldron before it heads
// sideways to the shelf.
void addBottleReveal(eng::GameObject& place, eng::Vec2 shelfAt) {
    eng::AnimationClip rest("rest", 0.1f);
    eng::AnimationClip reveal("reveal", 1.0f);
    const eng::Vec2 out{0, 0.55f};  // just out of the potion, above the belt
    reveal.key(AnimProperty::PositionX, 0, 0)
        .key(AnimProperty::PositionX, 0.45f, out.x, Ease::Smooth)
        .key(AnimProperty::PositionX, 0.95f, shelfAt.x)
        .key(AnimProperty::PositionY, 0, -1.03f, Ease::Smooth)
        .key(AnimProperty::PositionY, 0.35f, out.y, Ease::Smooth)
        .key(AnimProperty::PositionY, 0.45f, out.y + 0.1f, Ease::Smooth)
        .key(AnimProperty::PositionY, 0.95f, shelfAt.y)
        .key(AnimProperty::Rotation, 0, 0)
        .key(AnimProperty::Rotation, 0.3f, -10, Ease::Smooth)
        .key(AnimProperty::Rotation, 0.6f, 8, Ease::Smooth)
        .key(AnimProperty::Rotation, 0.95f, 0);
    // The scale settles at 1.0 s, just after the bottle lands at 0.95 s.
    scaleKeys(reveal, {{0, 0.8f}, {0.4f, 1.3f}, {0.8f, 0.92f}, {1.0f, 1.0f}}, "");
    auto& a = place.add<eng::Animator>();
    a.addState("rest", std::move(rest));
    a.addState("reveal", std::move(reveal));
    // Back to a state without keys, so the place can be moved home again.
    a.addExitTransition("reveal", "rest");
}

}  // namespace pirouelle::duhi
