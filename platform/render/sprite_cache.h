#pragma once
// Sprites by resource path, rasterised at the pixel size they are drawn at, cached per size.
#include <SDL.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

namespace eng {

class Resources;

class SpriteCache {
public:
    SpriteCache(SDL_Renderer* renderer, const Resources& resources);
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    // nullptr for an unknown or unsafe path. Sizes are rounded to whole pixels.
    SDL_Texture* texture(const std::string& path, int width, int height);
    // The picture's own size in its file's units (an SVG's viewBox), or 0 x 0 when unknown.
    SDL_Point naturalSize(const std::string& path);
    // The picture rasterised at a size, for hit tests and composing (owned by the cache, and valid until
    // the next call: the least recently asked for go past a memory budget).
    SDL_Surface* surface(const std::string& path, int width, int height);
    bool exists(const std::string& path) const;
    size_t surfaceBytes() const { return surfaceBytes_; }
    static constexpr size_t kSurfaceBudget = size_t(64) << 20;
    void clear();

private:
    SDL_Renderer* renderer_;
    const Resources& resources_;
    struct CachedTexture {
        SDL_Texture* texture = nullptr;
        uint64_t lastUse = 0;
    };
    // Sizes change while pictures scale in and out: the least recently drawn go past a memory budget.
    void evictTextures(const std::tuple<std::string, int, int>& keep);
    std::map<std::tuple<std::string, int, int>, CachedTexture> textures_;
    uint64_t uses_ = 0;
    size_t textureBytes_ = 0;
    static constexpr size_t kTextureBudget = size_t(256) << 20;
    struct CachedSurface {
        SDL_Surface* surface = nullptr;
        uint64_t lastUse = 0;
    };
    void evictSurfaces(const std::tuple<std::string, int, int>& keep);
    std::map<std::tuple<std::string, int, int>, CachedSurface> surfaces_;
    size_t surfaceBytes_ = 0;
    std::map<std::string, SDL_Point> natural_;
};

}  // namespace eng
