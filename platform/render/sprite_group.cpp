/*
 * Flattens the sprites below a group into one texture and draws that with the group's world
 * transform. On a draw, layout() turns the layers into whole-pixel rectangles relative to the
 * group, texture() finds an equal picture in the cache or composes one, and draw() places it by
 * its unrounded bounds. SpriteRenderer::draw() asks composes() whether to stand aside, so that
 * test and the one in layout() must agree: otherwise a sprite would be drawn twice or not at all.
 */
#include "platform/render/sprite_group.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>

#include "platform/render/fade.h"
#include "platform/render/sprite_cache.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/surface_ptr.h"

namespace eng {

namespace {

// The search starts at the object itself and passes over disabled groups, so their sprites fall to
// the next enabled group further up.
const SpriteGroup* nearestGroup(const GameObject& o) {
    for (const GameObject* p = &o; p; p = p->parent())
        if (const auto* g = p->get<SpriteGroup>(); g && g->enabled()) return g;
    return nullptr;
}

// Since the group's own matrix is divided out, moving, turning or scaling the whole group leaves
// its layers' places as they were.
Affine withinGroup(const GameObject& group, const GameObject& o) {
    return group.worldMatrix().inverse() * o.worldMatrix();
}

// The tolerance grows with the scale: at scale 1 it is 0.0001, a turn of about 0.006 degrees. A
// half turn passes too, with a and d both negative, and layout() turns those signs into flips.
bool axisAligned(const Affine& m) {
    const float tolerance = 1e-4f * std::max(std::abs(m.a), std::abs(m.d));
    return std::abs(m.b) <= tolerance && std::abs(m.c) <= tolerance;
}

// Clamping keeps the result within 0 to 255, so argb() can shift it into place without spilling
// into the next channel; 0.5 gives 128.
uint32_t channel(float v) { return uint32_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// The alpha passed in takes the place of c.a, because the caller has already multiplied the fade
// into it.
uint32_t argb(Color c, float alpha) {
    return channel(alpha) << 24 | channel(c.r) << 16 | channel(c.g) << 8 | channel(c.b);
}

// Straight-alpha "over" of a tinted pixel onto the picture, as the screen would blend the two layers.
void blendOver(uint32_t& dst, uint32_t src, uint32_t tint) {
    // Most pixels of a layer are clear or, untinted, solid.
    if ((src >> 24) == 0) return;
    // An opaque pixel hides what is below, and a clear destination has nothing to mix in, so a
    // plain copy gives the blended result.
    if (tint == 0xFFFFFFFFu && ((src >> 24) == 255 || (dst >> 24) == 0)) {
        dst = src;
        return;
    }
    const float sa = float(src >> 24) * float(tint >> 24) / (255.0f * 255.0f);
    // Leaving here keeps outA above zero for the division in mix().
    if (sa <= 0) return;
    auto tinted = [&](int shift) { return float((src >> shift) & 255) * float((tint >> shift) & 255) / 255.0f; };
    // The destination counts for what the source lets through. With source alpha 255, tint alpha
    // 128 and an opaque destination, sa is 0.502 and da 0.498, so 200 over 100 gives 150.
    const float da = float(dst >> 24) / 255.0f * (1 - sa);
    const float outA = sa + da;
    auto mix = [&](int shift) {
        const float v = (tinted(shift) * sa + float((dst >> shift) & 255) * da) / outA;
        return uint32_t(std::lround(std::clamp(v, 0.0f, 255.0f)));
    };
    dst = uint32_t(std::lround(outA * 255.0f)) << 24 | mix(16) << 16 | mix(8) << 8 | mix(0);
}

// `part` is the l.w x l.h layer's not-clear part, at `offset` in it; the clear rest would change nothing.
void composeLayer(SDL_Surface& picture, const SDL_Surface& part, SDL_Point offset, const SpriteGroup::Layer& l) {
    const int w = l.w, h = l.h;
    for (int y = 0; y < h; ++y) {
        const int py = l.y + y;
        // The flip is taken across the whole layer before the offset is removed. With h 10, offset
        // 2 and a part 5 rows high, a flipped layer's row 3 reads part row 4, its last, and rows 0
        // to 2 fall outside it.
        const int sy = (l.flipY ? h - 1 - y : y) - offset.y;
        if (py < 0 || py >= picture.h || sy < 0 || sy >= part.h) continue;
        const auto* src = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(part.pixels) + sy * part.pitch);
        auto* dst = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(picture.pixels) + py * picture.pitch);
        for (int x = 0; x < w; ++x) {
            const int px = l.x + x;
            const int sx = (l.flipX ? w - 1 - x : x) - offset.x;
            if (px < 0 || px >= picture.w || sx < 0 || sx >= part.w) continue;
            blendOver(dst[px], src[sx], l.tint);
        }
    }
}

// A picture whose file keeps its own proportions comes out of another size: stretched as a draw would.
SurfacePtr stretched(const SpriteCache::LayerRaster& r, int w, int h) {
    // The part goes back into its full canvas first, so that its clear margins are stretched in
    // the same proportion and it keeps its place.
    SurfacePtr whole(SDL_CreateRGBSurfaceWithFormat(0, r.size.x, r.size.y, 32, SDL_PIXELFORMAT_ARGB8888));
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!whole || !out) return nullptr;
    SDL_FillRect(whole.get(), nullptr, 0);
    SDL_Rect at{r.offset.x, r.offset.y, r.part->w, r.part->h};
    // Without blending the blit copies colour and alpha as they are, instead of mixing them with
    // the clear canvas.
    SDL_SetSurfaceBlendMode(r.part, SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(r.part, nullptr, whole.get(), &at) != 0 ||
        SDL_SoftStretchLinear(whole.get(), nullptr, out.get(), nullptr) != 0)
        return nullptr;
    return out;
}

}  // namespace

