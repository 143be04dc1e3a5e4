/*
 * Owns the window, the SDL renderer and the caches bound to it, and turns the scene's enabled
 * drawables into a sorted frame. A headless run gets its renderer in the constructor; a windowed
 * one gets just its window there, and openGraphics() makes the renderer by the first draw at the
 * latest. Both then pass through setUpRenderer(), which hands the renderer to caches made without
 * one. drawScene() sets the output scale, collects, sorts, prepares and draws; capturePng() takes
 * the same path and reads the pixels back. The strip's height feeds the logical size, the viewport
 * and the captured area alike.
 */
#include "platform/render/renderer.h"

#include <algorithm>
#include <cmath>
#include <future>

#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/image/sdl_image.h"
#include "platform/render/camera.h"
#include "platform/render/drawable.h"
#include "platform/render/prepare_ahead.h"
#include "platform/render/pixel_cache.h"
#include "platform/render/solid_fill.h"
#include "platform/render/sprite_cache.h"
#include "platform/render/turned_paint.h"
#include "platform/render/window_size.h"
#include "platform/text/text_system.h"
#include "platform/web/page.h"

namespace eng {

namespace {
#ifdef __EMSCRIPTEN__
constexpr auto kHelperLaunch = std::launch::deferred;  // the browser build has no threads
#else
constexpr auto kHelperLaunch = std::launch::async;
#endif
}  // namespace

Vec2 DrawContext::worldToScreen(Vec2 w) const {
    return camera ? camera->worldToScreen(w) : eng::worldToScreen(engine, w);
}

Renderer::Renderer(Engine& engine) : engine_(engine) {
    const auto& cfg = engine.config();
    if (cfg.headless) {
        // The surface has room for the tallest strip from the start, so reserveStrip() later
        // changes just the viewport and never the surface under the renderer.
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, int(kDesignWidth), int(kDesignHeight) + kMaxStrip, 32,
                                                  SDL_PIXELFORMAT_ARGB8888);
        renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
        if (!renderer_) logWarn(std::string("no renderer: ") + SDL_GetError());
    } else {
        WindowSize size{cfg.windowWidth, cfg.windowHeight};
        if (size.w <= 0 || size.h <= 0)
            size = fitWindowToDisplay(kDesignWidth / (kDesignHeight + float(cfg.windowStrip)));
        window_ = SDL_CreateWindow("Pirouelle", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.w, size.h,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (window_) engine.pixels().setOutputScale(outputScaleBeforeGraphics());
        // The first scene's pictures decode while it is built and the graphics context is made.
        if (!cfg.firstScene.empty()) engine.pixels().prefetch(cfg.firstScene);
        if (!window_) logWarn(std::string("no window: ") + SDL_GetError());
    }
    // In a windowed run renderer_ is still null here; setUpRenderer() attaches the real one once
    // openGraphics() has made it.
    sprites_ = std::make_unique<SpriteCache>(renderer_, engine.resources(), &engine.pixels());
    if (renderer_) setUpRenderer();
}

void Renderer::setUpRenderer() {
    // SDL reads this hint when a texture is made, so it is set before the caches are attached and
    // make theirs.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    applyLogicalSize();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    sprites_->attach(renderer_);
    if (text_) text_->attach(renderer_);
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE))
        turnedPainter_ = std::make_unique<TurnedPainter>();
}

// Tries once in the renderer's life: after a failure graphicsTried_ stays set, renderer_ stays
// null, and draw() and capturePng() do nothing more than return.
void Renderer::openGraphics() {
    if (renderer_ || !window_ || graphicsTried_) return;
    graphicsTried_ = true;
    // Making the graphics context is the slowest step of a start: the texts of the scene built so far
    // are rendered meanwhile, so its first frame only uploads them.
    TextSystem& texts = text();
    const float scale = outputScaleBeforeGraphics();  // here: making the context may remake the window
    // text() was called above, on this thread, so the helper never creates text_ itself. In a
    // build without threads the work is deferred and runs inside get() below.
    auto prepared = std::async(kHelperLaunch, [this, &texts, scale] { prepareTexts(texts, scale); });
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    // Waits for the helper before going on: setUpRenderer() attaches the renderer to the same
    // TextSystem, and the helper walks the scene, which must not change meanwhile.
    prepared.get();
    if (!renderer_) {
        logWarn(std::string("no renderer: ") + SDL_GetError());
        return;
    }
    setUpRenderer();
}

float Renderer::outputScaleBeforeGraphics() const {
    int pw = 0, ph = 0;
    SDL_GetWindowSizeInPixels(window_, &pw, &ph);
    const Vec2 logical = logicalSize();
    // The tighter side decides, as in letterboxing: 540 x 1200 output pixels for a 1080 x 1920
    // picture give min(0.5, 0.625) = 0.5. The floor of 0.25 is the one drawScene() uses, so texts
    // prepared early match the first frame's scale.
    return std::max(0.25f, std::min(float(pw) / logical.x, float(ph) / logical.y));
}

