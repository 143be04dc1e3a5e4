#pragma once
// Draws the scene: world sprites through the main camera, then the interface canvases, then overlays.
// Windowed runs draw into a letterboxed 1080 x 1920 logical screen; headless runs draw into an offscreen
// software surface of that size, only when a picture is asked for.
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
class TextSystem;

class Renderer {
public:
    explicit Renderer(Engine& engine);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void draw();
    void present();
    // Draws a fresh frame and writes it as PNG; false on failure.
    bool screenshot(const std::filesystem::path& file);
    // Draws a fresh frame and returns it encoded as PNG.
    std::vector<uint8_t> capturePng();

    // The renderer's logical picture: the design screen, plus the banner strip below it when reserved.
    Vec2 logicalSize() const;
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
    void drawScene();
    Engine& engine_;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // headless target
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SpriteCache> sprites_;
    std::unique_ptr<TextSystem> text_;
    std::function<void(SDL_Renderer*)> overlay_;
};

}  // namespace eng
