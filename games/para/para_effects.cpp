#include "games/para/para_effects.h"

#include "platform/anim/particle_system.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/render/camera.h"

namespace pirouelle::para {

namespace {
constexpr int kOverBoard = 1;  // canvas order: above the board (0), under the panels (10)

eng::ParticleSystem& emitter(eng::Engine& e, const std::string& name, eng::Vec2 screen) {
    auto& o = e.scenes().create(name);
    const eng::Vec2 at = eng::screenToWorld(e, screen);
    o.setLocalPosition(eng::Vec3{at.x, at.y, -1});
    auto& ps = o.add<eng::ParticleSystem>();
    ps.playOnAwake = false;
    ps.looping = false;
    ps.rateOverTime = 0;
    ps.sprite = "ui/fx/sparkle";
    ps.overInterface = true;
    ps.canvasOrder = kOverBoard;
    ps.coneAngle = 180;
    ps.colorAtEnd = {1, 1, 1, 0};
    return ps;
}
}  // namespace

eng::GameObject& turnSparkle(eng::Engine& e, const std::string& name, eng::Vec2 screen) {
    auto& ps = emitter(e, name, screen);
    ps.duration = 0.2f;
    ps.bursts = {{0, 10}};
    ps.shapeRadius = 0.3f;
    ps.startLifetime = {0.3f, 0.55f};
    ps.startSpeed = {0.6f, 1.4f};
    ps.startSize = {0.1f, 0.2f};
    ps.spin = {-180, 180};
    ps.drag = 2;
    ps.startColor = {1, 1, 1, 1};
    ps.startColorTo = eng::Color{1, 0.85f, 0.93f, 1};
    return ps.object();
}

eng::GameObject& pairBurst(eng::Engine& e, const std::string& name, eng::Vec2 screen) {
    auto& ps = emitter(e, name, screen);
    ps.duration = 0.3f;
    ps.bursts = {{0, 26}};
    ps.shapeRadius = 0.2f;
    ps.startLifetime = {0.5f, 0.9f};
    ps.startSpeed = {1.5f, 3.2f};
    ps.startSize = {0.14f, 0.3f};
    ps.spin = {-240, 240};
    ps.drag = 2.2f;
    ps.sizeAtEnd = 0.4f;
    ps.startColor = {1, 0.8f, 0.3f, 1};
    ps.startColorTo = eng::Color{1, 0.55f, 0.78f, 1};
    return ps.object();
}

eng::GameObject& firework(eng::Engine& e, eng::Vec2 screen) {
    auto& ps = emitter(e, "firework", screen);
    ps.duration = 1.0f;
    ps.bursts = {{0, 70}, {0.3f, 60}, {0.6f, 60}};
    ps.shapeRadius = 1.4f;
    ps.startLifetime = {0.8f, 1.5f};
    ps.startSpeed = {2.0f, 5.0f};
    ps.startSize = {0.14f, 0.34f};
    ps.spin = {-200, 200};
    ps.drag = 1.6f;
    ps.gravity = {0, -1.5f};
    ps.startColor = {1, 0.45f, 0.7f, 1};
    ps.startColorTo = eng::Color{0.55f, 0.8f, 1, 1};
    return ps.object();
}

eng::GameObject& plane(eng::Engine& e, float screenY, int sortingOrder) {
    auto& o = e.scenes().create("plane");
    const float y = eng::screenToWorld(e, {0, screenY}).y;
    const eng::Camera* camera = eng::mainCamera(e);
    const float halfWidth = camera ? camera->halfWidth() : eng::Camera{}.halfWidth();
    constexpr float kSize = 1.9f, kSeconds = 9;
    o.setLocalPosition(eng::Vec3{-halfWidth - kSize, y, 1});
    auto& ps = o.add<eng::ParticleSystem>();
    ps.playOnAwake = false;
    ps.setOneBurst(1, 0.1f);
    ps.sprite = "games/para/plane";
    ps.direction = 0;  // to the right
    ps.coneAngle = 0;
    ps.startLifetime = kSeconds;
    ps.startSpeed = (2 * halfWidth + 2 * kSize) / kSeconds;
    ps.startSize = kSize;
    ps.sortingOrder = sortingOrder;
    return o;
}

}  // namespace pirouelle::para
