#include "platform/render/sprite_cache.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <regex>
#include <sstream>
#include <vector>

#include "platform/core/log.h"
#include "platform/image/sdl_image.h"
#include "platform/render/pixel_cache.h"
#include "platform/resources/resources.h"

namespace eng {

namespace {
SDL_Surface* rasterise(const std::filesystem::path& file, int w, int h) {
    SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
    if (!rw) return nullptr;
    SDL_Surface* s = nullptr;
    if (file.extension() == ".svg") {
        s = img::loadSizedSvgRw(rw, w, h);
        SDL_RWclose(rw);
    } else {
        SDL_Surface* raw = img::loadRw(rw, true);
        if (!raw) return nullptr;
        SDL_Surface* conv = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(raw);
        if (!conv || (conv->w == w && conv->h == h)) return conv;
        s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (s) {
            SDL_SetSurfaceBlendMode(conv, SDL_BLENDMODE_NONE);
            SDL_BlitScaled(conv, nullptr, s, nullptr);
        }
        SDL_FreeSurface(conv);
        return s;
    }
    if (!s) return nullptr;
    SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    return conv;
}

SDL_Point svgSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string head(2048, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(size_t(in.gcount()));
    std::smatch m;
    static const std::regex viewBox(R"(viewBox\s*=\s*['"]\s*[-\d.]+[\s,]+[-\d.]+[\s,]+([\d.]+)[\s,]+([\d.]+))");
    if (std::regex_search(head, m, viewBox)) return {int(std::stod(m[1])), int(std::stod(m[2]))};
    static const std::regex wh(R"(width\s*=\s*['"]([\d.]+)[^'"]*['"]\s+height\s*=\s*['"]([\d.]+))");
    if (std::regex_search(head, m, wh)) return {int(std::stod(m[1])), int(std::stod(m[2]))};
    return {0, 0};
}
}  // namespace

SpriteCache::SpriteCache(SDL_Renderer* renderer, const Resources& resources, PixelCache* pixels)
    : resources_(resources), pixels_(pixels) {
    attach(renderer);
}

SpriteCache::~SpriteCache() {
    clear();
    if (solid_) SDL_DestroyTexture(solid_);
}

void SpriteCache::attach(SDL_Renderer* renderer) {
    if (!renderer || renderer_) return;
    renderer_ = renderer;
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE)) return;
    solid_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
    if (!solid_) return;
    const Uint32 white = 0xFFFFFFFF;
    SDL_UpdateTexture(solid_, nullptr, &white, 4);
    SDL_SetTextureBlendMode(solid_, SDL_BLENDMODE_BLEND);
}

void SpriteCache::clear() {
    for (auto& [k, t] : textures_)
        if (t.texture) SDL_DestroyTexture(t.texture);
    for (auto& [k, s] : surfaces_) SDL_FreeSurface(s.surface);
    textures_.clear();
    surfaces_.clear();
    textureBytes_ = 0;
    surfaceBytes_ = 0;
}

bool SpriteCache::exists(const std::string& path) const { return resources_.spriteFile(path).has_value(); }

SDL_Point SpriteCache::naturalSize(const std::string& path) {
    auto it = natural_.find(path);
    if (it != natural_.end()) return it->second;
    SDL_Point size{0, 0};
    if (auto file = resources_.spriteFile(path)) {
        if (file->extension() == ".svg") {
            size = svgSize(*file);
        } else if (SDL_Surface* s = img::load(file->string().c_str())) {
            size = {s->w, s->h};
            SDL_FreeSurface(s);
        }
    }
    natural_[path] = size;
    return size;
}

SDL_Surface* SpriteCache::surface(const std::string& path, int w, int h) {
    w = std::max(1, w);
    h = std::max(1, h);
    auto key = std::make_tuple(path, w, h);
    if (auto it = surfaces_.find(key); it != surfaces_.end()) {
        it->second.lastUse = ++uses_;
        return it->second.surface;
    }
    SDL_Surface* s = raster(path, w, h).release();
    size_t bytes = s ? size_t(s->h) * size_t(s->pitch) : 0;
    surfaces_[key] = {s, ++uses_, bytes};
    surfaceBytes_ += bytes;
    if (surfaceBytes_ > kSurfaceBudget) evictSurfaces(key);
    return s;
}

