/*
 * Finds, rasterises and keeps pictures at the sizes they are drawn: as textures for piece(), as
 * surfaces for layerRaster(). Both get their pixels from raster(), which asks the PixelCache
 * before it turns to the picture's own file. Each store counts its bytes against a budget and,
 * once over it, drops the entries unused for longest. A picture that could not be made is kept as
 * an empty entry, so it is not tried again on each draw. Surfaces can be made before there is a
 * renderer; textures need attach() first.
 */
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
#include "platform/render/clear_margin.h"
#include "platform/render/opaque_copy.h"
#include "platform/render/pixel_cache.h"
#include "platform/resources/resources.h"

namespace eng {

namespace {
// Gives an ARGB8888 surface the caller must free, or null. An SVG is loaded for the wanted size;
// other pictures are decoded at their own size and stretched to w x h if that differs.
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
            // Without this the stretch would blend the picture over the new, empty surface and
            // darken its translucent pixels; it has to copy colour and alpha as they are.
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

// The part of a picture that is not clear black (1 x 1 for a picture of none), copied out as ARGB8888:
// what composing reads, since clear pixels leave a picture as it was.
SurfacePtr partNotClear(SDL_Surface& whole, SDL_Point& offset) {
    // Holds the converted copy, if one is needed, for as long as `s` points into it.
    SurfacePtr argb;
    SDL_Surface* s = &whole;
    if (whole.format->format != SDL_PIXELFORMAT_ARGB8888) {
        argb.reset(SDL_ConvertSurfaceFormat(&whole, SDL_PIXELFORMAT_ARGB8888, 0));
        if (!argb) return nullptr;
        s = argb.get();
    }
    const SDL_Rect b = notClearBounds(*s);
    offset = {b.x, b.y};
    SurfacePtr part(SDL_CreateRGBSurfaceWithFormat(0, b.w, b.h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!part) return nullptr;
    // Copied row by row because the two surfaces have different pitches; `offset` tells where the
    // part sits in the whole.
    for (int y = 0; y < part->h; ++y)
        std::memcpy(static_cast<uint8_t*>(part->pixels) + y * part->pitch,
                    static_cast<const uint8_t*>(s->pixels) + (b.y + y) * s->pitch + b.x * 4, size_t(part->w) * 4);
    return part;
}

// What of a raster goes into its texture: all of it, unless a clear margin a quarter of it or more goes.
SDL_Rect texturedPart(const SDL_Surface& raster) {
    const SDL_Rect whole{0, 0, raster.w, raster.h};
    if (raster.format->format != SDL_PIXELFORMAT_ARGB8888) return whole;
    // One pixel more on each side, where the raster has it, keeps a clear edge for the texture
    // filter to fade into when the piece is drawn scaled.
    const SDL_Rect b = grownWithin(notClearBounds(raster), 1, raster.w, raster.h);
    // Compares areas without fractions: of a 100 x 100 raster, an 80 x 90 part is cut out (28800
    // <= 30000), while for 80 x 95 (30400) the whole is kept.
    return size_t(b.w) * size_t(b.h) * 4 <= size_t(raster.w) * size_t(raster.h) * 3 ? b : whole;
}

// Reads the size from the first 2048 bytes without parsing the file. The last two viewBox numbers
// win, cut to whole numbers: "0 0 120.5 80" gives 120 x 80. Failing that, a width directly
// followed by a height is used, else 0 x 0.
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
    // The textures' deleters write to textureBytes_, so they must run while the cache is still
    // whole, and before the renderer is destroyed.
    clear();
    if (solid_) SDL_DestroyTexture(solid_);
}

void SpriteCache::attach(SDL_Renderer* renderer) {
    // The first renderer given stays for good; null is ignored, so the constructor may pass one
    // that does not exist yet.
    if (!renderer || renderer_) return;
    renderer_ = renderer;
    SDL_RendererInfo info{};
    // On a software renderer the cache stops here: rasters are uploaded uncut and solid() has no
    // texture to offer.
    if (SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE)) return;
    cut_ = true;
    solid_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
    if (!solid_) return;
    const Uint32 white = 0xFFFFFFFF;
    SDL_UpdateTexture(solid_, nullptr, &white, 4);
    SDL_SetTextureBlendMode(solid_, SDL_BLENDMODE_BLEND);
}

void SpriteCache::clear() {
    // The map holds bare surface pointers, so they are freed by hand before the entries go. Pieces
    // and layer rasters handed out earlier are invalid from here on.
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
    // A missing picture is remembered too, as 0 x 0. Pictures other than SVG are decoded in full
    // just to learn their size, so the answer is worth keeping.
    natural_[path] = size;
    return size;
}

// The raster goes to the caller and is not stored, so asking again makes it again.
SurfacePtr SpriteCache::rasterOnce(const std::string& path, int w, int h) {
    SDL_Point prebuilt;
    return raster(path, std::max(1, w), std::max(1, h), prebuilt);
}

// The surface returned stays the cache's own: the caller must not free it, nor keep it past a
// later call that may evict it. `size` is the whole raster's, `part` just its pixels that are not
// clear, placed at `offset`.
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
    // The new entry is spared, as its pointer is about to be returned.
    if (surfaceBytes_ > surfaceBudget()) evictSurfaces(key);
    return r;
}

