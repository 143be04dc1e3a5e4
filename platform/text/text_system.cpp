/*
 * Turns text into cached images. Rendering, preparing and measuring all go through entry(), which
 * looks up a key of text, style and decoration and does no more work than the request needs: an
 * entry may hold a bare size, a surface waiting for a renderer, or an uploaded texture. Fonts come
 * from a small pool per file, resized in turn. The counter uses_ stamps both fonts and images, so
 * the least recently used can be found. The caches have no lock, so a helper thread works on its
 * own twin, which adopt() then empties into this system.
 */
#include "platform/text/text_system.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/core/log.h"
#include "platform/render/scaled_budget.h"
#include "platform/text/mixed_text.h"
#include "platform/text/text_extent.h"
#include "platform/resources/resources.h"

namespace eng {

namespace {
// Decodes one UTF-8 sequence at i and moves past it; malformed bytes read as U+FFFD.
char32_t nextCodePoint(std::string_view s, size_t& i) {
    unsigned char c = static_cast<unsigned char>(s[i++]);
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (extra < 0) return 0xFFFD;
    char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        // The offending byte is left unread to start the next sequence: E0 41 gives U+FFFD and
        // then 'A'.
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return cp;
}

const char* scriptTag(Script s) {
    switch (s) {
        case Script::Devanagari: return "Deva";
        case Script::Cyrillic: return "Cyrl";
        default: return "Latn";
    }
}

int wrappedAlign(LineAlign a) {
    switch (a) {
        case LineAlign::Centre: return TTF_WRAPPED_ALIGN_CENTER;
        case LineAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
        default: return TTF_WRAPPED_ALIGN_LEFT;
    }
}

// A measure lays the text out without rendering it: fitting a text tries sizes that are never drawn.
std::optional<SDL_Point> extentUnrendered(TTF_Font* f, const std::string& text, const TextStyle& style) {
    // wrappedTextExtent reads outline and alignment from the font, so they must match what entry()
    // sets for rendering. The outline goes back to zero because mixed runs are measured with the
    // same pooled fonts.
    TTF_SetFontOutline(f, std::max(0, style.outline));
    TTF_SetFontWrappedAlign(f, wrappedAlign(style.align));
    const auto size = wrappedTextExtent(f, text, std::max(0, style.wrapWidth));
    TTF_SetFontOutline(f, 0);
    return size;
}
}  // namespace

Script scriptOf(std::string_view utf8) {
    bool cyrillic = false;
    for (size_t i = 0; i < utf8.size();) {
        char32_t cp = nextCodePoint(utf8, i);
        // Devanagari outranks the others and can return at once; Cyrillic has to wait for the end,
        // as a Devanagari character may still follow.
        if (cp >= 0x0900 && cp <= 0x097F) return Script::Devanagari;
        if (cp >= 0x0400 && cp <= 0x04FF) cyrillic = true;
    }
    return cyrillic ? Script::Cyrillic : Script::Latin;
}

std::string fontFileFor(Script script, bool bold) {
    std::string family = script == Script::Devanagari ? "NotoSansDevanagari" : "NotoSans";
    return family + (bold ? "-Bold.ttf" : "-Regular.ttf");
}

TextSystem::TextSystem(SDL_Renderer* renderer, const Resources& resources)
    : TextSystem(renderer, resources, std::make_shared<FontFiles>(resources)) {}

TextSystem::TextSystem(SDL_Renderer* renderer, const Resources& resources, std::shared_ptr<FontFiles> files)
    : renderer_(renderer), resources_(resources), files_(std::move(files)) {
    // SDL_ttf counts its initialisations, so every system pairs its own init with a quit.
    ready_ = TTF_Init() == 0;
    if (!ready_) logWarn(std::string("no text: ") + TTF_GetError());
}

TextSystem::~TextSystem() {
    images_.clear();
    // Closed by hand because members are destroyed after this body, when TTF_Quit may already have
    // shut the library down.
    fonts_.clear();
    if (ready_) TTF_Quit();
}

std::unique_ptr<TextSystem> TextSystem::twin() const {
    return std::unique_ptr<TextSystem>(new TextSystem(nullptr, resources_, files_));
}

void TextSystem::adopt(TextSystem& twin) {
    for (auto& [key, e] : twin.images_) {
        // A texture belongs to the twin's own renderer, so it is not taken, and an entry already
        // held here wins. The rest are stamped afresh, since the twin's use counts come from a
        // separate counter.
        if (e.texture || images_.count(key)) continue;
        Entry& mine = images_[key];
        mine = std::move(e);
        mine.lastUse = ++uses_;
    }
    twin.images_.clear();
}

TextSystem::Key TextSystem::keyOf(const std::string& text, const TextStyle& style, const TextDecoration& deco) {
    // Plain text carries the default decoration, so prepare() without one and render() meet at the
    // same entry.
    return {text, style.bold, style.pixelSize, style.wrapWidth, int(style.align), style.outline, deco};
}

bool TextSystem::holds(const std::string& text, const TextStyle& style, const TextDecoration& deco) const {
    return images_.count(keyOf(text, style, deco)) > 0;
}

// A fitted text tries several sizes and a panel scaling in draws through many: a font opened for each
// kept its own copy of the shaping tables. Resizing the least recently used of a few keeps them once.
TTF_Font* TextSystem::font(const std::string& file, int pixelSize) {
    if (!ready_) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, 1000);
    FileFonts& fonts = fonts_[file];
    if (fonts.missing) return nullptr;
    auto& sized = fonts.sized;
    auto it = std::find_if(sized.begin(), sized.end(), [&](const SizedFont& s) { return s.pixelSize == pixelSize; });
    if (it == sized.end() && sized.size() < kFontsPerFile) {
        TTF_Font* f = files_->open(file, pixelSize);
        if (!f) {
            logWarn("font not found: " + file);
            // The file is given up for good only if no size of it ever opened; that also keeps the
            // warning from repeating.
            fonts.missing = sized.empty();
            return nullptr;
        }
        sized.push_back({std::unique_ptr<TTF_Font, FontCloser>(f, FontCloser{files_.get()}), pixelSize});
        it = sized.end() - 1;
    }
    if (it == sized.end()) {
        // With 20, 24, 28 and 32 open, a request for 36 resizes whichever was used longest ago. A
        // pointer handed out earlier can therefore change size, so finish with it before asking
        // for another size.
        it = std::min_element(sized.begin(), sized.end(),
                              [](const SizedFont& a, const SizedFont& b) { return a.lastUse < b.lastUse; });
        // Size 0 marks a failed resize: requests are clamped to at least 1, so none can match this
        // slot by mistake.
        it->pixelSize = TTF_SetFontSize(it->font.get(), pixelSize) == 0 ? pixelSize : 0;
        if (it->pixelSize == 0) return nullptr;
    }
    it->lastUse = ++uses_;
    return it->font.get();
}

