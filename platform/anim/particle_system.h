#pragma once
// A particle effect simulated in world space: particles leave the object's position and live on their
// own, so moving or stopping the emitter never drags or cuts the ones already out. stop() ends the
// emission and lets live particles finish; clear() removes them.
#include <SDL.h>

#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/core/inspect.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/render/drawable.h"
#include "platform/render/sprite_cache.h"

namespace eng {

struct FloatRange {
    float min = 0, max = 0;
    FloatRange() = default;
    FloatRange(float both) : min(both), max(both) {}
    FloatRange(float lo, float hi) : min(lo), max(hi) {}
};

struct ParticleBurst {
    float time = 0;  // seconds into each cycle
    int count = 10;
};

struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 1;      // world units
    float rotation = 0;  // degrees
    float spin = 0;      // degrees per second
    Color color;         // the start colour it was born with
};

// Everything that shapes an effect, as one value. Written with designated initialisers (fields in this
// order; the rest keep their defaults), so an effect reads as data:
//     ParticleDef{.duration = 0.2f, .rateOverTime = 0, .bursts = {{0, 22}}, .coneAngle = 180}
struct ParticleDef {
    // Emission.
    float duration = 1;  // seconds of one cycle
    bool looping = false;
    float startDelay = 0;
    float rateOverTime = 10;  // particles per second while emitting
    std::vector<ParticleBurst> bursts{};
    int maxParticles = 1000;
    bool playOnAwake = true;  // plays each time the object becomes active
    float simulationSpeed = 1;

    // Each particle's start.
    FloatRange startLifetime{1};
    FloatRange startSpeed{2};
    FloatRange startSize{0.2f};
    FloatRange startRotation{0};
    FloatRange spin{0};
    Color startColor{};                   // applies to particles born from now on
    std::optional<Color> startColorTo{};  // when set, each particle picks between startColor and this
    float direction = 90;   // degrees from the object's world rotation; 90 is up
    float coneAngle = 25;   // half the spread, degrees
    float shapeRadius = 0;  // particles start anywhere within this circle

    // Over each particle's life.
    Vec2 gravity{0, 0};      // world units per second squared
    float drag = 0;          // share of speed lost per second
    float sizeAtEnd = 1;     // size multiplier reached at the end of life (1 at birth)
    Color colorAtBirth{1, 1, 1, 1};  // multiplies the start colour, blended over life to colorAtEnd
    Color colorAtEnd{1, 1, 1, 1};    // an alpha of 0 fades particles out

    // Drawing.
    std::string sprite{};  // resource path; empty: a soft round dot
    bool additive = false;
    int sortingOrder = 0;
    bool overInterface = false;  // draw among interface items (by canvasOrder) instead of the world
    int canvasOrder = 0;
};

class ParticleSystem : public Component, public Drawable, public Inspectable, public ParticleDef {
public:
    ParticleSystem() = default;
    explicit ParticleSystem(ParticleDef def) : ParticleDef(std::move(def)) {}

    void play();
    void stop();
    void clear();
    // Emits n particles now, whether playing or not.
    void emit(int n);
    bool isEmitting() const { return emitting_; }
    // Emitting, or particles still alive.
    bool isAlive() const { return emitting_ || !particles_.empty(); }
    const std::vector<Particle>& particles() const { return particles_; }

    // Runs the effect forward (the frame's update does this).
    void simulate(float dt);

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update(float dt) override;

    DrawKey drawKey() const override;
    void draw(DrawContext& ctx) override;
    void inspect(Inspection& out) const override;

private:
    struct TextureDeleter {
        void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    };
    std::mt19937& random();
    float pick(FloatRange r);
    void age(float dt);
    void emitFor(double from, double to);
    void spawnOne();
    SpriteCache::Piece texture(DrawContext& ctx, float largestPixels, float& aspect);

    std::optional<std::mt19937> rng_;
    std::vector<Particle> particles_;
    bool emitting_ = false;
    double time_ = 0;        // since play(), delay included
    double burstsUpTo_ = -1;  // bursts up to this emission time have gone out
    double owed_ = 0;        // fractional particles carried between frames
    std::unique_ptr<SDL_Texture, TextureDeleter> dot_;
    SDL_Renderer* dotRenderer_ = nullptr;
};

}  // namespace eng
