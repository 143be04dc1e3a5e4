/*
 * Keeps a CPU picture and the texture built from it in step, then draws the texture fitted and
 * centred in the rectangle. setPicture only swaps the pixels and raises stale_; draw has the SDL
 * renderer, so it does the upload there. drawnRect works from the picture, so its answer is right
 * even before the first draw.
 */
#include "platform/ui/pixel_image.h"

#include <algorithm>

#include "platform/render/fade.h"

namespace eng {

void PixelImage::setPicture(std::shared_ptr<const Picture> picture) {
    picture_ = std::move(picture);
    stale_ = true;
}

Rect PixelImage::drawnRect() const {
    Rect r = rect();
    if (!picture_ || picture_->width <= 0 || picture_->height <= 0 || r.w <= 0 || r.h <= 0) return r;
    // The tighter axis sets the scale: a 400x200 picture in a 100x100 rectangle gets min(0.25,
    // 0.5) = 0.25, so it is drawn 100x50, 25 below the top.
    const float s = std::min(r.w / float(picture_->width), r.h / float(picture_->height));
    const float w = picture_->width * s, h = picture_->height * s;
    return {r.x + (r.w - w) / 2, r.y + (r.h - h) / 2, w, h};
}

void PixelImage::draw(DrawContext& ctx) {
    if (stale_) {
        texture_.reset();
        // Cleared before the texture is made, so a failed creation is not tried again each frame
        // but waits for the next setPicture.
        stale_ = false;
        if (picture_ && picture_->width > 0 && picture_->height > 0) {
            texture_.reset(SDL_CreateTexture(ctx.sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             picture_->width, picture_->height));
            if (texture_) {
                SDL_UpdateTexture(texture_.get(), nullptr, picture_->rgba.data(), picture_->width * 4);
                SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeLinear);
            }
        }
    }
    const Color c = drawnColor();
    if (!texture_ || c.a <= 0) return;
    const Rect r = drawnRect();
    if (r.w <= 0 || r.h <= 0) return;
    ClipScope clip(ctx.sdl, object());
    if (!clip.visible()) return;
    SDL_SetTextureColorMod(texture_.get(), colorChannel(c.r), colorChannel(c.g), colorChannel(c.b));
    SDL_SetTextureAlphaMod(texture_.get(), colorChannel(c.a));
    const SDL_FRect dst{r.x, r.y, r.w, r.h};
    SDL_RenderCopyF(ctx.sdl, texture_.get(), nullptr, &dst);
}

void PixelImage::inspect(Inspection& out) const {
    if (picture_) out.sprite = "pixels:" + std::to_string(picture_->width) + "x" + std::to_string(picture_->height);
    out.color = faded(color, object());
}

}  // namespace eng