void Renderer::prepareTexts(TextSystem& texts, float outputScale) {
    for (GameObject* o : engine_.scenes().allObjects(false))
        for (auto& c : o->components())
            if (c->enabled())
                if (auto* d = dynamic_cast<Drawable*>(c.get())) d->prepare(texts, outputScale);
}

// The order matters: the caches hold textures of renderer_ and must let go of them before it is
// destroyed, and the headless surface must outlive the software renderer drawing into it.
Renderer::~Renderer() {
    turnedPainter_.reset();
    ahead_.reset();
    text_.reset();
    sprites_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
}

// May be called before there is a renderer; the TextSystem then starts with null and is attached
// in setUpRenderer().
TextSystem& Renderer::text() {
    if (!text_) text_ = std::make_unique<TextSystem>(renderer_, engine_.resources());
    return *text_;
}

Vec2 Renderer::logicalSize() const { return {kDesignWidth, kDesignHeight + float(stripHeight_)}; }

void Renderer::reserveStrip(int height, std::function<void(SDL_Renderer*, const SDL_Rect&)> draw) {
    // A height of 300 becomes 240; 0 or less drops the callback too. Without a renderer the new
    // size waits for setUpRenderer().
    stripHeight_ = std::clamp(height, 0, kMaxStrip);
    drawStrip_ = stripHeight_ > 0 ? std::move(draw) : nullptr;
    if (renderer_) applyLogicalSize();
}

void Renderer::applyLogicalSize() {
    const int h = int(kDesignHeight) + stripHeight_;
    if (window_) {
        SDL_RenderSetLogicalSize(renderer_, int(kDesignWidth), h);
        web::fitPicture(int(kDesignWidth), h);
    } else {
        // One design pixel a pixel; the viewport is the picture, so a whole-target read gets just that.
        SDL_Rect picture{0, 0, int(kDesignWidth), h};
        SDL_RenderSetViewport(renderer_, &picture);
    }
}

