#pragma once
// Sprites by resource path at the pixel size they are drawn at, cached per size: from the rasters the
// build made where one fits, else rasterised from the picture's file.
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>

#include "platform/render/scaled_budget.h"
#include "platform/render/surface_ptr.h"

namespace eng {

class PixelCache;
class Resources;

class SpriteCache {
public:
    // `pixels` may be null: everything is rasterised from the files. `renderer` may be null until
    // attach(): sizes and surfaces work without it, textures do not.
    SpriteCache(SDL_Renderer* renderer, const Resources& resources, PixelCache* pixels = nullptr);
    void attach(SDL_Renderer* renderer);
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    // A picture's texture holds only the part of it that is not clear, with a clear pixel round it so a
    // stretched edge blends as the whole picture's would: `within` is that part, in fractions of the whole.
    struct Piece {
        SDL_Texture* texture = nullptr;
        SDL_FRect within{0, 0, 1, 1};
        // Where the part goes when the whole picture, flipped so, is drawn into `whole`.
        SDL_FRect placed(const SDL_FRect& whole, int flip = SDL_FLIP_NONE) const;
        bool whole() const { return coversAll(within); }
        static bool coversAll(const SDL_FRect& part) { return part.x == 0 && part.y == 0 && part.w == 1 && part.h == 1; }
    };
    // A null texture for an unknown or unsafe path. Sizes are rounded to whole pixels.
    Piece piece(const std::string& path, int width, int height);
    // Whether new textures are cut to what shows: on with a GPU renderer. A software one copies in whole
    // pixels, where a part placed at a fraction would land a pixel off the picture's other layers, so its
    // textures are the whole rasters.
    void cutTextures(bool on) { cut_ = on; }
    // The size piece() makes a picture drawn at width x height at (so a picture that grows or breathes
    // reuses a few rasters), for drawing it from its pixels instead.
    SDL_Point drawnRasterSize(const std::string& path, int width, int height);
    // The picture's own size in its file's units (an SVG's viewBox), or 0 x 0 when unknown.
    SDL_Point naturalSize(const std::string& path);
    // The picture rasterised at a size for one use (a hit-test mask, an icon), not kept. A raster from the
    // build may be a little larger than asked.
    SurfacePtr rasterOnce(const std::string& path, int width, int height);
    // A raster kept for composing: only the part of the picture that is not clear black, and its place.
    struct LayerRaster {
        SDL_Surface* part = nullptr;  // ARGB8888, at least 1 x 1; null for an unknown path
        SDL_Point size{0, 0};         // the whole raster's pixels (a raster from the build may be larger)
        SDL_Point offset{0, 0};       // of `part` within the whole
    };
    // Owned by the cache, and valid until the next call: the least recently asked for go past a memory
    // budget. Paper-doll layers share one canvas and cover a little of it, so the clear rest is not kept.
    LayerRaster layerRaster(const std::string& path, int width, int height);
    bool exists(const std::string& path) const;
    // A 1 x 1 white texture for plain fills on a GPU renderer; null on a software one.
    SDL_Texture* solid() const { return solid_; }
    size_t surfaceBytes() const { return surfaceBytes_; }
    // The build's rasters (path, width, height) that live textures and surfaces were made from.
    std::set<std::tuple<std::string, int, int>> prebuiltInUse() const;
    size_t textureBytes() const { return textureBytes_; }
    // Textures drawn since the frame began are on screen: the budget never drops those.
    void beginFrame();
    // Output pixels per design pixel, told each frame before drawing. Rasters made at another scale are
    // dropped (they would be drawn blurred or oversized), and the budgets shrink with the pictures, so a
    // small window keeps the same pictures as a full-size one in a quarter of the memory.
    void setOutputScale(float scale);
    float outputScale() const { return scale_; }
    // At one output pixel a design pixel; scaled by the pixels' share in smaller windows.
    static constexpr size_t kSurfaceBudget = size_t(64) << 20;
    // Past this the least recently drawn textures not on screen are dropped.
    static constexpr size_t kTextureBudget = size_t(16) << 20;
    size_t surfaceBudget() const { return scaledBudget(kSurfaceBudget, scale_); }
    size_t textureBudget() const { return scaledBudget(kTextureBudget, scale_); }
    void clear();
    // Told of every raster made for a texture or a surface: the size it was asked for, and whether it came
    // from the build's rasters.
    using RasterWatch =
        std::function<void(const std::string& path, SDL_Point asked, SDL_Surface& raster, bool prebuilt)>;
    void watchRasters(RasterWatch watch) { watch_ = std::move(watch); }

private:
    float scale_ = 1;
    bool cut_ = false;
    // `prebuilt`: the size of the build's raster it came from, or 0 x 0.
    SurfacePtr raster(const std::string& path, int width, int height, SDL_Point& prebuilt);
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* solid_ = nullptr;
    const Resources& resources_;
    PixelCache* pixels_;
    RasterWatch watch_;
    struct Shared {
        std::shared_ptr<SDL_Texture> texture;
        SDL_FRect within{0, 0, 1, 1};
    };
    struct CachedTexture {
        Shared piece;
        uint64_t lastUse = 0;
        SDL_Point prebuilt{0, 0};
    };
    // Nearby sizes of a picture are often cut from one of the build's rasters, which comes out the same
    // for each: they share one texture. By path, the raster's size and the texture's size.
    using SharedKey = std::tuple<std::string, int, int, int, int>;
    // A live texture of the picture from 1 to 2.2 times the size, of its shape; null if none.
    const CachedTexture* nearLargerTexture(const std::string& path, int width, int height);
    Shared upload(const std::string& path, SDL_Point prebuilt, SDL_Surface& raster);
    struct SharedWeak {
        std::weak_ptr<SDL_Texture> texture;
        SDL_FRect within{0, 0, 1, 1};
    };
    std::map<SharedKey, SharedWeak> shared_;
    // Sizes change while pictures scale in and out: the least recently drawn go past a memory budget.
    void evictTextures(const std::tuple<std::string, int, int>& keep);
    std::map<std::tuple<std::string, int, int>, CachedTexture> textures_;
    uint64_t uses_ = 0;
    size_t textureBytes_ = 0;
    uint64_t frameStart_ = 0;
    std::map<std::string, SDL_Point> firstSizes_;
    struct CachedSurface {
        LayerRaster raster;
        uint64_t lastUse = 0;
        size_t bytes = 0;
        SDL_Point prebuilt{0, 0};
    };
    void evictSurfaces(const std::tuple<std::string, int, int>& keep);
    std::map<std::tuple<std::string, int, int>, CachedSurface> surfaces_;
    size_t surfaceBytes_ = 0;
    std::map<std::string, SDL_Point> natural_;
    // Logs a path with no picture once, however many sizes ask for it; kept across clear().
    void reportMissing(const std::string& path);
    std::set<std::string> missing_;
};

}  // namespace eng
