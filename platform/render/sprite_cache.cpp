#include "platform/render/sprite_cache.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <regex>
#include <sstream>
#include <vector>

#include "platform/core/log.h"
#include "platform/image/sdl_image.h"
#include "platform/render/opaque_copy.h"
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

// The smallest rectangle holding every pixel that is not zero, clear black (1 x 1 for a picture of none),
// copied out as ARGB8888: what composing reads, since clear pixels leave a picture as it was. Clear pixels
// of another colour stay, as a stretch would blend them into their neighbours.
SurfacePtr partNotClear(SDL_Surface& whole, SDL_Point& offset) {
    SurfacePtr argb;
    SDL_Surface* s = &whole;
    if (whole.format->format != SDL_PIXELFORMAT_ARGB8888) {
        argb.reset(SDL_ConvertSurfaceFormat(&whole, SDL_PIXELFORMAT_ARGB8888, 0));
        if (!argb) return nullptr;
        s = argb.get();
    }
    int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if (row[x]) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = y;
    }
    if (x1 < 0) x0 = y0 = 0, x1 = y1 = 0;
    offset = {x0, y0};
    SurfacePtr part(SDL_CreateRGBSurfaceWithFormat(0, x1 - x0 + 1, y1 - y0 + 1, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!part) return nullptr;
    for (int y = 0; y < part->h; ++y)
        std::memcpy(static_cast<uint8_t*>(part->pixels) + y * part->pitch,
                    static_cast<const uint8_t*>(s->pixels) + (y0 + y) * s->pitch + x0 * 4, size_t(part->w) * 4);
    return part;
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
    for (auto& [k, s] : surfaces_) SDL_FreeSurface(s.raster.part);
    textures_.clear();
    shared_.clear();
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

SurfacePtr SpriteCache::rasterOnce(const std::string& path, int w, int h) {
    SDL_Point prebuilt;
    return raster(path, std::max(1, w), std::max(1, h), prebuilt);
}

SpriteCache::LayerRaster SpriteCache::layerRaster(const std::string& path, int w, int h) {
    w = std::max(1, w);
    h = std::max(1, h);
    auto key = std::make_tuple(path, w, h);
    if (auto it = surfaces_.find(key); it != surfaces_.end()) {
        it->second.lastUse = ++uses_;
        return it->second.raster;
    }
    SDL_Point prebuilt{0, 0};
    LayerRaster r;
    if (SurfacePtr whole = raster(path, w, h, prebuilt)) {
        r.size = {whole->w, whole->h};
        r.part = partNotClear(*whole, r.offset).release();
    }
    size_t bytes = r.part ? size_t(r.part->h) * size_t(r.part->pitch) : 0;
    surfaces_[key] = {r, ++uses_, bytes, prebuilt};
    surfaceBytes_ += bytes;
    if (surfaceBytes_ > surfaceBudget()) evictSurfaces(key);
    return r;
}

SurfacePtr SpriteCache::raster(const std::string& path, int w, int h, SDL_Point& prebuiltSize) {
    SurfacePtr out;
    SDL_Point asked{w, h};
    if (pixels_)
        if (auto size = pixels_->sizeFor(path, w, h))
            if ((out = pixels_->take(path, size->x, size->y, {w, h}))) asked = *size;
    const bool prebuilt = out != nullptr;
    prebuiltSize = prebuilt ? asked : SDL_Point{0, 0};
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
        if (c.raster.part && k != keep) byAge.emplace_back(c.lastUse, k);
    std::sort(byAge.begin(), byAge.end());
    for (auto& [use, k] : byAge) {
        if (surfaceBytes_ <= surfaceBudget() / 4 * 3) break;
        auto it = surfaces_.find(k);
        surfaceBytes_ -= it->second.bytes;
        SDL_FreeSurface(it->second.raster.part);
        surfaces_.erase(it);
    }
}

namespace {
// Sizes are rounded up to steps of about 4.4 % (19 % in a small window, whose GPU scales the picture
// down a little instead), so an object that grows or breathes a little each frame reuses one raster
// (drawn scaled) instead of rasterising its picture again every frame.
int sizeStep(int v, double stepsPerOctave) {
    if (v <= 32) return v;
    double e = std::ceil(std::log2(double(v)) * stepsPerOctave - 1e-9) / stepsPerOctave;
    return int(std::lround(std::pow(2.0, e)));
}
}  // namespace

SDL_Point SpriteCache::drawnRasterSize(const std::string& path, int w, int h) {
    w = std::max(1, w);
    h = std::max(1, h);
    // A picture keeps a raster of exactly the size it is first drawn at, which a software frame copies
    // without scaling; one drawn at other sizes too (growing, breathing) gets stepped sizes for those.
    const SDL_Point first = firstSizes_.try_emplace(path, SDL_Point{w, h}).first->second;
    if (first.x == w && first.y == h) return {w, h};
    const double stepsPerOctave = scale_ < 1 ? 4 : 16;
    if (w >= h) {
        int sw = sizeStep(w, stepsPerOctave);
        return {sw, std::max(1, int(std::lround(double(h) * sw / w)))};
    }
    int sh = sizeStep(h, stepsPerOctave);
    return {std::max(1, int(std::lround(double(w) * sh / h))), sh};
}

SDL_Texture* SpriteCache::texture(const std::string& path, int width, int height) {
    if (!renderer_) return nullptr;
    const auto [w, h] = drawnRasterSize(path, width, height);
    const SDL_Point first = firstSizes_.at(path);
    const bool stepped = first.x != std::max(1, width) || first.y != std::max(1, height);
    auto key = std::make_tuple(path, w, h);
    if (auto it = textures_.find(key); it != textures_.end()) {
        it->second.lastUse = ++uses_;
        return it->second.texture.get();
    }
    // In a small window a picture growing or shrinking on its way to a size it has been shown at draws
    // from that texture, scaled down, instead of making one for each step each time it moves.
    if (scale_ < 1 && stepped)
        if (SDL_Texture* larger = nearLargerTexture(path, w, h)) return larger;
    std::shared_ptr<SDL_Texture> t;
    SDL_Point prebuilt{0, 0};
    if (SurfacePtr s = raster(path, w, h, prebuilt)) t = upload(path, prebuilt, *s);
    SDL_Texture* drawn = t.get();
    textures_[key] = {std::move(t), ++uses_, prebuilt};
    if (textureBytes_ > textureBudget()) evictTextures(key);
    return drawn;
}

SDL_Texture* SpriteCache::nearLargerTexture(const std::string& path, int w, int h) {
    CachedTexture* best = nullptr;
    int bestW = 0;
    const double aspect = double(w) / h;
    for (auto it = textures_.lower_bound({path, 0, 0}); it != textures_.end() && std::get<0>(it->first) == path; ++it) {
        const auto [p, tw, th] = it->first;
        const bool covers = tw >= w && th >= h * 0.97 && tw <= w * 2.2 + 1 && th <= h * 2.2 + 1;
        const bool sameShape = std::abs(double(tw) / th - aspect) <= aspect * 0.03;
        if (it->second.texture && covers && sameShape && (!best || tw < bestW)) best = &it->second, bestW = tw;
    }
    if (!best) return nullptr;
    best->lastUse = ++uses_;
    return best->texture.get();
}

std::shared_ptr<SDL_Texture> SpriteCache::upload(const std::string& path, SDL_Point prebuilt, SDL_Surface& raster) {
    const SharedKey key{path, prebuilt.x, prebuilt.y, raster.w, raster.h};
    if (prebuilt.x > 0)
        if (auto found = shared_.find(key); found != shared_.end())
            if (auto t = found->second.lock()) return t;
    SDL_Texture* made = SDL_CreateTextureFromSurface(renderer_, &raster);
    if (!made) return nullptr;
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    if (fullyOpaque(raster)) markOpaque(made);
    const size_t bytes = size_t(raster.w) * size_t(raster.h) * 4;
    textureBytes_ += bytes;
    std::shared_ptr<SDL_Texture> t(made, [this, bytes](SDL_Texture* gone) {
        SDL_DestroyTexture(gone);
        textureBytes_ -= bytes;
    });
    if (prebuilt.x > 0) shared_[key] = t;
    return t;
}

std::set<std::tuple<std::string, int, int>> SpriteCache::prebuiltInUse() const {
    std::set<std::tuple<std::string, int, int>> used;
    auto add = [&](const std::tuple<std::string, int, int>& key, SDL_Point prebuilt, bool live) {
        if (live && prebuilt.x > 0) used.emplace(std::get<0>(key), prebuilt.x, prebuilt.y);
    };
    for (const auto& [key, t] : textures_) add(key, t.prebuilt, t.texture != nullptr);
    for (const auto& [key, s] : surfaces_) add(key, s.prebuilt, s.raster.part != nullptr);
    return used;
}

void SpriteCache::beginFrame() { frameStart_ = uses_; }

void SpriteCache::setOutputScale(float scale) {
    if (!(scale > 0) || std::abs(scale - scale_) < 1e-4f) return;
    scale_ = scale;
    clear();
    // A picture's first size, drawn unstepped, is the size at the new scale.
    firstSizes_.clear();
}

void SpriteCache::reportMissing(const std::string& path) {
    if (!path.empty() && missing_.insert(path).second) logWarn("no picture \"" + path + "\"");
}

void SpriteCache::evictTextures(const std::tuple<std::string, int, int>& keep) {
    std::vector<std::pair<uint64_t, std::tuple<std::string, int, int>>> byAge;
    for (auto& [k, c] : textures_)
        if (c.texture && k != keep && c.lastUse <= frameStart_) byAge.emplace_back(c.lastUse, k);
    std::sort(byAge.begin(), byAge.end());
    for (auto& [use, k] : byAge) {
        if (textureBytes_ <= textureBudget() / 4 * 3) break;
        textures_.erase(k);  // a texture another size still shares stays
    }
    std::erase_if(shared_, [](const auto& entry) { return entry.second.expired(); });
}

}  // namespace eng
