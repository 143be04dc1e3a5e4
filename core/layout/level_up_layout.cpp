// The new-level panel, the level light and the progression's particle effects.
#include "core/layout/level_up_layout.h"

#include <string>

#include "core/anim/script_on_go.h"
#include "core/layout/ui_build.h"
#include "core/progress/progression.h"
#include "core/view.h"
#include "platform/anim/animator.h"
#include "platform/anim/particle_system.h"
#include "platform/engine/engine.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace pirouelle {

using eng::AnimationClip;
using eng::AnimProperty;
using eng::Ease;
using eng::UiRect;

void ScreenAnchor::follow() { object().setWorldPosition(eng::screenToWorld(engine(), screen)); }

namespace {

// Where the pieces sit on the design screen.
constexpr eng::Vec2 kStarCentre{540, 830};
constexpr eng::Vec2 kBadgeFallback{120, 125};

constexpr eng::Color kGold{1.0f, 0.86f, 0.32f, 1};
constexpr eng::Color kPink{1.0f, 0.62f, 0.82f, 1};
constexpr eng::Color kWarmWhite{1.0f, 0.97f, 0.85f, 1};
constexpr eng::Color kPlum{0.353f, 0.227f, 0.29f, 1};

// Star events the sequence itself does not know: the rays come with the star and go with it, and the
// level light sets off when the star leaves.
constexpr const char* kRaysIn = "levelRaysIn";
constexpr const char* kLightGo = "levelLightGo";

class LevelUpCue : public eng::Component, public eng::AnimationEventReceiver {
public:
    eng::GameObject *rays = nullptr, *light = nullptr;
    void onAnimationEvent(const std::string& name) override {
        if (name == kRaysIn) {
            if (view::shown(rays)) view::trigger(rays, "In");
            else view::show(rays);
        } else if (name == kLightGo) {
            view::trigger(rays, "Out");
            view::show(light);
        }
    }
};

void scaleKeys(AnimationClip& c, float t, float s, Ease e = Ease::Smooth) {
    c.key(AnimProperty::ScaleX, t, s, e).key(AnimProperty::ScaleY, t, s, e);
}

// In (played when shown, and on the trigger "In"), a breathing idle, and Out (on the trigger "Out").
eng::Animator& inIdleOut(eng::GameObject& o, AnimationClip in, AnimationClip idle, AnimationClip out) {
    auto& a = o.add<eng::Animator>();
    a.addState("In", std::move(in));
    a.addState("Idle", std::move(idle));
    a.addState("Out", std::move(out));
    a.addExitTransition("In", "Idle");
    a.addAnyStateTransition("In", "In");
    a.addAnyStateTransition("Out", "Out");
    return a;
}

AnimationClip breathing(float length, float scale) {
    AnimationClip c("Idle", length, true);
    scaleKeys(c, 0, 1);
    scaleKeys(c, length / 2, scale);
    scaleKeys(c, length, 1);
    c.key(AnimProperty::Rotation, 0, 0).key(AnimProperty::Alpha, 0, 1);
    return c;
}

void animateStar(eng::GameObject& star) {
    AnimationClip in("In", 1.0f);
    scaleKeys(in, 0, 0.05f);
    scaleKeys(in, 0.45f, 1.22f);
    scaleKeys(in, 0.65f, 0.93f);
    scaleKeys(in, 0.8f, 1.0f);
    in.key(AnimProperty::Rotation, 0, -220, Ease::Smooth).key(AnimProperty::Rotation, 0.5f, 14, Ease::Smooth)
        .key(AnimProperty::Rotation, 0.7f, -5, Ease::Smooth).key(AnimProperty::Rotation, 0.85f, 0);
    in.key(AnimProperty::Alpha, 0, 0).key(AnimProperty::Alpha, 0.25f, 1);
    in.event(0.05f, kRaysIn);
    in.event(0.85f, "ChangeLevelStart");

    AnimationClip out("Out", 0.8f);
    scaleKeys(out, 0, 1);
    scaleKeys(out, 0.15f, 1.15f);
    scaleKeys(out, 0.6f, 0.0f);
    out.key(AnimProperty::Rotation, 0, 0, Ease::Smooth).key(AnimProperty::Rotation, 0.6f, 120);
    out.key(AnimProperty::Alpha, 0, 1).key(AnimProperty::Alpha, 0.35f, 1).key(AnimProperty::Alpha, 0.6f, 0);
    out.event(0.05f, kLightGo);
    out.event(0.8f, "offPanelChengeLevel");

    inIdleOut(star, std::move(in), breathing(1.6f, 1.04f), std::move(out));
}

void animateRays(eng::GameObject& rays) {
    AnimationClip in("In", 0.6f);
    scaleKeys(in, 0, 0.2f);
    scaleKeys(in, 0.6f, 1.0f);
    in.key(AnimProperty::Alpha, 0, 0).key(AnimProperty::Alpha, 0.6f, 1);
    in.key(AnimProperty::Rotation, 0, -30).key(AnimProperty::Rotation, 0.6f, 0);
    AnimationClip spin("Idle", 14.0f, true);
    scaleKeys(spin, 0, 1, Ease::Linear);
    spin.key(AnimProperty::Alpha, 0, 1).key(AnimProperty::Rotation, 0, 0).key(AnimProperty::Rotation, 14.0f, 360);
    AnimationClip out("Out", 0.5f);
    scaleKeys(out, 0, 1);
    scaleKeys(out, 0.5f, 1.4f);
    out.key(AnimProperty::Alpha, 0, 1).key(AnimProperty::Alpha, 0.5f, 0);
    out.event(0.5f, "offGO");
    inIdleOut(rays, std::move(in), std::move(spin), std::move(out));
}

void animateNewLevelText(eng::GameObject& text) {
    AnimationClip in("In", 0.6f);
    scaleKeys(in, 0, 0.2f);
    scaleKeys(in, 0.35f, 1.15f);
    scaleKeys(in, 0.6f, 1.0f);
    in.key(AnimProperty::Alpha, 0, 0).key(AnimProperty::Alpha, 0.2f, 1);
    in.key(AnimProperty::PositionY, 0, 70, Ease::Smooth).key(AnimProperty::PositionY, 0.35f, 0);
    AnimationClip out("Out", 0.45f);
    scaleKeys(out, 0, 1);
    scaleKeys(out, 0.1f, 1.1f);
    scaleKeys(out, 0.45f, 0.3f);
    out.key(AnimProperty::Alpha, 0, 1).key(AnimProperty::Alpha, 0.45f, 0);
    out.event(0.45f, "offGO");
    inIdleOut(text, std::move(in), breathing(1.2f, 1.04f), std::move(out));
}

// The light flies from the star to the HUD badge; arriving, it lights the new badge (PlayLightLevel,
// which also puts the light away).
void animateLevelLight(eng::GameObject& light, eng::Vec2 from, eng::Vec2 to) {
    constexpr float kFlight = 0.7f;
    AnimationClip fly("Fly", kFlight + 0.05f);
    fly.key(AnimProperty::PositionX, 0, from.x - to.x, Ease::Smooth).key(AnimProperty::PositionX, kFlight, 0);
    fly.key(AnimProperty::PositionY, 0, from.y - to.y, Ease::Smooth).key(AnimProperty::PositionY, kFlight, 0);
    scaleKeys(fly, 0, 0.4f);
    scaleKeys(fly, 0.2f, 1.6f);
    scaleKeys(fly, kFlight, 0.9f);
    fly.key(AnimProperty::Rotation, 0, 0).key(AnimProperty::Rotation, kFlight, 540);
    fly.key(AnimProperty::Alpha, 0, 1);
    fly.event(kFlight, "PlayLightLevel");
    light.add<eng::Animator>().addState("Fly", std::move(fly));
}

eng::Vec2 badgeCentre(const Progression& progress) {
    return progress.txtLevel ? eng::screenRect(*progress.txtLevel).centre() : kBadgeFallback;
}

// ----- particle effects -----

struct EffectLook {
    std::string sprite;  // empty: a soft dot
    eng::FloatRange lifetime, speed, size, spin{0};
    eng::Color color = kWarmWhite;
    std::optional<eng::Color> colorTo;
    float direction = 90, cone = 180, radius = 0;
    eng::Vec2 gravity{};
    float drag = 0, sizeAtEnd = 1;
    bool additive = false;
};

eng::ParticleSystem& effect(eng::GameObject& canvas, const std::string& name, eng::Vec2 screen, const EffectLook& look,
                            int orderAbove = 0) {
    auto& o = canvas.createChild(name);
    o.add<ScreenAnchor>().screen = screen;
    auto& p = o.add<eng::ParticleSystem>();
    p.playOnAwake = false;
    p.sprite = look.sprite;
    p.startLifetime = look.lifetime;
    p.startSpeed = look.speed;
    p.startSize = look.size;
    p.spin = look.spin;
    p.startRotation = {0, 360};
    p.startColor = look.color;
    p.startColorTo = look.colorTo;
    p.direction = look.direction;
    p.coneAngle = look.cone;
    p.shapeRadius = look.radius;
    p.gravity = look.gravity;
    p.drag = look.drag;
    p.sizeAtEnd = look.sizeAtEnd;
    p.colorAtEnd = {1, 1, 1, 0};
    p.additive = look.additive;
    p.overInterface = true;
    p.canvasOrder = eng::canvasOrderOf(canvas) + orderAbove;
    p.rateOverTime = 0;
    return p;
}

void emitFor(eng::ParticleSystem& p, float seconds, float rate) {
    p.duration = seconds;
    p.rateOverTime = rate;
}

void burst(eng::ParticleSystem& p, int count) {
    p.duration = 0.2f;
    p.bursts = {{0, count}};
}

// Screen vector to a world direction in degrees (screen y runs down).
float towards(eng::Vec2 from, eng::Vec2 to) {
    return eng::radToDeg(std::atan2(from.y - to.y, to.x - from.x));
}

void buildEffects(eng::GameObject& canvas, Progression& progress, const eng::Vec2 badge) {
    const bool hubNames = progress.data().hubLevelUpNames;
    const eng::Vec2 coinCounter{440, 92}, crystalCounter{800, 92}, expBar{620, 190}, expStar{330, 190};

    auto& rain = effect(canvas, "RainLevelChange", {540, -60},
                        {"ui/fx/sparkle", {3.0f, 3.8f}, {2.0f, 3.4f}, {0.22f, 0.5f}, {-160, 160}, kGold, kPink, 270, 10,
                         3.0f, {0, -0.6f}, 0, 0.7f});
    emitFor(rain, 2.6f, 46);
    progress.RainLevelChange = &rain.object();

    auto& glow = effect(canvas, "StarWhiteStarLEvel", kStarCentre,
                        {"ui/fx/sparkle", {0.7f, 1.3f}, {0.2f, 0.7f}, {0.25f, 0.65f}, {-90, 90}, eng::Color{1, 1, 1, 1},
                         kWarmWhite, 90, 180, 1.45f, {}, 0, 0.15f, true});
    glow.looping = true;
    emitFor(glow, 1, 22);
    progress.StarWhiteStarLEvel = &glow.object();

    // Gifts stream from the star up to their counters, which count them in.
    auto& coins = effect(canvas, hubNames ? "CoinChangeLevel" : "coinEffect", kStarCentre,
                         {"ui/currency/coin", {0.8f, 0.95f}, {5.4f, 6.6f}, {0.34f, 0.48f}, {-240, 240}, eng::Color{1, 1, 1, 1},
                          std::nullopt, towards(kStarCentre, coinCounter), 11, 0.6f, {}, 0.45f, 0.6f});
    emitFor(coins, 0.8f, 40);
    progress.coinEffect = &coins.object();

    auto& crystals = effect(canvas, hubNames ? "CrystalChangeLevel" : "crystallEffect", kStarCentre,
                            {"ui/currency/crystal", {0.8f, 0.95f}, {5.6f, 6.4f}, {0.36f, 0.46f}, {-120, 120},
                             eng::Color{1, 1, 1, 1}, std::nullopt, towards(kStarCentre, crystalCounter), 7, 0.35f, {},
                             0.45f, 0.6f});
    emitFor(crystals, 0.5f, 22);
    progress.crystallEffect = &crystals.object();

    auto& light = effect(canvas, "lightFinalLevel", badge,
                         {"ui/fx/sparkle", {0.6f, 1.0f}, {2.2f, 4.2f}, {0.16f, 0.36f}, {-240, 240}, kWarmWhite, kGold, 90,
                          180, 0.5f, {}, 2.8f, 0.4f},
                         1);
    burst(light, 30);
    progress.lightFinalLevel = &light.object();

    auto& exp = effect(canvas, "ParticleExp", expBar,
                       {"ui/fx/sparkle", {0.6f, 1.0f}, {0.4f, 1.2f}, {0.14f, 0.3f}, {-120, 120}, kWarmWhite,
                        eng::Color{0.6f, 1.0f, 0.85f, 1}, 90, 40, 1.2f, {}, 0.5f, 0.4f, true});
    burst(exp, 26);
    progress.ParticleExp = &exp.object();

    auto& expStarFx = effect(canvas, "ParticleExperienceStar", expStar,
                             {"ui/fx/sparkle", {0.5f, 0.9f}, {0.5f, 1.5f}, {0.14f, 0.34f}, {-200, 200}, kGold, kWarmWhite,
                              90, 180, 0.15f, {}, 1.0f, 0.3f, true});
    expStarFx.looping = true;
    emitFor(expStarFx, 1, 26);
    progress.ParticleExperienceStar = &expStarFx.object();

    auto& confetti = effect(canvas, "particleEndGame", {540, -80},
                            {"", {3.5f, 4.5f}, {1.0f, 3.0f}, {0.16f, 0.3f}, {-300, 300}, kPink,
                             eng::Color{0.45f, 0.75f, 1.0f, 1}, 270, 35, 3.2f, {0, -1.6f}, 0.3f, 1.0f},
                            1);
    confetti.colorAtBirth = {1, 1, 1, 1};
    confetti.colorAtEnd = {1, 1, 1, 0.6f};
    emitFor(confetti, 3.5f, 110);
    progress.particleEndGame = &confetti.object();
}

}  // namespace