bool SpriteGroup::composes(const SpriteRenderer& sprite) {
    const SpriteGroup* g = nearestGroup(sprite.object());
    return g && axisAligned(withinGroup(g->object(), sprite.object()));
}

DrawKey SpriteGroup::drawKey() const {
    DrawKey k;
    k.sortingOrder = sortingOrder;
    k.z = object().worldPosition().z;
    return k;
}

SpriteGroup::Picture SpriteGroup::layout(float pixelsPerUnit) const {
    std::vector<const SpriteRenderer*> found;
    auto visit = [&](auto& self, const GameObject& o) -> void {
        // An object under another enabled group ends the walk there, so its whole subtree is left
        // to that group. If this group is itself disabled, nothing is found.
        if (!o.activeSelf() || nearestGroup(o) != this) return;
        for (const auto& c : o.components())
            if (const auto* s = dynamic_cast<const SpriteRenderer*>(c.get()); s && s->enabled())
                found.push_back(s);
        for (const auto& child : o.children()) self(self, *child);
    };
    visit(visit, object());
    // The renderer's order: sorting order, then farther z first, then tree order.
    std::stable_sort(found.begin(), found.end(), [](const SpriteRenderer* a, const SpriteRenderer* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->object().worldPosition().z > b->object().worldPosition().z;
    });

    Picture p;
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    float exactLeft = INFINITY, exactTop = INFINITY, exactRight = -INFINITY, exactBottom = -INFINITY;
    for (const SpriteRenderer* layer : found) {
        const SpriteRenderer& s = *layer;
        const float alpha = s.color.a * inheritedFade(s.object());
        const Affine m = withinGroup(object(), s.object());
        if (s.sprite.empty() || alpha <= 0 || !axisAligned(m)) continue;
        const Vec2 units = s.drawnSize();
        const float w = std::abs(units.x * m.a) * pixelsPerUnit, h = std::abs(units.y * m.d) * pixelsPerUnit;
        // A negative scale within the group toggles the sprite's own flip, so a flipped sprite
        // that is mirrored again comes out unflipped; the size above uses absolute values for the
        // same reason.
        Layer l{s.sprite, 0, 0, int(std::lround(w)), int(std::lround(h)), argb(s.color, alpha),
                s.flipX != (m.a < 0), s.flipY != (m.d < 0)};
        if (l.w <= 0 || l.h <= 0) continue;
        // The layer's centre becomes its top left corner, with y negated because the world's y
        // runs up. At 100 pixels a unit, a layer 1.234 wide at tx 0.5 starts at -11.7, stored as
        // -12, and is 123 wide.
        const float x = m.tx * pixelsPerUnit - w / 2, y = -m.ty * pixelsPerUnit - h / 2;
        l.x = int(std::lround(x));
        l.y = int(std::lround(y));
        exactLeft = std::min(exactLeft, x);
        exactTop = std::min(exactTop, y);
        exactRight = std::max(exactRight, x + w);
        exactBottom = std::max(exactBottom, y + h);
        left = std::min(left, l.x);
        top = std::min(top, l.y);
        right = std::max(right, l.x + l.w);
        bottom = std::max(bottom, l.y + l.h);
        p.layers.push_back(std::move(l));
    }
    // With no layers the bounds still hold their starting extremes and must not be used.
    if (p.layers.empty()) return p;
    for (Layer& l : p.layers) {
        l.x -= left;
        l.y -= top;
    }
    p.w = right - left;
    p.h = bottom - top;
    // Picture's comparison leaves these bounds out, so a shift too small to change the rounded
    // layers reuses the texture and still moves on screen.
    p.exact = {exactLeft, exactTop, exactRight - exactLeft, exactBottom - exactTop};
    return p;
}