SurfacePtr SpriteCache::raster(const std::string& path, int w, int h, SDL_Point& prebuiltSize) {
    SurfacePtr out;
    SDL_Point asked{w, h};
    // A prebuilt raster may be stored at another size than the one asked for, so `asked` follows
    // the stored size once it has really been taken. If taking it fails, the picture is rasterised
    // from its file at w x h.
    if (pixels_)
        if (auto size = pixels_->sizeFor(path, w, h))
            if ((out = pixels_->take(path, size->x, size->y, {w, h}))) asked = *size;
    const bool prebuilt = out != nullptr;
    // 0 x 0 marks a raster that is not prebuilt; upload() and prebuiltInUse() rely on it.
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
        // Goes down to three quarters of the budget, not just below it, so the next new surface
        // does not start another round: a 64 MB budget is emptied to 48 MB. Empty entries hold no
        // bytes and are left alone.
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
    // For 100 at 16 steps an octave: log2 is 6.644, times 16 is 106.3, rounded up to 107, and
    // 2^(107/16) gives 103; at 4 steps it gives 108. The 1e-9 keeps a size already on a step, such
    // as 64, from slipping to the next through rounding error.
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
    // The longer side is stepped and the shorter follows in proportion: 100 x 50 at 16 steps an
    // octave becomes 103 x 52. Stepping both by themselves would bend the picture's shape.
    if (w >= h) {
        int sw = sizeStep(w, stepsPerOctave);
        return {sw, std::max(1, int(std::lround(double(h) * sw / w)))};
    }
    int sh = sizeStep(h, stepsPerOctave);
    return {std::max(1, int(std::lround(double(w) * sh / h))), sh};
}

SDL_FRect SpriteCache::Piece::placed(const SDL_FRect& whole, int flip) const {
    // `within` is the part's place as fractions of the whole, and a flip mirrors that place: a
    // part at 0.1 and 0.6 wide starts at 0.3 when flipped, which is 60 pixels into a drawn width
    // of 200.
    const float fx = (flip & SDL_FLIP_HORIZONTAL) ? 1 - within.x - within.w : within.x;
    const float fy = (flip & SDL_FLIP_VERTICAL) ? 1 - within.y - within.h : within.y;
    return {whole.x + whole.w * fx, whole.y + whole.h * fy, whole.w * within.w, whole.h * within.h};
}

// Looks for a texture of the exact raster size, then in a small window for a near larger one, and
// makes one last. The pointer returned is the cache's; it holds through the current frame, unless
// clear() runs, since eviction spares textures used since beginFrame().
SpriteCache::Piece SpriteCache::piece(const std::string& path, int width, int height) {
    if (!renderer_) return {};
    const auto [w, h] = drawnRasterSize(path, width, height);
    // drawnRasterSize() has just entered the path, so at() finds it.
    const SDL_Point first = firstSizes_.at(path);
    const bool stepped = first.x != std::max(1, width) || first.y != std::max(1, height);
    auto key = std::make_tuple(path, w, h);
    if (auto it = textures_.find(key); it != textures_.end()) {
        it->second.lastUse = ++uses_;
        return {it->second.piece.texture.get(), it->second.piece.within};
    }
    // In a small window a picture growing or shrinking on its way to a size it has been shown at draws
    // from that texture, scaled down, instead of making one for each step each time it moves.
    if (scale_ < 1 && stepped)
        if (const CachedTexture* larger = nearLargerTexture(path, w, h))
            return {larger->piece.texture.get(), larger->piece.within};
    Shared made;
    SDL_Point prebuilt{0, 0};
    if (SurfacePtr s = raster(path, w, h, prebuilt)) made = upload(path, prebuilt, *s);
    // Taken before `made` is moved into the map on the next line, which leaves it empty.
    const Piece drawn{made.texture.get(), made.within};
    textures_[key] = {std::move(made), ++uses_, prebuilt};
    if (textureBytes_ > textureBudget()) evictTextures(key);
    return drawn;
}

const SpriteCache::CachedTexture* SpriteCache::nearLargerTexture(const std::string& path, int w, int h) {
    CachedTexture* best = nullptr;
    int bestW = 0;
    const double aspect = double(w) / h;
    // Keys sort by path first, so a picture's sizes lie side by side and the walk ends at the next
    // path.
    for (auto it = textures_.lower_bound({path, 0, 0}); it != textures_.end() && std::get<0>(it->first) == path; ++it) {
        const auto [p, tw, th] = it->first;
        // For 200 x 100 this takes widths of 200 to 441 and heights of 97 to 221; the slack in
        // height and shape allows for sizes rounded to whole pixels. The narrowest match wins.
        const bool covers = tw >= w && th >= h * 0.97 && tw <= w * 2.2 + 1 && th <= h * 2.2 + 1;
        const bool sameShape = std::abs(double(tw) / th - aspect) <= aspect * 0.03;
        if (it->second.piece.texture && covers && sameShape && (!best || tw < bestW)) best = &it->second, bestW = tw;
    }
    if (!best) return nullptr;
    // Counts as a use, or the texture being drawn could be evicted in this very frame.
    best->lastUse = ++uses_;
    return best;
}

