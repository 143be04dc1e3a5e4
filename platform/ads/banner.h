#pragma once
// The banner advert: the network's standard 320 x 50 dp banner, at three design pixels a dp (the
// 1080-pixel-wide design screen is a 360 dp phone), centred in a strip below the design screen.
#include <SDL.h>

namespace eng {

class TextSystem;

constexpr int kBannerWidth = 960;
constexpr int kBannerHeight = 150;
// The strip the banner takes below the design screen.
constexpr int kBannerStrip = 170;

// Draws the banner centred in the strip.
void drawBanner(SDL_Renderer* r, TextSystem& text, const SDL_Rect& strip);

}  // namespace eng
