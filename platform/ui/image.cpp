/*
 * Draws a sprite, or a plain coloured box when no sprite is named, whole or partly filled. draw()
 * drops what cannot be seen, then picks one of three routes: drawTurnedPixels() for rotated
 * pictures when a painter is available, drawRadial() for a circular fill, and drawPart() for the
 * rest. The cached texture may hold only a piece of the picture, so both texture routes cut their
 * shape to that piece and convert the coordinates to it. Positions are worked out unrotated and
 * then turned about the element's pivot.
 */
#include "platform/ui/image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/render/opaque_copy.h"
#include "platform/render/polygon_clip.h"
#include "platform/render/renderer.h"
#include "platform/render/solid_fill.h"
#include "platform/render/sprite_cache.h"
#include "platform/render/turned_copy.h"
#include "platform/render/turned_paint.h"

namespace eng {

namespace {
SDL_Color sdlColor(Color c) { return {colorChannel(c.r), colorChannel(c.g), colorChannel(c.b), colorChannel(c.a)}; }

// With y pointing down, positive degrees turn clockwise: 90 takes a point on the right of the
// centre to below it. Callers therefore pass the negated drawnRotation().
Vec2 rotateAbout(Vec2 p, Vec2 centre, float screenDeg) {
    float r = degToRad(screenDeg), cs = std::cos(r), sn = std::sin(r);
    Vec2 d = p - centre;
    return {centre.x + d.x * cs - d.y * sn, centre.y + d.x * sn + d.y * cs};
}

// The point of the rectangle's edge in a direction given clockwise from the top (screen y down).
Vec2 edgePoint(Rect r, float deg) {
    float rad = degToRad(deg), dx = std::sin(rad), dy = -std::cos(rad);
    float hw = r.w / 2, hh = r.h / 2;
    // Takes the nearer of the two sides the ray meets; the 1e-6 test avoids dividing by zero when
    // it runs along an axis. For a 100 x 100 square at 45 degrees both distances are 70.7, which
    // lands on the top right corner.
    float t = std::min(std::abs(dx) > 1e-6f ? hw / std::abs(dx) : 1e9f, std::abs(dy) > 1e-6f ? hh / std::abs(dy) : 1e9f);
    return {r.x + hw + dx * t, r.y + hh + dy * t};
}

// A polygon textured in fractions of the whole picture, cut to the part a piece holds and textured in the
// piece's own: nothing of it reads past the texture.
std::vector<SDL_Vertex> withinPiece(std::vector<SDL_Vertex> poly, const SDL_FRect& in) {
    if (SpriteCache::Piece::coversAll(in)) return poly;
    // Each cut passes a signed distance that is positive inside one edge of the piece. The result
    // can have more corners than the input, or none.
    poly = keepInside(poly, [&](const SDL_Vertex& v) { return v.tex_coord.x - in.x; });
    poly = keepInside(poly, [&](const SDL_Vertex& v) { return in.x + in.w - v.tex_coord.x; });
    poly = keepInside(poly, [&](const SDL_Vertex& v) { return v.tex_coord.y - in.y; });
    poly = keepInside(poly, [&](const SDL_Vertex& v) { return in.y + in.h - v.tex_coord.y; });
    // Clamped: the cut's rounding may leave a hair outside, and the renderer refuses any coordinate past the
    // texture.
    for (SDL_Vertex& v : poly)
        v.tex_coord = {std::clamp((v.tex_coord.x - in.x) / in.w, 0.0f, 1.0f),
                       std::clamp((v.tex_coord.y - in.y) / in.h, 0.0f, 1.0f)};
    return poly;
}

// The swept angles of a radial fill: its two ends and every corner between them, in sweep order.
std::vector<float> sweepAngles(Rect r, float start, float sweep) {
    // The angle from the top to the top right corner; the other three follow by symmetry. A square
    // gives 45, 135, 225 and 315.
    float a = radToDeg(std::atan2(r.w, r.h));
    std::vector<float> corners;
    for (float c : {a, 180 - a, 180 + a, 360 - a})
        for (float k = -360; k <= 720; k += 360) {
            // Measured along the sweep, so one test serves both directions. The full turns added
            // through k catch sweeps that pass 360 or drop below 0: from 270 through +180, the
            // corner at 45 counts as 405, 135 degrees in.
            float rel = (c + k - start) * (sweep >= 0 ? 1 : -1);
            if (rel > 0 && rel < std::abs(sweep)) corners.push_back(c + k);
        }
    std::sort(corners.begin(), corners.end(), [&](float x, float y) { return sweep >= 0 ? x < y : x > y; });
    // No corner lies between two neighbouring angles, so the edge between their points is straight
    // and one triangle from the centre covers the slice.
    std::vector<float> out{start};
    out.insert(out.end(), corners.begin(), corners.end());
    out.push_back(start + sweep);
    return out;
}
}  // namespace

Rect Image::drawnRect() const {
    Rect r = rect();
    if (!preserveAspect || sprite.empty()) return r;
    SDL_Point n = object().engine().renderer().sprites().naturalSize(sprite);
    if (n.x <= 0 || n.y <= 0 || r.w <= 0 || r.h <= 0) return r;
    // The smaller ratio makes the whole picture fit: 200 x 100 in a 300 x 300 rectangle scales by
    // 1.5 to 300 x 150, with 75 left above and below.
    float s = std::min(r.w / float(n.x), r.h / float(n.y));
    float w = n.x * s, h = n.y * s;
    return {r.x + (r.w - w) / 2, r.y + (r.h - h) / 2, w, h};
}

void Image::draw(DrawContext& ctx) {
    Color c = drawnColor();
    float amount = fillMethod == FillMethod::None ? 1 : std::clamp(fillAmount, 0.0f, 1.0f);
    if (c.a <= 0 || amount <= 0) return;
    Rect r = drawnRect();
    if (r.w <= 0 || r.h <= 0) return;
    ClipScope clip(ctx.sdl, object());
    if (!clip.visible()) return;
    // The size in output pixels, so the cache is asked for a picture that matches what reaches the
    // screen and not the design size.
    const int w = int(std::lround(r.w * ctx.outputScale)), h = int(std::lround(r.h * ctx.outputScale));
    // A false result from the painter route falls through to the texture route below.
    if (!sprite.empty() && ctx.turnedPainter && fillMethod != FillMethod::Radial360 && drawnRotation() != 0 &&
        drawTurnedPixels(ctx, r, c, w, h))
        return;
    SpriteCache::Piece piece;
    if (!sprite.empty()) {
        piece = ctx.sprites.piece(sprite, w, h);
        // A named sprite without a texture draws nothing. Going on would paint a plain box, since
        // the drawing methods take a null texture to mean that.
        if (!piece.texture) return;
    }
    if (fillMethod == FillMethod::Radial360) drawRadial(ctx, piece, r, c);
    else drawPart(ctx, piece, r, c);
}

Image::ShownPart Image::shownPart(Rect r) const {
    float amount = fillMethod == FillMethod::None ? 1 : std::clamp(fillAmount, 0.0f, 1.0f);
    ShownPart p;
    if (fillMethod == FillMethod::Horizontal) {
        if (fillOrigin == 1) p.x0 = 1 - amount;
        else p.x1 = amount;
    } else if (fillMethod == FillMethod::Vertical) {
        // Origin 1 fills from the top down, otherwise from the bottom up. With a quarter filled,
        // the second case starts at y0 = 0.75, as y grows downward.
        if (fillOrigin == 1) p.y1 = amount;
        else p.y0 = 1 - amount;
    }
    p.dst = {r.x + r.w * p.x0, r.y + r.h * p.y0, r.w * (p.x1 - p.x0), r.h * (p.y1 - p.y0)};
    Vec2 pivot = pivotOnScreen();
    // Relative to the corner of the shown part, as SDL's rotated copy expects. The pivot is still
    // that of the whole element, so a changing fill does not shift the turning point.
    p.centre = {pivot.x - p.dst.x, pivot.y - p.dst.y};
    p.angle = -drawnRotation();
    return p;
}

// Narrows the part to what the texture holds; false means they do not overlap and there is nothing
// to draw.
bool Image::ShownPart::clipTo(const SDL_FRect& within, Rect r) {
    if (SpriteCache::Piece::coversAll(within)) return true;
    const float cx0 = std::max(x0, within.x), cx1 = std::min(x1, within.x + within.w);
    const float cy0 = std::max(y0, within.y), cy1 = std::min(y1, within.y + within.h);
    if (cx1 <= cx0 || cy1 <= cy0) return false;
    // Taken before dst is replaced, because centre is relative to the old corner.
    const SDL_FPoint pivot{dst.x + centre.x, dst.y + centre.y};
    dst = {r.x + r.w * cx0, r.y + r.h * cy0, r.w * (cx1 - cx0), r.h * (cy1 - cy0)};
    centre = {pivot.x - dst.x, pivot.y - dst.y};
    // From fractions of the whole picture to fractions of the piece. With a piece from 0.25 to
    // 0.75 and a shown part from 0 to 0.5, the overlap 0.25 to 0.5 becomes 0 to 0.5.
    x0 = (cx0 - within.x) / within.w, x1 = (cx1 - within.x) / within.w;
    y0 = (cy0 - within.y) / within.h, y1 = (cy1 - within.y) / within.h;
    return true;
}

SDL_Rect Image::ShownPart::of(int w, int h) const {
    SDL_Rect src{int(std::lround(w * x0)), int(std::lround(h * y0)), 0, 0};
    // Width is the difference of two rounded edges, so parts that share an edge meet on the same
    // pixel. At least one pixel is kept, since a thin fill could round to nothing.
    src.w = std::max(1, int(std::lround(w * x1)) - src.x);
    src.h = std::max(1, int(std::lround(h * y1)) - src.y);
    return src;
}

void Image::drawPart(DrawContext& ctx, const SpriteCache::Piece& piece, Rect r, Color c) {
    SDL_Texture* tex = piece.texture;
    ShownPart shown = shownPart(r);
    // Only for textures: a plain box has no piece to be cut to.
    if (tex && !shown.clipTo(piece.within, r)) return;
    const SDL_FRect& dst = shown.dst;
    const double angle = shown.angle;
    if (!tex) {
        // A plain box: four vertices, so rotation works the same as for pictures.
        SDL_Color col = sdlColor(c);
        Vec2 pivot = pivotOnScreen();
        Vec2 corners[4] = {{dst.x, dst.y}, {dst.x + dst.w, dst.y}, {dst.x + dst.w, dst.y + dst.h}, {dst.x, dst.y + dst.h}};
        SDL_Vertex v[4];
        for (int i = 0; i < 4; ++i) {
            Vec2 p = angle == 0 ? corners[i] : rotateAbout(corners[i], pivot, float(angle));
            v[i] = {{p.x, p.y}, col, {0, 0}};
        }
        // Two triangles sharing the diagonal from corner 0 to corner 2.
        const int idx[6] = {0, 1, 2, 0, 2, 3};
        if (angle == 0) fillRect(ctx.sdl, ctx.sprites, dst, col);
        else fillGeometry(ctx.sdl, ctx.sprites, v, 4, idx, 6);
        return;
    }
    int tw = 0, th = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    const SDL_Rect src = shown.of(tw, th);
    // Mods stay on a texture between draws and the cache can hand the same one out again, so they
    // are set each time.
    SDL_SetTextureColorMod(tex, colorChannel(c.r), colorChannel(c.g), colorChannel(c.b));
    SDL_SetTextureAlphaMod(tex, colorChannel(c.a));
    if (angle == 0) copyMaybeUnblended(ctx.sdl, tex, &src, &dst);
    else copyTurned(ctx.sdl, tex, &src, dst, angle, &shown.centre);
}

bool Image::drawTurnedPixels(DrawContext& ctx, Rect r, Color c, int w, int h) {
    const SDL_Point size = ctx.sprites.drawnRasterSize(sprite, w, h);
    const SpriteCache::LayerRaster layer = ctx.sprites.layerRaster(sprite, size.x, size.y);
    if (!layer.part) return true;  // no picture: nothing drawn, as with no texture
    const ShownPart shown = shownPart(r);
    SDL_Rect src = shown.of(layer.size.x, layer.size.y);
    // The raster holds only a part of the layer, starting at the offset. Subtracting it turns
    // layer pixels into pixels of that part: x 50 with an offset of 20 is read at 30.
    src.x -= layer.offset.x;
    src.y -= layer.offset.y;
    return ctx.turnedPainter->paint(ctx.sdl, *layer.part, src, shown.dst, shown.angle, &shown.centre, SDL_FLIP_NONE,
                                    sdlColor(c));
}

void Image::drawRadial(DrawContext& ctx, const SpriteCache::Piece& piece, Rect r, Color c) {
    float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    // Quarter turns clockwise from the top, wrapped so that negative values work too: -1 becomes
    // 3, which starts at 270 degrees, the left side.
    float start = float(((fillOrigin % 4) + 4) % 4) * 90.0f;
    std::vector<float> angles = sweepAngles(r, start, (fillClockwise ? 360.0f : -360.0f) * amount);
    Vec2 pivot = pivotOnScreen();
    float rot = -drawnRotation();
    SDL_Color col = sdlColor(c);
    auto vertex = [&](Vec2 p) {
        Vec2 q = rot == 0 ? p : rotateAbout(p, pivot, rot);
        // Texture coordinates come from the point before rotation, so the picture turns along with
        // its shape.
        return SDL_Vertex{{q.x, q.y}, col, {(p.x - r.x) / r.w, (p.y - r.y) / r.h}};
    };
    const SDL_Vertex centre = vertex(r.centre());
    std::vector<SDL_Vertex> verts;
    std::vector<int> idx;
    for (size_t i = 1; i < angles.size(); ++i) {
        std::vector<SDL_Vertex> slice{centre, vertex(edgePoint(r, angles[i - 1])), vertex(edgePoint(r, angles[i]))};
        if (piece.texture) slice = withinPiece(slice, piece.within);
        const int first = int(verts.size());
        verts.insert(verts.end(), slice.begin(), slice.end());
        // A fan from the first corner, which works because a triangle cut by straight lines stays
        // convex. Five corners give three triangles; a slice cut down to fewer than three adds
        // none.
        for (int k = 1; k + 1 < int(slice.size()); ++k) idx.insert(idx.end(), {first, first + k, first + k + 1});
    }
    if (idx.empty()) return;
    if (piece.texture) {
        // Vertex colours tint geometry; the texture's own mods stay neutral.
        SDL_SetTextureColorMod(piece.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(piece.texture, 255);
    }
    SDL_RenderGeometry(ctx.sdl, piece.texture, verts.data(), int(verts.size()), idx.data(), int(idx.size()));
}

void Image::inspect(Inspection& out) const {
    if (!sprite.empty()) out.sprite = sprite;
    // Reports the colour with the fade but without a button's tint, so it can differ from
    // drawnColor() during a press. The fill is the raw value, not clamped as in draw().
    out.color = faded(color, object());
    if (fillMethod != FillMethod::None) out.fill = fillAmount;
}

}  // namespace eng
