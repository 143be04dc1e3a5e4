#pragma once
// An interface picture: a sprite (or a plain colour box without one), optionally filled in part.
#include <string>

#include "platform/render/sprite_cache.h"
#include "platform/ui/graphic.h"

namespace eng {

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

class Image : public Graphic {
public:
    Image() = default;
    explicit Image(std::string spritePath, Color tint = {}) : sprite(std::move(spritePath)) { color = tint; }

    std::string sprite;  // resource path; empty: a box of the colour
    bool preserveAspect = false;  // fit the picture's own proportions inside the rectangle, centred
    FillMethod fillMethod = FillMethod::None;
    // Horizontal: 0 from the left, 1 from the right. Vertical: 0 from the bottom, 1 from the top.
    // Radial360: the start, 0 top, 1 right, 2 bottom, 3 left.
    int fillOrigin = 0;
    float fillAmount = 1;     // 0..1
    bool fillClockwise = true;

    void setSprite(std::string path) { sprite = std::move(path); }
    // Where the picture is drawn on the screen (the rectangle, or the fitted part of it).
    Rect drawnRect() const;

    void draw(DrawContext& ctx) override;
    void inspect(Inspection& out) const override;

private:
    // The part of the picture a fill shows, where it goes on the screen and how it is turned.
    struct ShownPart {
        float x0 = 0, y0 = 0, x1 = 1, y1 = 1;  // fractions of the picture, top-left to bottom-right
        SDL_FRect dst{};
        SDL_FPoint centre{};  // the pivot, relative to dst's top-left
        double angle = 0;     // degrees, clockwise on the screen
        SDL_Rect of(int width, int height) const;  // the part in a raster of that size
        // Made the shown part of a texture holding `within` of the picture drawn into r; false if none shows.
        bool clipTo(const SDL_FRect& within, Rect r);
    };
    ShownPart shownPart(Rect r) const;
    void drawPart(DrawContext& ctx, const SpriteCache::Piece& piece, Rect r, Color c);
    // The software renderer's turned picture, from its pixels; false if it must go as a texture.
    bool drawTurnedPixels(DrawContext& ctx, Rect r, Color c, int w, int h);
    void drawRadial(DrawContext& ctx, const SpriteCache::Piece& piece, Rect r, Color c);
};

}  // namespace eng
