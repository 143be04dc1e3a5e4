/*
 * Builds the recipes from which the ring game creates its objects; each function returns a
 * callable that fills an empty root when it is instantiated. A ring is assembled from arcs whose
 * collider, pictures and symbol share one space starting at 0 degrees, and the segment object is
 * then turned to its place. Colours are left to the controller, which tints segments, balls and
 * bursts after creating them. Names such as "segment0", "symbol" and "picture" are looked up
 * elsewhere, so they must stay in step with that code.
 */
#include "games/rings/ring_templates.h"

#include <cmath>

#include "core/anim/script_on_go.h"
#include "core/fx/particle_presets.h"
#include "core/layout/ui_build.h"
#include "core/layout/world_build.h"
#include "games/rings/ball_rotate.h"
#include "games/rings/ring_script.h"
#include "platform/anim/animator.h"
#include "platform/anim/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"

namespace pirouelle::rings {

namespace {
// A pop-up that grows in, rises a little, fades and removes itself; its picture is the child "art",
// so the animation never fights the position the pop-up is created at.
void popUp(eng::GameObject& root, const std::string& picture, eng::Vec2 size, float rise, float length) {
    auto& art = root.createChild("art");
    worldSprite(art, picture, size, kEffectOrder + 3);
    root.add<ScriptOnGO>();
    eng::AnimationClip clip("pop", length);
    // Both axes share the same keys so the picture keeps its proportions: it starts at 0.4,
    // overshoots to 1.1 at 0.18 s and settles at 1.0 by 0.3 s.
    for (auto axis : {eng::AnimProperty::ScaleX, eng::AnimProperty::ScaleY})
        clip.key(axis, 0, 0.4f, eng::Ease::Smooth, "art")
            .key(axis, 0.18f, 1.1f, eng::Ease::Smooth, "art")
            .key(axis, 0.3f, 1.0f, eng::Ease::Linear, "art");
    // Alpha stays full for the first 60 percent, so a pop-up of 1 s begins to fade at 0.6 s. The
    // delGO event falls on the last key, when nothing is visible any more.
    clip.key(eng::AnimProperty::Alpha, 0, 1, eng::Ease::Linear, "art")
        .key(eng::AnimProperty::Alpha, length * 0.6f, 1, eng::Ease::Linear, "art")
        .key(eng::AnimProperty::Alpha, length, 0, eng::Ease::Linear, "art")
        .key(eng::AnimProperty::PositionY, 0, 0, eng::Ease::Smooth, "art")
        .key(eng::AnimProperty::PositionY, length, rise, eng::Ease::Linear, "art")
        .event(length, "delGO");
    root.add<eng::Animator>().addState("pop", std::move(clip));
}
// Hidden until the game shows a colour's shape on it (the picture is set then).
eng::GameObject& hiddenSymbol(eng::GameObject& holder, eng::Vec2 size, int order) {
    auto& symbol = holder.createChild("symbol");
    worldSprite(symbol, "games/rings/symbol/circle", size, order);
    symbol.setActive(false);
    return symbol;
}

// In the middle of the band, its top towards the rim, so it turns with the segment.
void symbolOnSegment(eng::GameObject& segment, int width) {
    // The radius is the middle of the band, (1.33 + 1.75) / 2 = 1.54; a 90 degree segment puts its
    // symbol at 45 degrees, about (1.09, 1.09).
    const float middle = eng::degToRad(float(width) / 2), radius = (kInnerRadius + kOuterRadius) / 2;
    auto& symbol = hiddenSymbol(segment, {kSegmentSymbolSize, kSegmentSymbolSize}, kRingOrder + 2);
    symbol.setLocalPosition(eng::Vec2{radius * std::cos(middle), radius * std::sin(middle)});
    // An unturned picture has its top at 90 degrees, so subtracting 90 points it outwards: a width
    // of 90 gives -45.
    symbol.transform.localRotation = float(width) / 2 - 90;
}
}  // namespace

std::string segmentSprite(int width) { return "games/rings/segment/" + std::to_string(width); }
std::string segmentLineSprite(int width) { return "games/rings/segment/line_" + std::to_string(width); }

std::vector<eng::Vec2> arcOutline(int width) {
    // About one step per 4 degrees keeps the curve smooth: a width of 90 gives 22 steps and 46
    // points over both rims. The minimum of 2 keeps a middle point even on a very narrow arc.
    const int steps = std::max(2, width / 4);
    std::vector<eng::Vec2> pts;
    for (int i = 0; i <= steps; ++i) {
        float a = eng::degToRad(float(width) * float(i) / float(steps));
        pts.push_back({kOuterRadius * std::cos(a), kOuterRadius * std::sin(a)});
    }
    // The inner rim runs backwards, so the polygon closes along the segment's straight ends
    // instead of crossing itself.
    for (int i = steps; i >= 0; --i) {
        float a = eng::degToRad(float(width) * float(i) / float(steps));
        pts.push_back({kInnerRadius * std::cos(a), kInnerRadius * std::sin(a)});
    }
    return pts;
}

eng::Template ringTemplate(const RingShape& shape) {
    // The shape is captured by value because the template may run long after the caller's shape is
    // gone.
    return [shape](eng::GameObject& root) {
        auto& script = root.add<RingScript>();
        for (size_t i = 0; i < shape.arcs.size(); ++i) {
            const Arc& arc = shape.arcs[i];
            // RingScript::remaining finds segments by the "segment" prefix, so other children of
            // the ring must not use it.
            auto& seg = root.createChild("segment" + std::to_string(i));
            // Turning the object rather than its points lets arcs of equal width share one outline
            // and one picture.
            seg.transform.localRotation = float(arc.start);
            seg.add<eng::PolygonCollider2D>(arcOutline(arc.width));
            // The pictures cover the arc's box only; the first is the one the game tints.
            const ArcBox box = arcBox(arc.width);
            const eng::Vec2 size{box.width(), box.height()};
            auto& fill = seg.createChild("fill");
            // The picture is centred on its box, not on the ring: for a width of 90 the box runs
            // from -0.05 to 1.80 on both axes, so the offset is 0.875.
            fill.setLocalPosition(eng::Vec2{box.centreX(), box.centreY()});
            worldSprite(fill, segmentSprite(arc.width), size, kRingOrder);
            auto& line = seg.createChild("line");
            line.setLocalPosition(eng::Vec2{box.centreX(), box.centreY()});
            worldSprite(line, segmentLineSprite(arc.width), size, kRingOrder + 1);
            symbolOnSegment(seg, arc.width);
            // List order is arc order; instFillColor pairs entry i with colour i.
            script.list.push_back(&seg);
        }
    };
}

eng::Template ballTemplate() {
    return [](eng::GameObject& root) {
        auto& body = root.add<eng::RigidBody2D>(eng::BodyType::Dynamic);
        // Without gravity the ball waits where it is created until press gives it its impulse,
        // then flies straight.
        body.setGravityScale(0);
        // Asks for continuous collision checks, as a fast shot has a band only 0.42 units deep to
        // meet.
        body.setBullet(true);
        // Contacts must not turn the root, or the upright symbol would tilt with it; BallRotate
        // turns just the picture.
        body.setFixedRotation(true);
        root.add<eng::CircleCollider2D>(kBallRadius);
        const eng::Vec2 size{2.3f * kBallRadius, 2.3f * kBallRadius};
        auto& picture = root.createChild("picture");
        worldSprite(picture, "games/rings/ball/1", size, kBallOrder);
        auto& shine = root.createChild("shine");
        worldSprite(shine, "games/rings/ball/shine", size, kBallOrder + 1);
        // A sibling of the spinning picture: the ball's shape stays upright.
        hiddenSymbol(root, {kBallSymbolSize, kBallSymbolSize}, kBallOrder + 2);
        // Set directly here; awake searches for the child by name when t is still null.
        root.add<BallRotate>().t = &picture;
    };
}

eng::Template keyTemplate() {
    return [](eng::GameObject& root) {
        root.add<eng::UiRect>(eng::UiRect::centered(0, 0, 100, 56));
        root.add<eng::Image>("games/rings/key");
    };
}

eng::Template burstTemplate() {
    return [](eng::GameObject& root) {
        // All 26 particles leave at once. It does not play by itself, because collisia must set
        // the start colour before the first particle appears.
        root.add<eng::ParticleSystem>(fx::fading({
            .duration = 0.2f,
            .rateOverTime = 0,
            .bursts = {{0, 26}},
            .playOnAwake = false,
            .startLifetime = {0.35f, 0.7f},
            .startSpeed = {1.5f, 3.5f},
            .startSize = {0.08f, 0.2f},
            .coneAngle = 180,
            .gravity = {0, -3},
            .drag = 2.5f,
            .sizeAtEnd = 0.3f,
            .sortingOrder = kEffectOrder,
        }));
    };
}

eng::Template explosionTemplate() {
    return [](eng::GameObject& root) {
        root.transform.localPosition.z = -2;
        worldSprite(root, "games/rings/explosion", {1.3f, 1.3f}, kEffectOrder + 1);
        // The particles start together and live at most 0.6 s, so they are gone before boom
        // destroys the object, at least 0.8 s after creating it.
        root.add<eng::ParticleSystem>(fx::fading({
            .duration = 0.2f,
            .rateOverTime = 0,
            .bursts = {{0, 18}},
            .startLifetime = {0.3f, 0.6f},
            .startSpeed = {2, 4},
            .startSize = {0.1f, 0.22f},
            .startColor = {1, 0.55f, 0.3f, 1},
            .coneAngle = 180,
            .drag = 3,
            .sortingOrder = kEffectOrder,
        }));
    };
}

eng::Template oopsTemplate() {
    return [](eng::GameObject& root) {
        popUp(root, "games/rings/oops", {2.6f, 1.7f}, 0.4f, 1.0f);
    };
}

eng::Template plusOneTemplate() {
    return [](eng::GameObject& root) {
        popUp(root, "games/rings/plus_one", {1.2f, 0.9f}, 0.8f, 1.0f);
    };
}

}  // namespace pirouelle::rings
