/*
 * Creates the particle objects of the pairs game and returns them idle, for Para to play when a
 * card turns, a pair leaves, the run is won or the plane is due. The three card effects describe
 * only their look and pass through emitter, which adds the settings they share; the plane sets up
 * its own system because it flies behind the board.
 */
#include "games/para/para_effects.h"

#include "core/fx/particle_presets.h"
#include "platform/anim/particle_system.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/render/camera.h"

namespace pirouelle::para {

namespace {
constexpr int kOverBoard = 1;  // canvas order: above the board (0), under the panels (10)

// Sparkles all round over the board, waiting for their play().
eng::GameObject& emitter(eng::Engine& e, const std::string& name, eng::Vec2 screen, eng::ParticleDef look) {
    auto& o = e.scenes().create(name);
    // Cards are laid out in design pixels and particles live in the world, so the point is
    // converted once, when the object is created.
    const eng::Vec2 at = eng::screenToWorld(e, screen);
    o.setLocalPosition(eng::Vec3{at.x, at.y, -1});
    // These settings are written over the look passed in, so a caller's own values for them have
    // no effect.
    look.playOnAwake = false;
    look.coneAngle = 180;
    look.overInterface = true;
    look.canvasOrder = kOverBoard;
    o.add<eng::ParticleSystem>(fx::sparkleBurst(std::move(look)));
    return o;
}
}  // namespace

eng::GameObject& turnSparkle(eng::Engine& e, const std::string& name, eng::Vec2 screen) {
    return emitter(e, name, screen, {
        .duration = 0.2f,
        .bursts = {{0, 10}},
        .startLifetime = {0.3f, 0.55f},
        .startSpeed = {0.6f, 1.4f},
        .startSize = {0.1f, 0.2f},
        .spin = {-180, 180},
        .startColor = {1, 1, 1, 1},
        .startColorTo = eng::Color{1, 0.85f, 0.93f, 1},
        .shapeRadius = 0.3f,
        .drag = 2,
    });
}

eng::GameObject& pairBurst(eng::Engine& e, const std::string& name, eng::Vec2 screen) {
    return emitter(e, name, screen, {
        .duration = 0.3f,
        .bursts = {{0, 26}},
        .startLifetime = {0.5f, 0.9f},
        .startSpeed = {1.5f, 3.2f},
        .startSize = {0.14f, 0.3f},
        .spin = {-240, 240},
        .startColor = {1, 0.8f, 0.3f, 1},
        .startColorTo = eng::Color{1, 0.55f, 0.78f, 1},
        .shapeRadius = 0.2f,
        .drag = 2.2f,
        .sizeAtEnd = 0.4f,
    });
}

eng::GameObject& firework(eng::Engine& e, eng::Vec2 screen) {
    // Three bursts, 190 particles in all. The last starts at 0.6 s and lives up to 1.5 s, so the
    // sky is empty after about 2.1 s.
    return emitter(e, "firework", screen, {
        .duration = 1.0f,
        .bursts = {{0, 70}, {0.3f, 60}, {0.6f, 60}},
        .startLifetime = {0.8f, 1.5f},
        .startSpeed = {2.0f, 5.0f},
        .startSize = {0.14f, 0.34f},
        .spin = {-200, 200},
        .startColor = {1, 0.45f, 0.7f, 1},
        .startColorTo = eng::Color{0.55f, 0.8f, 1, 1},
        .shapeRadius = 1.4f,
        .gravity = {0, -1.5f},
        .drag = 1.6f,
    });
}

eng::GameObject& plane(eng::Engine& e, float screenY, int sortingOrder) {
    auto& o = e.scenes().create("plane");
    const float y = eng::screenToWorld(e, {0, screenY}).y;
    const eng::Camera* camera = eng::mainCamera(e);
    // Without a main camera the half width of a default one is used, so the path still has a
    // length.
    const float halfWidth = camera ? camera->halfWidth() : eng::Camera{}.halfWidth();
    // The plane starts one kSize beyond the left edge and ends one beyond the right, out of sight
    // at both ends. With a half width of 3 it covers 6 + 3.8 = 9.8 units in 9 seconds, about 1.09
    // per second. Speed and lifetime both come from kSeconds, so the distance stays right if it
    // changes.
    constexpr float kSize = 1.9f, kSeconds = 9;
    o.setLocalPosition(eng::Vec3{-halfWidth - kSize, y, 1});
    // One plane, flown once across: a single particle that lives as long as the crossing takes.
    o.add<eng::ParticleSystem>(eng::ParticleDef{
        .duration = 0.1f,
        .rateOverTime = 0,
        .bursts = {{0, 1}},
        .playOnAwake = false,
        .startLifetime = kSeconds,
        .startSpeed = (2 * halfWidth + 2 * kSize) / kSeconds,
        .startSize = kSize,
        .direction = 0,  // to the right
        .coneAngle = 0,
        .sprite = "games/para/plane",
        .sortingOrder = sortingOrder,
    });
    return o;
}

}  // namespace pirouelle::para
