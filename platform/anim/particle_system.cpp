/*
 * Emits, moves and draws textured particles around an object. Each simulate() first ages the
 * living particles, then works out which rate and burst particles the frame owes and spawns them,
 * so new ones are first moved in the next step. Emission and particle life are separate: stop()
 * ends only the spawning, while onDisable() also clears what is alive. Drawing chooses one texture
 * for the whole set, the sprite or a generated soft dot, then scales, tints and turns it for each
 * particle.
 */
#include "platform/anim/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"
#include "platform/render/fade.h"
#include "platform/render/sprite_cache.h"

namespace eng {

namespace {

constexpr int kDotPixels = 64;

Color mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Clamps before rounding, as a product or blend of colours may leave 0 to 1.
Uint8 byte(float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

int pixelBucket(float pixels) {
    // Rounds up to a power of two from 8 to 512, so 100 pixels ask for 128. Small changes in size
    // then keep asking the sprite cache for the same picture.
    int want = std::clamp(int(std::ceil(pixels)), 8, 512);
    int size = 8;
    while (size < want) size *= 2;
    return size;
}

// White, fully opaque at the centre and fading smoothly to nothing at the rim.
SDL_Texture* makeSoftDot(SDL_Renderer* r) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kDotPixels, kDotPixels, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    float half = kDotPixels / 2.0f;
    for (int y = 0; y < kDotPixels; ++y) {
        // Rows are stepped by pitch, which may be wider than the pixels need.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < kDotPixels; ++x) {
            // Measured from the pixel's centre: 0 in the middle, 1 at the rim. Corners go past 1
            // and are clamped to clear.
            float d = std::hypot(x + 0.5f - half, y + 0.5f - half) / half;
            float a = std::clamp(1.0f - d, 0.0f, 1.0f);
            a = a * a * (3.0f - 2.0f * a);
            row[x] = (Uint32(byte(a)) << 24) | 0x00FFFFFFu;
        }
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    SDL_FreeSurface(s);
    return t;
}

}  // namespace

std::mt19937& ParticleSystem::random() {
    // Created once, on first use, from the object's name.
    if (!rng_) rng_ = engine().makeRandom(object().name());
    return *rng_;
}

float ParticleSystem::pick(FloatRange r) {
    // Keeps the top 24 bits, which a float holds exactly, and divides by 2^24, so u is at least 0
    // and below 1.
    float u = float(random()() >> 8) * (1.0f / 16777216.0f);
    return r.min + (r.max - r.min) * u;
}

void ParticleSystem::play() {
    // Calling play() while emitting does not restart the clock.
    if (emitting_) return;
    emitting_ = true;
    time_ = 0;
    // Below zero, so a burst at time 0 still counts as not yet fired.
    burstsUpTo_ = -1;
    owed_ = 0;
}

void ParticleSystem::stop() { emitting_ = false; }

void ParticleSystem::clear() { particles_.clear(); }

void ParticleSystem::emit(int n) {
    for (int i = 0; i < n; ++i) spawnOne();
}

void ParticleSystem::awake() { random(); }

void ParticleSystem::onEnable() {
    if (playOnAwake) play();
}

void ParticleSystem::onDisable() {
    stop();
    clear();
}

void ParticleSystem::update(float dt) { simulate(dt); }

void ParticleSystem::simulate(float dt) {
    dt = std::max(0.0f, dt * simulationSpeed);
    age(dt);
    if (!emitting_) return;
    // Negative until the start delay has passed; emitFor() counts only the part after 0.
    double from = time_ - startDelay;
    time_ += dt;
    double to = time_ - startDelay;
    emitFor(from, to);
    if (!looping && to >= std::max(0.01f, duration)) emitting_ = false;
}

void ParticleSystem::age(float dt) {
    // Held at 0 so a long step stops a particle instead of reversing it: drag 2 over 0.1 s keeps
    // 0.8 of the velocity, over 1 s none.
    float keep = std::max(0.0f, 1.0f - drag * dt);
    for (auto& p : particles_) {
        p.velocity = (p.velocity + gravity * dt) * keep;
        p.position = p.position + p.velocity * dt;
        p.rotation += p.spin * dt;
        p.age += dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::emitFor(double from, double to) {
    // The minimum keeps the divisions below from dividing by zero.
    double cycle = std::max(0.01f, duration);
    // A single run emits nothing past its duration: with duration 1, a frame from 0.9 to 1.2
    // counts 0.1.
    double end = looping ? to : std::min(to, cycle);
    double span = std::max(0.0, end - std::max(0.0, from));
    // The fraction carries over between frames. At 10 a second and 0.016 s a frame, 0.16 is added
    // each time, so the seventh frame reaches 1.12, spawns one and keeps 0.12.
    owed_ += rateOverTime * span;
    int n = int(owed_);
    owed_ -= n;
    emit(n);

    // Starts a cycle early as a margin; the burstsUpTo_ test drops bursts already fired. A single
    // run has only cycle 0.
    double firstCycle = std::max(0.0, std::floor(std::max(0.0, from) / cycle) - 1);
    double lastCycle = looping ? std::floor(to / cycle) : 0;
    for (double k = firstCycle; k <= lastCycle; ++k)
        for (auto& b : bursts) {
            double at = k * cycle + std::clamp(double(b.time), 0.0, cycle);
            if (at > burstsUpTo_ && at <= to) emit(b.count);
        }
    burstsUpTo_ = std::max(burstsUpTo_, to);
}

void ParticleSystem::spawnOne() {
    // Particles over the limit are dropped, not held back for later.
    if (int(particles_.size()) >= maxParticles) return;
    Particle p;
    Vec2 origin = object().worldPosition().xy();
    if (shapeRadius > 0) {
        // The square root spreads particles evenly over the disc's area: a draw of 0.25 gives half
        // the radius, which encloses a quarter of the area.
        float r = shapeRadius * std::sqrt(pick({0, 1}));
        float a = pick({0, 2 * kPi});
        origin = origin + Vec2{std::cos(a), std::sin(a)} * r;
    }
    // coneAngle opens to each side, so a direction of 90 with a cone of 15 covers 75 to 105 before
    // the object's rotation is added.
    float angle = degToRad(object().worldRotation() + direction + pick({-coneAngle, coneAngle}));
    // Stored in world space, so moving the object leaves living particles where they are.
    p.position = origin;
    p.velocity = Vec2{std::cos(angle), std::sin(angle)} * pick(startSpeed);
    // Never zero, as draw() divides age by it.
    p.lifetime = std::max(0.001f, pick(startLifetime));
    p.size = pick(startSize);
    p.rotation = pick(startRotation);
    p.spin = pick(spin);
    p.color = startColorTo ? mix(startColor, *startColorTo, pick({0, 1})) : startColor;
    particles_.push_back(p);
}

DrawKey ParticleSystem::drawKey() const {
    DrawKey k;
    k.ui = overInterface;
    k.canvasOrder = canvasOrder;
    k.sortingOrder = sortingOrder;
    k.z = object().worldPosition().z;
    return k;
}

SpriteCache::Piece ParticleSystem::texture(DrawContext& ctx, float largestPixels, float& aspect) {
    aspect = 1;
    if (!sprite.empty()) {
        SDL_Point natural = ctx.sprites.naturalSize(sprite);
        if (natural.x > 0 && natural.y > 0) aspect = float(natural.y) / float(natural.x);
        int w = pixelBucket(largestPixels * ctx.outputScale);
        if (SpriteCache::Piece p = ctx.sprites.piece(sprite, w, int(std::lround(w * aspect))); p.texture) return p;
        // The sprite gave no texture, so the square dot stands in and its aspect must be 1 again.
        aspect = 1;
    }
    // A texture belongs to the renderer that made it, so a different renderer needs a new dot.
    if (!dot_ || dotRenderer_ != ctx.sdl) {
        dot_.reset(makeSoftDot(ctx.sdl));
        dotRenderer_ = ctx.sdl;
    }
    return {dot_.get()};
}

void ParticleSystem::draw(DrawContext& ctx) {
    if (particles_.empty()) return;
    const float fade = inheritedFade(object());
    if (fade <= 0) return;
    float largest = 0;
    // Size runs linearly from 1 to sizeAtEnd times the birth size, so the larger end bounds it,
    // and one texture is big enough for the set up to the bucket limit.
    for (auto& p : particles_) largest = std::max(largest, p.size * std::max(1.0f, sizeAtEnd));
    float aspect = 1;
    const SpriteCache::Piece piece = texture(ctx, largest * ctx.pixelsPerUnit, aspect);
    SDL_Texture* tex = piece.texture;
    if (!tex) return;
    SDL_SetTextureBlendMode(tex, additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    for (auto& p : particles_) {
        float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        float w = p.size * (1.0f + (sizeAtEnd - 1.0f) * t) * ctx.pixelsPerUnit;
        float h = w * aspect;
        Color c = times(p.color, mix(colorAtBirth, colorAtEnd, t));
        c.a *= fade;
        Vec2 at = ctx.worldToScreen(p.position);
        const SDL_FRect whole{at.x - w / 2, at.y - h / 2, w, h}, dst = piece.placed(whole);
        // SDL measures the centre from dst's corner. If dst starts 20 pixels into a 100-pixel
        // whole, the centre is at 50 - 20 = 30, so the piece turns about the middle of the whole
        // picture.
        const SDL_FPoint centre{w / 2 - (dst.x - whole.x), h / 2 - (dst.y - whole.y)};
        SDL_SetTextureColorMod(tex, byte(c.r), byte(c.g), byte(c.b));
        SDL_SetTextureAlphaMod(tex, byte(c.a));
        // SDL turns clockwise for positive angles, hence the changed sign.
        SDL_RenderCopyExF(ctx.sdl, tex, nullptr, &dst, -p.rotation, piece.whole() ? nullptr : &centre, SDL_FLIP_NONE);
    }
    // The texture may be the sprite cache's, shared with other drawers.
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
}

void ParticleSystem::inspect(Inspection& out) const {
    // Fills only what is still unset, so values already reported are kept.
    if (!out.sprite && !sprite.empty()) out.sprite = sprite;
    if (!out.color) out.color = startColor;
}

}  // namespace eng
