/*
 * Describes how the objects of the shaft are put together. The functions returning eng::Template
 * hand back a lambda that furnishes the object it is given, while buildDoor furnishes an existing
 * door at once. Moving parts keep their picture in a child named "art", which the animation clips
 * address by that name, so the root's own position and scale stay free for whoever places the
 * object.
 */
#include "games/lift/lift_templates.h"

#include "core/fx/particle_presets.h"
#include "core/layout/world_build.h"
#include "games/lift/lift_blocks.h"
#include "platform/anim/animator.h"
#include "platform/anim/particle_system.h"
#include "platform/engine/engine.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/routine/routine.h"

namespace pirouelle::lift {

namespace {
// A tiny overlap so neighbouring cells join without a hairline between them.
constexpr float kSeam = 0.006f;

// Removes its object after a while (the burst of a crash).
class RemoveAfter : public eng::Component {
public:
    explicit RemoveAfter(double s) : seconds_(s) {}
    // The wait is a routine started on the object that later() destroys, so the component needs no
    // update or timer of its own.
    void start() override { engine().routines().start(object(), later()); }

private:
    eng::Routine later() {
        co_await eng::seconds(seconds_);
        engine().scenes().destroy(object());
    }
    double seconds_;
};
}  // namespace

eng::Template groupTemplate() {
    return [](eng::GameObject&) {};
}

eng::Template floorTemplate() {
    return [](eng::GameObject& root) {
        // Only the height gets the seam, because floor rows are stacked upwards and a single
        // picture spans the width.
        worldSprite(root, "games/lift/floor_row", {5.72f, kDelta + kSeam}, kFloorOrder);
    };
}

eng::Template wallTemplate() {
    return [](eng::GameObject& root) {
        root.setTag("Wall");
        // The picture is larger than the collider by kSeam, so the overlap is only visual and the
        // body stays exactly one cell in size.
        worldSprite(root, "games/lift/wall", {kPosX + kSeam, kDelta + kSeam}, kWallOrder);
        root.add<eng::BoxCollider2D>(eng::Vec2{kPosX, kDelta});
    };
}

eng::Template finishLineTemplate() {
    return [](eng::GameObject& root) {
        auto& art = root.createChild("art");
        worldSprite(art, "games/lift/finish", {3.9f, 0.42f}, kFinishOrder);
        // The tape snaps: it stretches, flutters and fades.
        eng::AnimationClip snap("snap", 0.9f);
        // The three properties run side by side on one 0.9 second clip. The height jumps to 1.6 at
        // 0.15 s and then collapses, while the alpha holds at 1 until 0.4 s, so the stretch is
        // seen before the fade begins.
        snap.key(eng::AnimProperty::ScaleX, 0, 1, eng::Ease::Smooth, "art")
            .key(eng::AnimProperty::ScaleX, 0.25f, 1.12f, eng::Ease::Smooth, "art")
            .key(eng::AnimProperty::ScaleX, 0.9f, 1.3f, eng::Ease::Linear, "art")
            .key(eng::AnimProperty::ScaleY, 0, 1, eng::Ease::Smooth, "art")
            .key(eng::AnimProperty::ScaleY, 0.15f, 1.6f, eng::Ease::Smooth, "art")
            .key(eng::AnimProperty::ScaleY, 0.35f, 0.8f, eng::Ease::Smooth, "art")
            .key(eng::AnimProperty::ScaleY, 0.9f, 0.3f, eng::Ease::Linear, "art")
            .key(eng::AnimProperty::Alpha, 0, 1, eng::Ease::Linear, "art")
            .key(eng::AnimProperty::Alpha, 0.4f, 1, eng::Ease::Linear, "art")
            .key(eng::AnimProperty::Alpha, 0.9f, 0, eng::Ease::Linear, "art");
        // This clip has no keys, so it leaves the tape as it was built.
        eng::AnimationClip still("still", 1);
        auto& anim = root.add<eng::Animator>();
        anim.addState("still", std::move(still)).addState("snap", std::move(snap));
        anim.setEnabled(false);
    };
}

eng::Template boomTemplate() {
    return [](eng::GameObject& root) {
        root.add<eng::ParticleSystem>(fx::sparkleBurst({
            .duration = 0.3f,
            .bursts = {{0, 36}},
            .startLifetime = {0.4f, 0.9f},
            .startSpeed = {1.5f, 4.0f},
            .startSize = {0.15f, 0.38f},
            .startColor = {1, 0.75f, 0.35f, 1},
            .startColorTo = eng::Color{1, 0.45f, 0.55f, 1},
            .coneAngle = 180,
            .drag = 2,
            .sortingOrder = kEffectOrder,
        }));
        // Must outlast the particles: all 36 start at time 0 and live at most 0.9 s, so at 1.5 s
        // none is cut off.
        root.add<RemoveAfter>(1.5);
    };
}

void buildDoor(eng::GameObject& door, float opensTo) {
    auto& art = door.createChild("art");
    worldSprite(art, opensTo > 0 ? "games/lift/door_left" : "games/lift/door_right", {0.53f, 1.2f}, kDoorOrder);
    // The shift goes with the fold to 0.12 of the width. For opensTo = 1 the closed door reaches
    // 0.53 / 2 = 0.265 from its centre, and the folded one 0.235 + 0.53 * 0.12 / 2 = 0.267, so its
    // outer edge hardly moves. Changing the width or the scale means changing this number too.
    const float shift = opensTo * 0.235f;  // folded against the frame's post
    auto slide = [](const char* name, float fromX, float toX, float fromScale, float toScale) {
        eng::AnimationClip c(name, 0.8f);
        c.key(eng::AnimProperty::PositionX, 0, fromX, eng::Ease::Smooth, "art")
            .key(eng::AnimProperty::PositionX, 0.8f, toX, eng::Ease::Smooth, "art")
            .key(eng::AnimProperty::ScaleX, 0, fromScale, eng::Ease::Smooth, "art")
            .key(eng::AnimProperty::ScaleX, 0.8f, toScale, eng::Ease::Smooth, "art");
        return c;
    };
    // Holds offset 0 and scale 1, the same values "open" starts from and "close" ends on, so the
    // states join without a jump.
    eng::AnimationClip closed("closed", 1);
    closed.key(eng::AnimProperty::PositionX, 0, 0, eng::Ease::Linear, "art")
        .key(eng::AnimProperty::ScaleX, 0, 1, eng::Ease::Linear, "art");
    auto& anim = door.add<eng::Animator>();
    anim.addState("closed", std::move(closed))
        .addState("open", slide("open", 0, shift, 1, 0.12f))
        .addState("close", slide("close", shift, 0, 0.12f, 1))
        .addAnyStateTransition("open", "Open")
        .addAnyStateTransition("close", "Close");
}

}  // namespace pirouelle::lift