bool Renderer::fullscreen() const {
    // The desktop flag is made of several bits, one shared with plain fullscreen, so the whole
    // mask is compared and not just tested for non-zero.
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void Renderer::toggleFullscreen() {
    if (!window_) return;
    if (SDL_SetWindowFullscreen(window_, fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        logWarn(std::string("fullscreen: ") + SDL_GetError());
}

void Renderer::drawScene() {
    // Read from the renderer each frame: the window may have been resized since the last.
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    const float scale = std::max(0.25f, sx);
    // Comes before any drawing: a changed scale empties the sprite cache, and pieces handed out
    // earlier would then point to destroyed textures.
    sprites_->setOutputScale(scale);
    engine_.pixels().setOutputScale(scale);
    if (text_) text_->setOutputScale(scale);
    // Textures used from here on are spared by eviction until the next frame begins.
    sprites_->beginFrame();
    Camera* cam = mainCamera(engine_);
    Color bg = cam ? cam->background : Color{0.95f, 0.9f, 0.95f, 1};
    // Clears the whole target to black, the letterbox bars and the strip's room included; the
    // background colour then covers the design screen alone.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    fillRect(renderer_, *sprites_, SDL_FRect{0, 0, kDesignWidth, kDesignHeight},
             SDL_Color{Uint8(bg.r * 255), Uint8(bg.g * 255), Uint8(bg.b * 255), 255});

    struct Item {
        DrawKey key;
        size_t order;
        Drawable* d;
    };
    std::vector<Item> items;
    size_t order = 0;
    for (GameObject* o : engine_.scenes().allObjects(false))
        for (auto& c : o->components())
            if (c->enabled())
                if (auto* d = dynamic_cast<Drawable*>(c.get())) items.push_back({d->drawKey(), order++, d});
    // Interface canvases with a negative order go behind the world and the others in front: canvas
    // -1 ranks 0, a world sprite 1, canvas 0 ranks 2.
    auto rank = [](const DrawKey& k) { return !k.ui ? 1 : (k.canvasOrder < 0 ? 0 : 2); };
    std::stable_sort(items.begin(), items.end(), [&](const Item& a, const Item& b) {
        int ra = rank(a.key), rb = rank(b.key);
        if (ra != rb) return ra < rb;
        // With equal ranks both items are interface or both are world, since rank 1 is the world's
        // alone; looking at one of them is enough.
        if (a.key.ui) {
            if (a.key.canvasOrder != b.key.canvasOrder) return a.key.canvasOrder < b.key.canvasOrder;
            return a.order < b.order;
        }
        if (a.key.sortingOrder != b.key.sortingOrder) return a.key.sortingOrder < b.key.sortingOrder;
        // Larger z is drawn first and so ends up behind. Items equal in both keep the order they
        // were collected in, thanks to the stable sort.
        return a.key.z > b.key.z;
    });

    DrawContext ctx{engine_, renderer_, *sprites_, cam, cam ? cam->pixelsPerUnit() : kDesignHeight / 10.0f,
                    sprites_->outputScale(), turnedPainter_.get()};
    std::vector<Drawable*> drawables;
    drawables.reserve(items.size());
    for (const auto& it : items) drawables.push_back(it.d);
    if (!ahead_) ahead_ = std::make_unique<AheadPreparer>();
    // Gets the drawables in drawing order, before the first of them draws.
    ahead_->prepare(drawables, text(), ctx.outputScale);
    for (auto& it : items) it.d->draw(ctx);
    if (drawStrip_) {
        // Drawn after the scene, so nothing of the scene spills into it.
        SDL_Rect strip{0, int(kDesignHeight), int(kDesignWidth), stripHeight_};
        SDL_RenderSetClipRect(renderer_, &strip);
        drawStrip_(renderer_, strip);
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
    if (overlay_) overlay_(renderer_);
}

void Renderer::draw() {
    openGraphics();
    if (renderer_) drawScene();
}

void Renderer::present() {
    // A headless frame is already complete in surface_, so there is nothing to show.
    if (renderer_ && window_) SDL_RenderPresent(renderer_);
}

SDL_Rect Renderer::captureRect(Capture what) const {
    const int designH = what == Capture::DesignScreen ? int(kDesignHeight) : int(kDesignHeight) + stripHeight_;
    if (!window_) return {0, 0, int(kDesignWidth), designH};
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (what == Capture::Frame) return {0, 0, w, h};
    // The design screen's place in the letterboxed window, in output pixels.
    Vec2 logical = logicalSize();
    // Repeats the letterboxing sum: a 1200 x 1920 output without a strip gives s = min(1.11, 1) =
    // 1 and x0 = 60, so the area is 1080 x 1920 at (60, 0). The strip counts in the scale but is
    // left out of the returned height.
    float s = std::min(float(w) / logical.x, float(h) / logical.y);
    float x0 = (float(w) - logical.x * s) / 2, y0 = (float(h) - logical.y * s) / 2;
    return {int(std::lround(x0)), int(std::lround(y0)), int(std::lround(kDesignWidth * s)),
            int(std::lround(kDesignHeight * s))};
}

namespace {
// The screen is opaque, but blending in software lowers the target's alpha a little where translucent
// pictures overlap: a photo kept that would show the gallery through it.
void makeOpaque(SDL_Surface& rgba) {
    for (int y = 0; y < rgba.h; ++y) {
        auto* row = static_cast<uint8_t*>(rgba.pixels) + y * rgba.pitch;
        // RGBA32 names the order of bytes in memory, so alpha is the fourth byte on any machine.
        for (int x = 0; x < rgba.w; ++x) row[x * 4 + 3] = 255;
    }
}
}  // namespace

// Draws, reads back and encodes without presenting. The result is empty when there is no renderer
// or when the surface, the read or the encoding fails.
std::vector<uint8_t> Renderer::capturePng(Capture what) {
    std::vector<uint8_t> out;
    openGraphics();
    if (!renderer_) return out;
    drawScene();
    SDL_Rect area = captureRect(what);
    // Read in the byte order PNG stores, so the encoder needs no converted copy of the frame.
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!shot) return out;
    if (window_) SDL_RenderSetLogicalSize(renderer_, 0, 0);  // read in output pixels
    SDL_RenderSetViewport(renderer_, nullptr);
    if (SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0) {
        makeOpaque(*shot);
        // The encoder writes to a temporary file that goes away when the stream is closed; the
        // position after writing is the PNG's length.
        SDL_RWops* rw = SDL_RWFromFP(tmpfile(), SDL_TRUE);
        if (rw && img::savePngRw(shot, rw, false) == 0) {
            Sint64 size = SDL_RWtell(rw);
            out.resize(size_t(size));
            SDL_RWseek(rw, 0, RW_SEEK_SET);
            SDL_RWread(rw, out.data(), 1, size_t(size));
        }
        if (rw) SDL_RWclose(rw);
    }
    // Puts back the logical size and viewport changed for the read, on failure as well, or the
    // next frame would be drawn unscaled.
    applyLogicalSize();
    SDL_FreeSurface(shot);
    return out;
}

bool Renderer::screenshot(const std::filesystem::path& file, Capture what) {
    std::vector<uint8_t> png = capturePng(what);
    if (png.empty()) return false;
    std::error_code ec;
    // An error here is not reported by itself: if the folder is really missing, opening the file
    // below fails and gives false.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    FILE* f = std::fopen(file.string().c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(png.data(), 1, png.size(), f) == png.size();
    std::fclose(f);
    return ok;
}

}  // namespace eng