size_t TextSystem::openFontCount() const {
    size_t n = 0;
    for (const auto& [file, fonts] : fonts_) n += fonts.sized.size();
    return n;
}

TTF_Font* TextSystem::fontFor(std::string_view text, bool bold, int pixelSize) {
    Script script = scriptOf(text);
    TTF_Font* f = font(fontFileFor(script, bold), pixelSize);
    if (!f) return nullptr;
    // Set on every call, because Latin and Cyrillic share a font file and the last user may have
    // left the other script on it.
    TTF_SetFontScriptName(f, scriptTag(script));
    TTF_SetFontDirection(f, TTF_DIRECTION_LTR);
    return f;
}

void TextSystem::setOutputScale(float scale) {
    // A smaller budget takes effect when the next new entry calls evictOld().
    bytesBudget_ = scaledBudget(kCachedBytesBudget, scale);
}

void TextSystem::evictOld() {
    if (images_.size() <= kMaxCached && bytes_ <= bytesBudget_) return;
    std::vector<std::pair<uint64_t, Key>> byAge;
    byAge.reserve(images_.size());
    for (auto& [k, e] : images_) byAge.emplace_back(e.lastUse, k);
    std::sort(byAge.begin(), byAge.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Keep the most recently used three quarters of either limit.
    for (const auto& [use, key] : byAge) {
        // Both limits must be met to stop: 288 of 384 images and, at the full budget, 4.5 of 6
        // MiB. The slack spares a sort at each new text. Surfaces awaiting upload are not in
        // bytes_.
        if (images_.size() <= kMaxCached / 4 * 3 && bytes_ <= bytesBudget_ / 4 * 3) break;
        auto it = images_.find(key);
        bytes_ -= it->second.bytes;
        images_.erase(it);
    }
}

TextSystem::Entry& TextSystem::entry(const std::string& text, const TextStyle& style, bool needTexture,
                                     const TextDecoration& deco) {
    const Key key = keyOf(text, style, deco);
    auto it = images_.find(key);
    if (it != images_.end() && needTexture && renderer_ && it->second.prepared) upload(it->second);
    // A measured entry has a size but no pixels, so a later render() fails this test and goes on
    // to fill the same entry. The reference returned stays valid until the entry is evicted.
    if (it != images_.end() && (it->second.texture || !needTexture || (!renderer_ && it->second.prepared))) {
        it->second.lastUse = ++uses_;
        return it->second;
    }
    if (it == images_.end()) {
        // Evicting comes before inserting; a new entry still has use stamp 0 and would be the
        // first to go.
        evictOld();
        it = images_.emplace(key, Entry{}).first;
    }
    Entry& e = it->second;
    e.lastUse = ++uses_;
    TTF_Font* f = text.empty() ? nullptr : fontFor(text, style.bold, style.pixelSize);
    if (!f) return e;
    // Mixed text is rendered even for a measure, since the unrendered extent knows a single font.
    const bool mixed = needsMixedRuns(text, f);
    if (!needTexture && !deco.any() && !mixed) {
        if (const auto size = extentUnrendered(f, text, style)) {
            e.w = size->x;
            e.h = size->y;
            return e;
        }
    }
    SDL_Surface* s = nullptr;
    if (mixed) {
        s = renderMixedText(text, style, [&](Script sc) {
            TTF_Font* runFont = font(fontFileFor(sc, style.bold), style.pixelSize);
            if (runFont) TTF_SetFontScriptName(runFont, scriptTag(sc));
            return runFont;
        });
    } else {
        TTF_SetFontOutline(f, std::max(0, style.outline));
        TTF_SetFontWrappedAlign(f, wrappedAlign(style.align));
        s = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{255, 255, 255, 255},
                                           Uint32(std::max(0, style.wrapWidth)));
        TTF_SetFontOutline(f, 0);
    }
    if (s && deco.any()) {
        // Takes over the plain surface, which is freed once the decorated one has been composed
        // from it.
        SurfacePtr glyphs(s);
        s = composeDecorated(*glyphs, deco, e.fillAt).release();
    }
    if (!s) return e;
    e.w = s->w;
    e.h = s->h;
    e.prepared.reset(s);
    // A measure that had to render keeps the size and drops the pixels. Without a renderer the
    // surface stays in prepared for a later upload.
    if (!needTexture) e.prepared.reset();
    else if (renderer_) upload(e);
    return e;
}

