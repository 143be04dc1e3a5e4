#include "platform/ui/text.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"
#include "platform/render/renderer.h"

namespace eng {

TextStyle Text::style(int pixelSize, float outputScale) const {
    TextStyle s;
    s.pixelSize = std::max(1, pixelSize);
    s.bold = bold;
    s.wrapWidth = wrap ? std::max(1, int(std::floor(rect().w * outputScale))) : 0;
    s.align = alignX == HAlign::Left ? LineAlign::Left : alignX == HAlign::Right ? LineAlign::Right : LineAlign::Centre;
    return s;
}

int Text::topPixelSize(float outputScale) const { return int(std::lround(fontSize * outputScale)); }

Text::FitQuery Text::fitQuery(const TextSystem& system, float outputScale) const {
    const Rect r = rect();
    return {system.fontFiles(), text, fontSize, minFontSize, outputScale, r.w, r.h, bold, wrap, int(alignX)};
}

float Text::drawnFontSize(TextSystem& system, float outputScale) const {
    const int top = topPixelSize(outputScale);
    if (!bestFit || text.empty()) return top / outputScale;
    FitQuery query = fitQuery(system, outputScale);
    if (fitted_ && fitted_->first == query) return fitted_->second;
    const float size = std::max(fittedPixelSize(system, outputScale, top), 1) / outputScale;
    fitted_.emplace(std::move(query), size);
    return size;
}

size_t Text::preparingAhead(TextSystem& system, float outputScale) const {
    if (text.empty() || drawnColor().a <= 0) return 0;
    // Each size a best fit tries lays out every letter, after opening the font at that size.
    if (bestFit && !(fitted_ && fitted_->first == fitQuery(system, outputScale))) return 4 * (text.size() + 8);
    const Look l = look(system, outputScale);
    return system.holds(text, l.style, l.decoration) ? 0 : text.size() + 8;
}

int Text::fittedPixelSize(TextSystem& system, float outputScale, int top) const {
    Rect r = rect();
    int maxW = int(std::ceil(r.w * outputScale)), maxH = int(std::ceil(r.h * outputScale));
    // How far past the rectangle the text reaches at a size (at most 1 when it fits), and the size at which
    // it would about fit: lines of one size shrink with it, while wrapped lines also grow fewer, so their
    // block shrinks about with the square of the size.
    struct Measure {
        double reach, edge;
    };
    auto measure = [&](int px) {
        SDL_Point s = system.measure(text, style(px, outputScale));
        const double across = maxW > 0 ? double(s.x) / maxW : 1e9, down = maxH > 0 ? double(s.y) / maxH : 1e9;
        if (!wrap) return Measure{std::max(across, down), px / std::max(across, down)};
        // Wrapped text is as wide as its wrap: only its height tells the size.
        TTF_Font* font = system.fontFor(text, bold, px);
        const bool lines = font && s.y > TTF_FontLineSkip(font) * 3 / 2;
        return Measure{std::max(across, down), px / (lines ? std::sqrt(down) : down)};
    };
    int lo = std::max(1, int(std::lround(minFontSize * outputScale)));
    if (top <= lo) return top;
    Measure at = measure(top);
    if (at.reach <= 1) return top;
    // The largest size that fits, between the smallest (taken when nothing fits) and the asked-for size.
    // Each measure predicts where the edge is; after three guesses that each narrowed the range less than
    // halving would, a halving step. Each new size lays the text out again, so few steps make a quick frame.
    int fits = lo, fails = top, guessAt = top, slow = 0;
    while (fails - fits > 1) {
        const int span = fails - fits;
        const bool halve = slow >= 3;
        int px = halve ? (fits + fails) / 2 : int(std::floor(at.edge));
        if (!halve && px == guessAt) px += at.reach <= 1 ? 1 : -1;
        px = std::clamp(px, fits + 1, fails - 1);
        at = measure(px);
        guessAt = px;
        if (at.reach <= 1) fits = px;
        else fails = px;
        slow = halve ? 0 : (fails - fits) * 2 > span ? slow + 1 : 0;
    }
    return fits;
}

Vec2 Text::preferredSize(TextSystem& system, float outputScale) const {
    int px = int(std::lround(drawnFontSize(system, outputScale) * outputScale));
    SDL_Point s = system.measure(text, style(px, outputScale));
    return {s.x / outputScale, s.y / outputScale};
}

void Text::blit(DrawContext& ctx, const TextImage& img, Vec2 topLeft, Color c) const {
    if (!img.texture || c.a <= 0) return;
    SDL_SetTextureColorMod(img.texture, colorChannel(c.r), colorChannel(c.g), colorChannel(c.b));
    SDL_SetTextureAlphaMod(img.texture, colorChannel(c.a));
    SDL_FRect dst{topLeft.x, topLeft.y, img.w / ctx.outputScale, img.h / ctx.outputScale};
    double angle = -drawnRotation();
    if (angle == 0) {
        SDL_RenderCopyF(ctx.sdl, img.texture, nullptr, &dst);
        return;
    }
    Vec2 pivot = pivotOnScreen();
    SDL_FPoint centre{pivot.x - dst.x, pivot.y - dst.y};
    SDL_RenderCopyExF(ctx.sdl, img.texture, nullptr, &dst, angle, &centre, SDL_FLIP_NONE);
}

Text::Look Text::look(TextSystem& system, float outputScale) const {
    Look l;
    l.color = drawnColor();
    l.style = style(int(std::lround(drawnFontSize(system, outputScale) * outputScale)), outputScale);
    l.decorated = outlineWidth > 0 || shadowOffset.x != 0 || shadowOffset.y != 0;
    if (l.decorated) l.decoration = decoration(l.color, outputScale);
    return l;
}

void Text::prepare(TextSystem& system, float outputScale) {
    if (text.empty() || drawnColor().a <= 0) return;
    const Look l = look(system, outputScale);
    system.prepare(text, l.style, l.decoration);
    if (l.decorated) system.measure(text, l.style);  // a draw places the decorated image by the plain size
}

void Text::draw(DrawContext& ctx) {
    if (text.empty() || drawnColor().a <= 0) return;
    ClipScope clip(ctx.sdl, object());
    if (!clip.visible()) return;
    TextSystem& system = engine().renderer().text();
    const float os = ctx.outputScale;
    const Look l = look(system, os);
    Rect r = rect();
    SDL_Point size = system.measure(text, l.style);
    float w = size.x / os, h = size.y / os;
    float x = alignX == HAlign::Left ? r.x : alignX == HAlign::Right ? r.x + r.w - w : r.x + (r.w - w) / 2;
    float y = alignY == VAlign::Top ? r.y : alignY == VAlign::Bottom ? r.y + r.h - h : r.y + (r.h - h) / 2;
    if (l.decorated) {
        // Shadow, outline and fill composed once; a fade applies to the whole.
        const TextImage img = system.renderDecorated(text, l.style, l.decoration);
        const float fade = color.a > 0 ? std::min(1.0f, l.color.a / color.a) : l.color.a;
        blit(ctx, img, {x - img.fillAt.x / os, y - img.fillAt.y / os}, {1, 1, 1, fade});
        return;
    }
    blit(ctx, system.render(text, l.style), {x, y}, l.color);
}

TextDecoration Text::decoration(Color drawn, float outputScale) const {
    auto pack = [](Color k) {
        return uint32_t(colorChannel(k.r)) << 24 | uint32_t(colorChannel(k.g)) << 16 |
               uint32_t(colorChannel(k.b)) << 8 | uint32_t(colorChannel(k.a));
    };
    TextDecoration d;
    if (outlineWidth > 0) {
        // The outline is the same laid-out text stamped around the fill, so its lines always break alike.
        d.outline = std::max(1, int(std::lround(outlineWidth * outputScale)));
        d.steps = outlineWidth > 3 ? 16 : 8;
        d.outlineColor = pack(outlineColor);
    }
    d.shadowX = int(std::lround(shadowOffset.x * outputScale));
    d.shadowY = int(std::lround(shadowOffset.y * outputScale));
    d.shadowColor = pack(shadowColor);
    d.fill = pack({drawn.r, drawn.g, drawn.b, color.a});
    return d;
}

void Text::inspect(Inspection& out) const {
    out.text = text;
    out.color = faded(color, object());
}

}  // namespace eng