// The cache runs from most to least recently used and owns the texture returned, which lives until
// it is pushed out or the cache is cleared.
SDL_Texture* SpriteGroup::texture(DrawContext& ctx, const Picture& picture) {
    auto hit = std::find_if(cache_.begin(), cache_.end(), [&](const Cached& c) { return c.picture == picture; });
    if (hit != cache_.end()) {
        // Moves the hit to the front and keeps the order of the rest: with the third of A B C D
        // found, it becomes C A B D.
        std::rotate(cache_.begin(), hit, hit + 1);
        return cache_.front().texture.get();
    }
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, picture.w, picture.h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) return nullptr;
    SDL_FillRect(surface.get(), nullptr, 0);
    for (const Layer& l : picture.layers) {
        // A layer raster is valid only until the next request, so each one is composed before the
        // next is fetched.
        const SpriteCache::LayerRaster r = ctx.sprites.layerRaster(l.sprite, l.w, l.h);
        if (!r.part) continue;
        if (r.size.x == l.w && r.size.y == l.h) composeLayer(*surface, *r.part, r.offset, l);
        else if (SurfacePtr exact = stretched(r, l.w, l.h)) composeLayer(*surface, *exact, {0, 0}, l);
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(ctx.sdl, surface.get());
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    cache_.insert(cache_.begin(), Cached{picture, std::unique_ptr<SDL_Texture, TextureFree>(t)});
    if (cache_.size() > kCachedPictures) cache_.pop_back();
    return t;
}

void SpriteGroup::draw(DrawContext& ctx) {
    if (ctx.outputScale != cachedScale_) {
        cache_.clear();  // composed for another window size: never drawn again
        cachedScale_ = ctx.outputScale;
    }
    const float pixelsPerUnit = ctx.pixelsPerUnit * ctx.outputScale;
    const Picture picture = layout(pixelsPerUnit);
    if (picture.layers.empty()) return;
    SDL_Texture* tex = texture(ctx, picture);
    if (!tex) return;
    // Drawn like one sprite: centred on the picture's middle, with the group's world turn and scale.
    const Affine m = object().worldMatrix();
    const Vec2 scale = m.scale();
    const bool mirrored = (m.a * m.d - m.b * m.c) < 0;
    const SDL_FRect& e = picture.exact;
    const Vec2 middle{(e.x + e.w / 2) / pixelsPerUnit, -(e.y + e.h / 2) / pixelsPerUnit};
    const Vec2 c = ctx.worldToScreen(m.apply(middle));
    // Bounds are in output pixels, while drawing is in design pixels, hence the division. The
    // group's scale enters only here, so a group that grows or shrinks stretches the same texture.
    const float w = e.w / ctx.outputScale * scale.x, h = e.h / ctx.outputScale * scale.y;
    SDL_FRect dst{c.x - w / 2, c.y - h / 2, w, h};
    double angle = -m.rotationDeg();
    // The horizontal flip is taken out of the matrix before its angle is read. With a -1 and d 1
    // the angle is 0 and the flip does it all; with a 1 and d -1 it is a half turn, which with the
    // flip makes a vertical mirror.
    if (mirrored) angle = -radToDeg(std::atan2(-m.b, -m.a));
    SDL_RenderCopyExF(ctx.sdl, tex, nullptr, &dst, angle, nullptr, mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

}  // namespace eng
