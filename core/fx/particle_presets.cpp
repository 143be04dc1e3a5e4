/*
 * Builds particle definitions in layers. sparkleBurst() and stream() take a look by value,
 * overwrite the fields that make their family and finish through fading(); payment(), tearDrip()
 * and stinkCloud() are fixed looks passed to one of these two.
 */
#include "core/fx/particle_presets.h"

namespace pirouelle::fx {

namespace {
constexpr eng::Color kStink{0.55f, 0.78f, 0.25f, 0.45f};
}  // namespace

// The default end colour stands for "not given", so a look that sets exactly that colour is faded
// out as well.
eng::ParticleDef fading(eng::ParticleDef look) {
    // An end colour left as it was would keep particles fully there to the end, which no effect wants.
    if (look.colorAtEnd == eng::ParticleDef{}.colorAtEnd) look.colorAtEnd = kFadeOut;
    return look;
}

eng::ParticleDef sparkleBurst(eng::ParticleDef look) {
    look.looping = false;
    look.rateOverTime = 0;
    if (look.sprite.empty()) look.sprite = kSparkle;
    return fading(std::move(look));
}

eng::ParticleDef stream(eng::ParticleDef look) {
    // These three replace whatever the look gave.
    look.duration = 1;
    look.looping = true;
    look.playOnAwake = true;
    return fading(std::move(look));
}

// Thrown straight up at 4.5, a piece stops rising after 4.5 / 9 = 0.5 s, so it is falling before
// the shortest lifetime of 0.7 s ends.
eng::ParticleDef payment(int count, const std::string& picture) {
    return sparkleBurst({
        .duration = 0.4f,
        .bursts = {{0, count}},
        .playOnAwake = false,
        .startLifetime = {0.7f, 1.1f},
        .startSpeed = {2.5f, 4.5f},
        .startSize = {0.22f, 0.32f},
        .spin = {-180, 180},
        .coneAngle = 60,
        .gravity = {0, -9},
        .sprite = picture,
    });
}

// Gives its own end colour, so fading() leaves it and the drop ends at alpha 0.2.
eng::ParticleDef tearDrip(int sortingOrder) {
    return stream({
        .rateOverTime = 1.6f,
        .startLifetime = {0.6f, 0.9f},
        .startSpeed = {0.05f, 0.2f},
        .startSize = {0.07f, 0.1f},
        .direction = 270,
        .coneAngle = 10,
        .gravity = {0, -3},
        .colorAtEnd = {1, 1, 1, 0.2f},
        .sprite = "scene/shower/drop",
        .sortingOrder = sortingOrder,
    });
}

eng::ParticleDef stinkCloud(int sortingOrder) {
    return stream({
        .rateOverTime = 5,
        .startLifetime = {1.6f, 2.2f},
        .startSpeed = {0.15f, 0.4f},
        .startSize = {0.25f, 0.45f},
        .startColor = kStink,
        .direction = 90,
        .coneAngle = 45,
        .shapeRadius = 1.1f,
        .sizeAtEnd = 1.8f,
        .sortingOrder = sortingOrder,
    });
}

}  // namespace pirouelle::fx