SurfacePtr SpriteCache::raster(const std::string& path, int w, int h) {
    SurfacePtr out;
    SDL_Point asked{w, h};
    if (pixels_)
        if (auto size = pixels_->sizeFor(path, w, h))
            if ((out = pixels_->take(path, size->x, size->y, {w, h}))) asked = *size;
    const bool prebuilt = out != nullptr;
    if (!out) {
        if (auto file = resources_.spriteFile(path)) out.reset(rasterise(*file, w, h));
        else reportMissing(path);
    }
    if (out && watch_) watch_(path, asked, *out, prebuilt);
    return out;
}

void SpriteCache::evictSurfaces(const std::tuple<std::string, int, int>& keep) {
    std::vector<std::pair<uint64_t, std::tuple<std::string, int, int>>> byAge;
    for (auto& [k, c] : surfaces_)
        if (c.surface && k != keep) byAge.emplace_back(c.lastUse, k);
    std::sort(byAge.begin(), byAge.end());
    for (auto& [use, k] : byAge) {
        if (surfaceBytes_ <= kSurfaceBudget / 4 * 3) break;
        auto it = surfaces_.find(k);
        surfaceBytes_ -= it->second.bytes;
        SDL_FreeSurface(it->second.surface);
        surfaces_.erase(it);
    }
}

namespace {
// Sizes are rounded up to steps of about 4.4 %, so an object that grows or breathes a little each frame
// reuses one raster (drawn scaled) instead of rasterising its picture again every frame.
int sizeStep(int v) {
    if (v <= 32) return v;
    double e = std::ceil(std::log2(double(v)) * 16.0 - 1e-9) / 16.0;
    return int(std::lround(std::pow(2.0, e)));
}
}  // namespace

SDL_Texture* SpriteCache::texture(const std::string& path, int w, int h) {
    if (!renderer_) return nullptr;
    w = std::max(1, w);
    h = std::max(1, h);
    // A picture keeps a raster of exactly the size it is first drawn at, which a software frame copies
    // without scaling; one drawn at other sizes too (growing, breathing) gets stepped sizes for those.
    const SDL_Point first = firstSizes_.try_emplace(path, SDL_Point{w, h}).first->second;
    if (first.x != w || first.y != h) {
        if (w >= h) {
            int sw = sizeStep(w);
            h = std::max(1, int(std::lround(double(h) * sw / w)));
            w = sw;
        } else {
            int sh = sizeStep(h);
            w = std::max(1, int(std::lround(double(w) * sh / h)));
            h = sh;
        }
    }
    auto key = std::make_tuple(path, w, h);
    if (auto it = textures_.find(key); it != textures_.end()) {
        it->second.lastUse = ++uses_;
        return it->second.texture;
    }
    SDL_Texture* t = nullptr;
    size_t bytes = 0;
    if (SurfacePtr s = raster(path, w, h)) {
        t = SDL_CreateTextureFromSurface(renderer_, s.get());
        if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        if (t) bytes = size_t(s->w) * size_t(s->h) * 4;
    }
    textures_[key] = {t, ++uses_, bytes};
    textureBytes_ += bytes;
    if (textureBytes_ > kTextureBudget) evictTextures(key);
    return t;
}

void SpriteCache::beginFrame() { frameStart_ = uses_; }

void SpriteCache::reportMissing(const std::string& path) {
    if (!path.empty() && missing_.insert(path).second) logWarn("no picture \"" + path + "\"");
}

void SpriteCache::evictTextures(const std::tuple<std::string, int, int>& keep) {
    std::vector<std::pair<uint64_t, std::tuple<std::string, int, int>>> byAge;
    for (auto& [k, c] : textures_)
        if (c.texture && k != keep && c.lastUse <= frameStart_) byAge.emplace_back(c.lastUse, k);
    std::sort(byAge.begin(), byAge.end());
    for (auto& [use, k] : byAge) {
        if (textureBytes_ <= kTextureBudget / 4 * 3) break;
        auto it = textures_.find(k);
        SDL_DestroyTexture(it->second.texture);
        textureBytes_ -= it->second.bytes;
        textures_.erase(it);
    }
}

}  // namespace eng
