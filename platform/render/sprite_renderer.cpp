#include "platform/render/sprite_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_cache.h"
#include "platform/render/sprite_group.h"

namespace eng {

namespace {
Uint8 channel(float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

Vec2 SpriteRenderer::drawnSize() const {
    if (size.x > 0 || size.y > 0) return size;
    if (sprite.empty()) return {};
    SDL_Point n = object().engine().renderer().sprites().naturalSize(sprite);
    return {n.x / kNaturalUnitsPerWorldUnit, n.y / kNaturalUnitsPerWorldUnit};
}

DrawKey SpriteRenderer::drawKey() const {
    DrawKey k;
    k.sortingOrder = sortingOrder;
    k.z = object().worldPosition().z;
    return k;
}

void SpriteRenderer::draw(DrawContext& ctx) {
    const float alpha = color.a * inheritedFade(object());
    if (sprite.empty() || alpha <= 0 || SpriteGroup::composes(*this)) return;
    Affine m = object().worldMatrix();
    Vec2 scale = m.scale();
    // A mirrored matrix (one negative scale) shows as a horizontal flip.
    bool mirrored = (m.a * m.d - m.b * m.c) < 0;
    Vec2 units = drawnSize();
    float w = units.x * ctx.pixelsPerUnit * scale.x, h = units.y * ctx.pixelsPerUnit * scale.y;
    int pw = int(std::lround(w * ctx.outputScale)), ph = int(std::lround(h * ctx.outputScale));
    if (pw <= 0 || ph <= 0) return;
    const SpriteCache::Piece piece = ctx.sprites.piece(sprite, pw, ph);
    SDL_Texture* tex = piece.texture;
    if (!tex) return;
    SDL_SetTextureColorMod(tex, channel(color.r), channel(color.g), channel(color.b));
    SDL_SetTextureAlphaMod(tex, channel(alpha));
    Vec2 c = ctx.worldToScreen({m.tx, m.ty});
    const SDL_FRect whole{c.x - w / 2, c.y - h / 2, w, h};
    int flip = SDL_FLIP_NONE;
    if (flipX != mirrored) flip |= SDL_FLIP_HORIZONTAL;
    if (flipY) flip |= SDL_FLIP_VERTICAL;
    // The texture holds the picture's visible part; it turns about the whole picture's middle.
    const SDL_FRect dst = piece.placed(whole, flip);
    const SDL_FPoint centre{w / 2 - (dst.x - whole.x), h / 2 - (dst.y - whole.y)};
    // World angles turn anticlockwise with y up; the screen's y runs down.
    double angle = -m.rotationDeg();
    if (mirrored) angle = -radToDeg(std::atan2(-m.b, -m.a));
    // Given a centre, SDL's software renderer turns a picture even by no angle at all.
    SDL_RenderCopyExF(ctx.sdl, tex, nullptr, &dst, angle, piece.whole() ? nullptr : &centre, SDL_RendererFlip(flip));
}

void SpriteRenderer::inspect(Inspection& out) const {
    if (!sprite.empty()) out.sprite = sprite;
    out.color = faded(color, object());
}

}  // namespace eng
