#pragma once
// Draws the scene: world sprites through the main camera, then the interface canvases, then overlays.
// Windowed runs draw into a letterboxed logical picture: the 1080 x 1920 design screen, with a strip
// below it while one is reserved (the banner advert's). Headless runs draw into an offscreen software
// surface at one design pixel a pixel, only when a picture is asked for.
#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/math.h"

namespace eng {

class Engine;
class SpriteCache;
class AheadPreparer;
class TextSystem;
class TurnedPainter;

class Renderer {
public:
    explicit Renderer(Engine& engine);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Makes a window's graphics context, rendering the texts of the scenes built so far meanwhile; the
    // engine calls it at its start unless the app builds its first scene first (draw() calls it too).
    // A headless renderer has its context from the start.
    void openGraphics();
    void draw();
    void present();
    // What a capture holds: everything shown (the window with its bars, or the design screen and its
    // strip), or the design screen alone (a photo of the game).
    enum class Capture { Frame, DesignScreen };
    // Draws a fresh frame and writes it as PNG; false on failure.
    bool screenshot(const std::filesystem::path& file, Capture what = Capture::Frame);
    // Draws a fresh frame and returns it encoded as PNG.
    std::vector<uint8_t> capturePng(Capture what = Capture::Frame);

    // The renderer's logical picture: the design screen, plus the strip below it when reserved.
    Vec2 logicalSize() const;
    // Reserves a strip of this many design pixels below the design screen, drawn by `draw` (its rectangle
    // in logical pixels); 0 gives the room back. The strip's tallest is kMaxStrip.
    static constexpr int kMaxStrip = 240;
    void reserveStrip(int height, std::function<void(SDL_Renderer*, const SDL_Rect&)> draw);
    int stripHeight() const { return stripHeight_; }
    // Windowed runs: between a window and the whole screen.
    void toggleFullscreen();
    bool fullscreen() const;
    SDL_Renderer* sdl() const { return renderer_; }
    SDL_Window* window() const { return window_; }
    SpriteCache& sprites() { return *sprites_; }
    // Fonts and rendered texts, made on first use.
    TextSystem& text();

    // Drawn on top of everything, in design pixels (the advert overlay uses it).
    void setOverlay(std::function<void(SDL_Renderer*)> overlay) { overlay_ = std::move(overlay); }

private:
    void setUpRenderer();
    float outputScaleBeforeGraphics() const;
    void prepareTexts(TextSystem& texts, float outputScale);
    void drawScene();
    SDL_Rect captureRect(Capture what) const;
    void applyLogicalSize();
    Engine& engine_;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // headless target
    SDL_Renderer* renderer_ = nullptr;
    bool graphicsTried_ = false;
    std::unique_ptr<SpriteCache> sprites_;
    std::unique_ptr<TextSystem> text_;
    std::unique_ptr<TurnedPainter> turnedPainter_;  // on the software renderer only
    std::unique_ptr<AheadPreparer> ahead_;
    std::function<void(SDL_Renderer*)> overlay_;
    int stripHeight_ = 0;
    std::function<void(SDL_Renderer*, const SDL_Rect&)> drawStrip_;
};

}  // namespace eng
