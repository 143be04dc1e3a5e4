#include "platform/ads/banner.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/text/text_system.h"

namespace eng {

namespace {
void fill(SDL_Renderer* r, SDL_Rect rect, SDL_Color c) {
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(r, &rect);
}

// Text is rendered at the output's own pixel size, so it stays sharp in a large or high-DPI window.
void label(SDL_Renderer* r, TextSystem& text, const std::string& s, int size, bool bold, int x, int y, SDL_Color c) {
    float scale = 1, unused = 1;
    SDL_RenderGetScale(r, &scale, &unused);
    scale = std::max(scale, 0.25f);
    TextImage img = text.render(s, {std::max(1, int(std::lround(float(size) * scale))), bold});
    if (!img.texture) return;
    SDL_SetTextureColorMod(img.texture, c.r, c.g, c.b);
    float w = float(img.w) / scale, h = float(img.h) / scale;
    SDL_FRect at{float(x), float(y) - h / 2, w, h};
    SDL_RenderCopyF(r, img.texture, nullptr, &at);
}
}  // namespace

void drawBanner(SDL_Renderer* r, TextSystem& text, const SDL_Rect& strip) {
    fill(r, strip, {34, 30, 40, 255});
    SDL_Rect b{strip.x + (strip.w - kBannerWidth) / 2, strip.y + (strip.h - kBannerHeight) / 2, kBannerWidth,
               kBannerHeight};
    fill(r, b, {206, 200, 214, 255});
    fill(r, {b.x + 3, b.y + 3, b.w - 6, b.h - 6}, {252, 250, 255, 255});
    // The advertiser's icon, a title and a line of text, and the network's marks.
    fill(r, {b.x + 20, b.y + 20, 110, 110}, {120, 180, 240, 255});
    fill(r, {b.x + 45, b.y + 45, 60, 60}, {255, 255, 255, 255});
    label(r, text, "Test advert", 46, true, b.x + 160, b.y + 52, {50, 40, 70, 255});
    label(r, text, "A banner of the local advert service", 32, false, b.x + 160, b.y + 104, {110, 100, 130, 255});
    fill(r, {b.x + b.w - 64, b.y + 6, 58, 36}, {250, 200, 60, 255});
    label(r, text, "Ad", 28, true, b.x + b.w - 54, b.y + 24, {60, 40, 20, 255});
}

}  // namespace eng
