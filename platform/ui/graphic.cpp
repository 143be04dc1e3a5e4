/*
 * Works out what a picture or text needs before it draws: order, final colour, place, rotation and
 * clipping. Most of it is derived on each call by looking at the object and its parents, so
 * nothing here has to be refreshed when they change.
 */
#include "platform/ui/graphic.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_rect.h"

namespace eng {

// Clamped first, since a value past 255 would wrap in a Uint8; 0.5 gives 128.
Uint8 colorChannel(float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
Color multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

DrawKey Graphic::drawKey() const {
    DrawKey k;
    k.ui = true;
    k.canvasOrder = canvasOrderOf(object());
    return k;
}

Color Graphic::drawnColor() const {
    Color c = color;
    if (const Button* b = object().get<Button>(); b && b->enabled()) c = multiply(c, b->tint());
    // The fade scales alpha alone and leaves the tint as it is.
    c.a *= inheritedFade(object());
    return c;
}

Rect Graphic::rect() const { return screenRect(object()); }

float Graphic::drawnRotation() const {
    float deg = 0;
    for (const GameObject* o = &object(); o; o = o->parent()) {
        // Stops before adding the rotation of a canvas that covers the screen. A nested canvas
        // with a UiRect counts like any other element.
        if (o->get<Canvas>() && (!o->parent() || !o->get<UiRect>())) break;
        deg += o->transform.localRotation;
    }
    return deg;
}

Vec2 Graphic::pivotOnScreen() const {
    Rect r = rect();
    Vec2 pivot{0.5f, 0.5f};
    if (const UiRect* u = object().get<UiRect>()) pivot = u->pivot;
    return {r.x + r.w * pivot.x, r.y + r.h * pivot.y};
}

Graphic::ClipScope::ClipScope(SDL_Renderer* sdl, const GameObject& object) : sdl_(sdl) {
    std::optional<Rect> clip = uiClipRect(object);
    if (!clip) return;
    if (clip->w <= 0 || clip->h <= 0) {
        visible_ = false;
        return;
    }
    // Rounded outward so that partly covered edge pixels stay: x 10.4 with width 20 clips from 10
    // to 31.
    int x0 = int(std::floor(clip->x)), y0 = int(std::floor(clip->y));
    int x1 = int(std::ceil(clip->x + clip->w)), y1 = int(std::ceil(clip->y + clip->h));
    SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
    SDL_RenderSetClipRect(sdl_, &r);
    clipped_ = true;
}

Graphic::ClipScope::~ClipScope() {
    // Removes the clip instead of restoring an earlier one, so these scopes must not be nested.
    if (clipped_) SDL_RenderSetClipRect(sdl_, nullptr);
}

}  // namespace eng