SpriteCache::Shared SpriteCache::upload(const std::string& path, SDL_Point prebuilt, SDL_Surface& raster) {
    // The raster's own size is part of the key because one prebuilt picture can arrive here
    // reduced to different sizes.
    const SharedKey key{path, prebuilt.x, prebuilt.y, raster.w, raster.h};
    if (prebuilt.x > 0)
        if (auto found = shared_.find(key); found != shared_.end())
            if (auto t = found->second.texture.lock()) return {t, found->second.within};
    const SDL_Rect part = cut_ ? texturedPart(raster) : SDL_Rect{0, 0, raster.w, raster.h};
    // The part is a view of the raster's pixels: nothing is copied on the way to the texture.
    SurfacePtr view;
    // texturedPart() gives less than the whole for ARGB8888 alone, so 4 bytes a pixel and this
    // format fit the view. It borrows the raster's pixels, which must live until the texture has
    // been made from them.
    if (part.w != raster.w || part.h != raster.h)
        view.reset(SDL_CreateRGBSurfaceWithFormatFrom(
            static_cast<uint8_t*>(raster.pixels) + size_t(part.y) * size_t(raster.pitch) + size_t(part.x) * 4, part.w,
            part.h, 32, raster.pitch, SDL_PIXELFORMAT_ARGB8888));
    SDL_Surface& shown = view ? *view : raster;
    SDL_Texture* made = SDL_CreateTextureFromSurface(renderer_, &shown);
    if (!made) return {};
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    if (fullyOpaque(shown)) markOpaque(made);
    const size_t bytes = size_t(part.w) * size_t(part.h) * 4;
    textureBytes_ += bytes;
    // The bytes are given back when the last entry sharing the texture lets go, so a shared
    // texture is counted once. The deleter uses `this`: no copy of the pointer may outlive the
    // cache.
    std::shared_ptr<SDL_Texture> t(made, [this, bytes](SDL_Texture* gone) {
        SDL_DestroyTexture(gone);
        textureBytes_ -= bytes;
    });
    const SDL_FRect within{float(part.x) / float(raster.w), float(part.y) / float(raster.h),
                           float(part.w) / float(raster.w), float(part.h) / float(raster.h)};
    // Kept as a weak reference, so this table never holds a texture alive by itself.
    if (prebuilt.x > 0) shared_[key] = {t, within};
    return {t, within};
}

std::set<std::tuple<std::string, int, int>> SpriteCache::prebuiltInUse() const {
    std::set<std::tuple<std::string, int, int>> used;
    auto add = [&](const std::tuple<std::string, int, int>& key, SDL_Point prebuilt, bool live) {
        // Names the stored size a raster came from, not the size it is drawn at, and leaves out
        // empty entries.
        if (live && prebuilt.x > 0) used.emplace(std::get<0>(key), prebuilt.x, prebuilt.y);
    };
    for (const auto& [key, t] : textures_) add(key, t.prebuilt, t.piece.texture != nullptr);
    for (const auto& [key, s] : surfaces_) add(key, s.prebuilt, s.raster.part != nullptr);
    return used;
}

void SpriteCache::beginFrame() { frameStart_ = uses_; }

void SpriteCache::setOutputScale(float scale) {
    // Written as a negation so that NaN is refused along with 0 and negative scales; tiny
    // differences would otherwise empty the cache for nothing.
    if (!(scale > 0) || std::abs(scale - scale_) < 1e-4f) return;
    scale_ = scale;
    clear();
    // A picture's first size, drawn unstepped, is the size at the new scale.
    firstSizes_.clear();
}

void SpriteCache::reportMissing(const std::string& path) {
    // insert() succeeds once for a path, so a picture missing in every frame is logged a single
    // time.
    if (!path.empty() && missing_.insert(path).second) logWarn("no picture \"" + path + "\"");
}

void SpriteCache::evictTextures(const std::tuple<std::string, int, int>& keep) {
    std::vector<std::pair<uint64_t, std::tuple<std::string, int, int>>> byAge;
    for (auto& [k, c] : textures_)
        if (c.piece.texture && k != keep && c.lastUse <= frameStart_) byAge.emplace_back(c.lastUse, k);
    std::sort(byAge.begin(), byAge.end());
    for (auto& [use, k] : byAge) {
        // Erasing an entry whose texture is shared frees no bytes, so the loop reads the count
        // afresh and goes on to the next oldest. If this frame's own textures exceed the budget,
        // the cache stays above it until a later frame.
        if (textureBytes_ <= textureBudget() / 4 * 3) break;
        textures_.erase(k);  // a texture another size still shares stays
    }
    std::erase_if(shared_, [](const auto& entry) { return entry.second.texture.expired(); });
}

}  // namespace eng