void buildLevelUpPresentation(eng::GameObject& canvas, Progression& progress) {
    auto& panel = ui::group(canvas, "panelNewLevel", UiRect::stretch());
    ui::backdropUnderHud(panel, "newLevelBackdrop", 0.62f);

    const float starW = 560, starH = starW * 500 / 520;
    auto& rays = ui::image(panel, "starRays", "ui/fx/rays", UiRect::centered(kStarCentre.x, kStarCentre.y, 1180, 1180));
    rays.get<eng::Image>()->color = eng::Color{1.0f, 0.93f, 0.7f, 1};
    rays.add<ScriptOnGO>();
    animateRays(rays);
    rays.setActive(false);

    auto& star = ui::image(panel, "starMain", "ui/fx/big_star",
                           UiRect::centered(kStarCentre.x, kStarCentre.y, starW, starH));
    star.add<ScriptOnGO>();
    animateStar(star);
    // The badge sits at the star's heart, a little below its middle.
    const float k = starW / 520;
    progress.numberStar = &ui::image(star, "numberStar", progress.levelPicture[1],
                                     UiRect::centered(260 * k, 262 * k, 220 * k, 220 * k));
    star.setActive(false);
    progress.starMain = &star;

    auto& text = ui::text(panel, "txtNewLevel", "", 104, UiRect::centered(540, kStarCentre.y + 390, 1000, 190), ui::kWhite);
    auto* t = text.get<eng::Text>();
    t->outlineWidth = 7;
    t->outlineColor = kPlum;
    t->shadowOffset = {0, 9};
    t->shadowColor = eng::Color{kPlum.r, kPlum.g, kPlum.b, 0.5f};
    text.add<ScriptOnGO>();
    animateNewLevelText(text);
    text.setActive(false);
    progress.txtNewLevel = &text;

    const eng::Vec2 badge = badgeCentre(progress);
    auto& light = ui::image(panel, "levelLight", "ui/fx/sparkle", UiRect::centered(badge.x, badge.y, 240, 240));
    light.get<eng::Image>()->color = eng::Color{1.0f, 0.95f, 0.6f, 1};
    light.add<ScriptOnGO>();
    animateLevelLight(light, kStarCentre, badge);
    light.setActive(false);

    auto& cue = star.add<LevelUpCue>();
    cue.rays = &rays;
    cue.light = &light;

    panel.setActive(false);
    progress.panelNewLevel = &panel;
    buildEffects(canvas, progress, badge);
}

}  // namespace pirouelle
