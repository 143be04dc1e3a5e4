// The new-level panel, the level light and the progression's particle effects.
#include "core/layout/level_up_layout.h"

#include <string>

#include "core/anim/script_on_go.h"
#include "core/fx/particle_presets.h"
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

// The world position depends on the camera at this moment, so it is worked out again on each
// update and not kept.
void ScreenAnchor::follow() { object().setWorldPosition(eng::screenToWorld(engine(), screen)); }

namespace {

// Where the pieces sit on the design screen.
constexpr eng::Vec2 kStarCentre{540, 830};
// The centre buildHud gives the level badge, used when progress.txtLevel is not bound yet. It has
// to change along with that layout.
constexpr eng::Vec2 kBadgeFallback{120, 125};

constexpr eng::Color kGold{1.0f, 0.86f, 0.32f, 1};
constexpr eng::Color kPink{1.0f, 0.62f, 0.82f, 1};
constexpr eng::Color kWarmWhite{1.0f, 0.97f, 0.85f, 1};
constexpr eng::Color kPlum{0.353f, 0.227f, 0.29f, 1};

// Star events the sequence itself does not know: the rays come with the star and go with it, and the
// level light sets off when the star leaves.
constexpr const char* kRaysIn = "levelRaysIn";
constexpr const char* kLightGo = "levelLightGo";

// Sits on the star, whose clips carry both events. Other names fall through, so the sequence's own
// events on the same clips have no effect here.
class LevelUpCue : public eng::Component, public eng::AnimationEventReceiver {
public:
    eng::GameObject *rays = nullptr, *light = nullptr;
    void onAnimationEvent(const std::string& name) override {
        if (name == kRaysIn) {
            // Rays that are already visible would not replay their entrance by being shown again,
            // so they get the trigger instead.
            if (view::shown(rays)) view::trigger(rays, "In");
            else view::show(rays);
        } else if (name == kLightGo) {
            // Both happen on the same event, so the rays fade while the light flies. The light
            // needs no trigger, as its single clip starts when it is shown.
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
    // Out has no exit transition: a piece rests on Out's last frame, with alpha 0, until it is
    // hidden or In is triggered.
    a.addExitTransition("In", "Idle");
    a.addAnyStateTransition("In", "In");
    // Leaving from any state lets Out cut in while In is still running, not only from the idle.
    a.addAnyStateTransition("Out", "Out");
    return a;
}

// Scale rises from 1 to the given peak at half the length and returns to 1, so the loop has no
// jump. With 1.6 and 1.04 the peak of 1.04 comes at 0.8 s.
AnimationClip breathing(float length, float scale) {
    AnimationClip c("Idle", length, true);
    scaleKeys(c, 0, 1);
    scaleKeys(c, length / 2, scale);
    scaleKeys(c, length, 1);
    // A single key holds its value for the whole loop, which keeps the piece upright and opaque
    // while it breathes.
    c.key(AnimProperty::Rotation, 0, 0).key(AnimProperty::Alpha, 0, 1);
    return c;
}

// The entrance overshoots and settles: scale goes 0.05, 1.22, 0.93, 1, while rotation swings from
// -220 through 14 and -5 to 0. The last rotation key at 0.85 s marks the landing.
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
    // Timed to the last rotation key, when the scale has already settled at 0.8 s, so the level
    // change starts with the star at rest.
    in.event(0.85f, "ChangeLevelStart");

    AnimationClip out("Out", 0.8f);
    scaleKeys(out, 0, 1);
    scaleKeys(out, 0.15f, 1.15f);
    scaleKeys(out, 0.6f, 0.0f);
    out.key(AnimProperty::Rotation, 0, 0, Ease::Smooth).key(AnimProperty::Rotation, 0.6f, 120);
    out.key(AnimProperty::Alpha, 0, 1).key(AnimProperty::Alpha, 0.35f, 1).key(AnimProperty::Alpha, 0.6f, 0);
    // Early in the clip, while the star is still opaque and near full size, so the light seems to
    // come out of it.
    out.event(0.05f, kLightGo);
    // The star is invisible from 0.6 s, but this waits for the light, which leaves at 0.05 s and
    // flies for 0.7 s, landing at about 0.75 s. Only about 0.05 s is left over: a longer flight or
    // an earlier event here would swap the order of PlayLightLevel and offPanelChengeLevel.
    out.event(0.8f, "offPanelChengeLevel");

    inIdleOut(star, std::move(in), breathing(1.6f, 1.04f), std::move(out));
}

void animateRays(eng::GameObject& rays) {
    AnimationClip in("In", 0.6f);
    scaleKeys(in, 0, 0.2f);
    scaleKeys(in, 0.6f, 1.0f);
    in.key(AnimProperty::Alpha, 0, 0).key(AnimProperty::Alpha, 0.6f, 1);
    // Ends at 0 degrees, where the idle spin begins, so the change of state shows no jump.
    in.key(AnimProperty::Rotation, 0, -30).key(AnimProperty::Rotation, 0.6f, 0);
    AnimationClip spin("Idle", 14.0f, true);
    scaleKeys(spin, 0, 1, Ease::Linear);
    spin.key(AnimProperty::Alpha, 0, 1).key(AnimProperty::Rotation, 0, 0).key(AnimProperty::Rotation, 14.0f, 360);
    AnimationClip out("Out", 0.5f);
    scaleKeys(out, 0, 1);
    scaleKeys(out, 0.5f, 1.4f);
    out.key(AnimProperty::Alpha, 0, 1).key(AnimProperty::Alpha, 0.5f, 0);
    // Placed at the end of the fade, when alpha has reached 0, so that what it sets off is not
    // seen as a cut.
    out.event(0.5f, "offGO");
    inIdleOut(rays, std::move(in), std::move(spin), std::move(out));
}

void animateNewLevelText(eng::GameObject& text) {
    AnimationClip in("In", 0.6f);
    scaleKeys(in, 0, 0.2f);
    scaleKeys(in, 0.35f, 1.15f);
    scaleKeys(in, 0.6f, 1.0f);
    in.key(AnimProperty::Alpha, 0, 0).key(AnimProperty::Alpha, 0.2f, 1);
    // Position keys are offsets from the laid-out place, with y running down: the text starts 70
    // units below its place and has risen into it by 0.35 s.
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
    // The clip outlasts the flight by 0.05 s, so the arrival event does not sit on its very end.
    // The star's Out clip is timed around this value.
    constexpr float kFlight = 0.7f;
    AnimationClip fly("Fly", kFlight + 0.05f);
    // The light is laid out on the badge, so the keys run from the star's offset back to 0. From
    // 540, 830 to a badge at 120, 125 the flight starts at offset 420, 705.
    fly.key(AnimProperty::PositionX, 0, from.x - to.x, Ease::Smooth).key(AnimProperty::PositionX, kFlight, 0);
    fly.key(AnimProperty::PositionY, 0, from.y - to.y, Ease::Smooth).key(AnimProperty::PositionY, kFlight, 0);
    scaleKeys(fly, 0, 0.4f);
    scaleKeys(fly, 0.2f, 1.6f);
    scaleKeys(fly, kFlight, 0.9f);
    // One and a half turns during the flight.
    fly.key(AnimProperty::Rotation, 0, 0).key(AnimProperty::Rotation, kFlight, 540);
    fly.key(AnimProperty::Alpha, 0, 1);
    // Fires at the moment both offsets reach 0, when the light is on the badge.
    fly.event(kFlight, "PlayLightLevel");
    light.add<eng::Animator>().addState("Fly", std::move(fly));
}

// Measured once, while building. The flight and the arrival burst keep this value, so a badge
// moved later is not followed.
eng::Vec2 badgeCentre(const Progression& progress) {
    return progress.txtLevel ? eng::screenRect(*progress.txtLevel).centre() : kBadgeFallback;
}

// ----- particle effects -----

// Drawn over the interface from a point of the screen; waits for its play().
eng::GameObject& effect(eng::GameObject& canvas, const std::string& name, eng::Vec2 screen, eng::ParticleDef look,
                        int orderAbove = 0) {
    auto& o = canvas.createChild(name);
    // If awake has already run with the default point, the next update moves the object to this
    // one.
    o.add<ScreenAnchor>().screen = screen;
    // The settings from here down are applied after the caller's preset and override what it says
    // about them.
    look.playOnAwake = false;
    // A random starting angle for each particle, so that equal sprites do not look stamped.
    look.startRotation = {0, 360};
    look.overInterface = true;
    // Relative to the canvas: 0 shares its order, and 1 puts the effect above it.
    look.canvasOrder = eng::canvasOrderOf(canvas) + orderAbove;
    o.add<eng::ParticleSystem>(fx::fading(std::move(look)));
    return o;
}

// Screen vector to a world direction in degrees (screen y runs down).
float towards(eng::Vec2 from, eng::Vec2 to) {
    // The y difference is taken the other way round to flip the axis. From the star at 540, 830,
    // the coin counter at 440, 92 gives atan2(738, -100), about 98 degrees: up and slightly left.
    // The crystal counter at 800, 92 gives about 71, up and to the right.
    return eng::radToDeg(std::atan2(from.y - to.y, to.x - from.x));
}

void buildEffects(eng::GameObject& canvas, Progression& progress, const eng::Vec2 badge) {
    // Changes only the object names of the two gift effects; the progression's pointers are bound
    // the same way in both cases.
    const bool hubNames = progress.data().hubLevelUpNames;
    // expStar lies near the left end of the 600-wide bar: 620 - 300 = 320 is the edge, and 330 is
    // just inside.
    const eng::Vec2 coinCounter{440, 92}, crystalCounter{800, 92}, expBar{620, 190}, expStar{330, 190};

    // Starts above the top edge, at y -60, and falls. It emits for 2.6 s and a particle lives up
    // to 3.8 s, so the last ones may be seen about 6.4 s after play().
    progress.RainLevelChange = &effect(canvas, "RainLevelChange", {540, -60}, {
        .duration = 2.6f,
        .rateOverTime = 46,
        .startLifetime = {3.0f, 3.8f},
        .startSpeed = {2.0f, 3.4f},
        .startSize = {0.22f, 0.5f},
        .spin = {-160, 160},
        .startColor = kGold,
        .startColorTo = kPink,
        .direction = 270,
        .coneAngle = 10,
        .shapeRadius = 3.0f,
        .gravity = {0, -0.6f},
        .sizeAtEnd = 0.7f,
        .sprite = fx::kSparkle,
    });
    // Loops, so it goes on emitting until it is stopped.
    progress.StarWhiteStarLEvel = &effect(canvas, "StarWhiteStarLEvel", kStarCentre, {
        .duration = 1,
        .looping = true,
        .rateOverTime = 22,
        .startLifetime = {0.7f, 1.3f},
        .startSpeed = {0.2f, 0.7f},
        .startSize = {0.25f, 0.65f},
        .spin = {-90, 90},
        .startColor = eng::Color{1, 1, 1, 1},
        .startColorTo = kWarmWhite,
        .direction = 90,
        .coneAngle = 180,
        .shapeRadius = 1.45f,
        .sizeAtEnd = 0.15f,
        .sprite = fx::kSparkle,
        .additive = true,
    });

    // Gifts stream from the star up to their counters, which count them in.
    progress.coinEffect = &effect(canvas, hubNames ? "CoinChangeLevel" : "coinEffect", kStarCentre, {
        .duration = 0.8f,
        .rateOverTime = 40,
        .startLifetime = {0.8f, 0.95f},
        .startSpeed = {5.4f, 6.6f},
        .startSize = {0.34f, 0.48f},
        .spin = {-240, 240},
        .startColor = eng::Color{1, 1, 1, 1},
        .direction = towards(kStarCentre, coinCounter),
        .coneAngle = 11,
        .shapeRadius = 0.6f,
        .drag = 0.45f,
        .sizeAtEnd = 0.6f,
        .sprite = "ui/currency/coin",
    });
    // The amount is set by rate and duration, not by the size of the gift: about 22 * 0.5 = 11
    // crystals, against 40 * 0.8 = 32 coins above.
    progress.crystallEffect = &effect(canvas, hubNames ? "CrystalChangeLevel" : "crystallEffect", kStarCentre, {
        .duration = 0.5f,
        .rateOverTime = 22,
        .startLifetime = {0.8f, 0.95f},
        .startSpeed = {5.6f, 6.4f},
        .startSize = {0.36f, 0.46f},
        .spin = {-120, 120},
        .startColor = eng::Color{1, 1, 1, 1},
        .direction = towards(kStarCentre, crystalCounter),
        .coneAngle = 7,
        .shapeRadius = 0.35f,
        .drag = 0.45f,
        .sizeAtEnd = 0.6f,
        .sprite = "ui/currency/crystal",
    });

    // Goes off at the same measured point the light flies to, so the burst meets its arrival. The
    // final 1 draws it above the canvas's own order.
    progress.lightFinalLevel = &effect(canvas, "lightFinalLevel", badge, fx::sparkleBurst({
        .duration = 0.2f,
        .bursts = {{0, 30}},
        .startLifetime = {0.6f, 1.0f},
        .startSpeed = {2.2f, 4.2f},
        .startSize = {0.16f, 0.36f},
        .spin = {-240, 240},
        .startColor = kWarmWhite,
        .startColorTo = kGold,
        .direction = 90,
        .coneAngle = 180,
        .shapeRadius = 0.5f,
        .drag = 2.8f,
        .sizeAtEnd = 0.4f,
    }), 1);
    // All 26 particles leave at once, spread by the wide radius along the bar instead of bursting
    // from one point.
    progress.ParticleExp = &effect(canvas, "ParticleExp", expBar, fx::sparkleBurst({
        .duration = 0.2f,
        .bursts = {{0, 26}},
        .startLifetime = {0.6f, 1.0f},
        .startSpeed = {0.4f, 1.2f},
        .startSize = {0.14f, 0.3f},
        .spin = {-120, 120},
        .startColor = kWarmWhite,
        .startColorTo = eng::Color{0.6f, 1.0f, 0.85f, 1},
        .direction = 90,
        .coneAngle = 40,
        .shapeRadius = 1.2f,
        .drag = 0.5f,
        .sizeAtEnd = 0.4f,
        .additive = true,
    }));
    // Another looping effect that needs stopping; its small radius keeps it around one point of
    // the bar.
    progress.ParticleExperienceStar = &effect(canvas, "ParticleExperienceStar", expStar, {
        .duration = 1,
        .looping = true,
        .rateOverTime = 26,
        .startLifetime = {0.5f, 0.9f},
        .startSpeed = {0.5f, 1.5f},
        .startSize = {0.14f, 0.34f},
        .spin = {-200, 200},
        .startColor = kGold,
        .startColorTo = kWarmWhite,
        .direction = 90,
        .coneAngle = 180,
        .shapeRadius = 0.15f,
        .drag = 1.0f,
        .sizeAtEnd = 0.3f,
        .sprite = fx::kSparkle,
        .additive = true,
    });

    // The densest effect here, about 110 * 3.5 = 385 particles. The last may live until 3.5 + 4.5
    // = 8 s after play(), and they end at alpha 0.6.
    progress.particleEndGame = &effect(canvas, "particleEndGame", {540, -80}, {
        .duration = 3.5f,
        .rateOverTime = 110,
        .startLifetime = {3.5f, 4.5f},
        .startSpeed = {1.0f, 3.0f},
        .startSize = {0.16f, 0.3f},
        .spin = {-300, 300},
        .startColor = kPink,
        .startColorTo = eng::Color{0.45f, 0.75f, 1.0f, 1},
        .direction = 270,
        .coneAngle = 35,
        .shapeRadius = 3.2f,
        .gravity = {0, -1.6f},
        .drag = 0.3f,
        .sizeAtEnd = 1.0f,
        .colorAtEnd = {1, 1, 1, 0.6f},
    }, 1);
}

}  // namespace

void buildLevelUpPresentation(eng::GameObject& canvas, Progression& progress) {
    // The star, rays, text and light are each hidden as well as the panel, so showing the panel
    // brings up just the backdrop and each piece can enter at its own moment.
    auto& panel = ui::group(canvas, "panelNewLevel", UiRect::stretch());
    ui::backdropUnderHud(panel, "newLevelBackdrop", 0.62f);

    // Keeps the 520 by 500 proportions: a width of 560 gives a height of about 538.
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
    // A child of the star, so it grows, turns and leaves with it. Its place is given in the
    // 520-wide measure and scaled by k, about 1.077, which puts the centre near 280, 282. The
    // picture at index 1 has to exist already.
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

    // One measurement serves both the light and the arrival burst, so they cannot drift apart.
    const eng::Vec2 badge = badgeCentre(progress);
    // Laid out at its destination; the Fly clip's offsets carry it back to the star for the start.
    auto& light = ui::image(panel, "levelLight", "ui/fx/sparkle", UiRect::centered(badge.x, badge.y, 240, 240));
    light.get<eng::Image>()->color = eng::Color{1.0f, 0.95f, 0.6f, 1};
    light.add<ScriptOnGO>();
    animateLevelLight(light, kStarCentre, badge);
    light.setActive(false);

    // Added once the rays and the light exist. Both pointers are set before the star is first
    // shown, as its entrance already uses the rays at 0.05 s.
    auto& cue = star.add<LevelUpCue>();
    cue.rays = &rays;
    cue.light = &light;

    panel.setActive(false);
    progress.panelNewLevel = &panel;
    // The effects hang from the canvas and not from the panel, so hiding the panel does not hide
    // particles still in the air.
    buildEffects(canvas, progress, badge);
}

}  // namespace pirouelle