void TextSystem::upload(Entry& e) {
    e.texture.reset(SDL_CreateTextureFromSurface(renderer_, e.prepared.get()));
    if (e.texture) SDL_SetTextureBlendMode(e.texture.get(), SDL_BLENDMODE_BLEND);
    // The old size comes off first, so a repeated upload is not counted twice. At 4 bytes a pixel,
    // 256 by 64 adds 65536.
    bytes_ -= e.bytes;
    e.bytes = e.texture ? size_t(e.prepared->w) * size_t(e.prepared->h) * 4 : 0;
    bytes_ += e.bytes;
    e.prepared.reset();
}

void TextSystem::prepare(const std::string& text, const TextStyle& style, const TextDecoration& deco) {
    entry(text, style, true, deco);
}

TextImage TextSystem::render(const std::string& text, const TextStyle& style) {
    Entry& e = entry(text, style, true);
    // The texture still belongs to the cache: a later request for a new text may evict and destroy
    // it, so draw it before then.
    return {e.texture.get(), e.w, e.h};
}

TextImage TextSystem::renderDecorated(const std::string& text, const TextStyle& style, const TextDecoration& deco) {
    Entry& e = entry(text, style, true, deco);
    return {e.texture.get(), e.w, e.h, e.fillAt};
}

SDL_Point TextSystem::measure(const std::string& text, const TextStyle& style) {
    // Uses the same entry as render(), so measuring a text already drawn is just a lookup.
    Entry& e = entry(text, style, false);
    return {e.w, e.h};
}

}  // namespace eng
