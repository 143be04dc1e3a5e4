#pragma once
// Fonts, shaping and rendered-text textures for one renderer. Text is rendered white and coloured with a
// texture colour mod, so a colour change never renders again. Devanagari text is shaped with the
// Devanagari font and script; anything else uses Noto Sans with the Latin or Cyrillic script.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/render/surface_ptr.h"
#include "platform/text/font_files.h"
#include "platform/text/decorated_text.h"

namespace eng {

class Resources;

enum class Script { Latin, Cyrillic, Devanagari };
// Devanagari when the text holds any code point of U+0900..U+097F, else Cyrillic when it holds any of
// U+0400..U+04FF, else Latin.
Script scriptOf(std::string_view utf8);
// The font file that draws a script: "NotoSans-Regular.ttf", "NotoSansDevanagari-Bold.ttf", ...
std::string fontFileFor(Script script, bool bold);

enum class LineAlign { Left, Centre, Right };

struct TextStyle {
    int pixelSize = 32;  // output pixels per em
    bool bold = false;
    int wrapWidth = 0;   // output pixels; 0 breaks lines only at '\n'
    LineAlign align = LineAlign::Left;
    int outline = 0;     // output pixels; > 0 renders the outline of the glyphs
};

struct TextImage {
    SDL_Texture* texture = nullptr;  // owned by the system; null when nothing could be drawn
    int w = 0, h = 0;                // output pixels
    SDL_Point fillAt{0, 0};          // where the text's own top-left is in a decorated image
};

class TextSystem {
public:
    // renderer may be null until attach(): measuring and prepare() still work.
    TextSystem(SDL_Renderer* renderer, const Resources& resources);
    // A system without a renderer with the same font files, for one helper thread to measure and render
    // ahead; adopt() takes over what it made.
    std::unique_ptr<TextSystem> twin() const;
    void adopt(TextSystem& twin);
    // What the fonts of this system are: systems of the same files lay text out alike.
    const FontFiles* fontFiles() const { return files_.get(); }
    // Whether the text with this style is measured or rendered already.
    bool holds(const std::string& text, const TextStyle& style, const TextDecoration& deco = {}) const;
    void attach(SDL_Renderer* renderer) { renderer_ = renderer; }
    ~TextSystem();
    TextSystem(const TextSystem&) = delete;
    TextSystem& operator=(const TextSystem&) = delete;

    bool ready() const { return ready_; }
    // The white text as a texture, cached by text and style.
    TextImage render(const std::string& text, const TextStyle& style);
    // The text with its shadow and outline composed into one texture, cached like the plain one.
    TextImage renderDecorated(const std::string& text, const TextStyle& style, const TextDecoration& deco);
    // Renders ahead of a renderer: the image waits for the first render() or renderDecorated() asking for
    // it, which then only uploads it.
    void prepare(const std::string& text, const TextStyle& style, const TextDecoration& deco = {});
    // The size render() gives, in output pixels.
    SDL_Point measure(const std::string& text, const TextStyle& style);
    // The font that draws this text, with its script and direction set for shaping; null without fonts.
    TTF_Font* fontFor(std::string_view text, bool bold, int pixelSize);
    size_t cachedCount() const { return images_.size(); }
    size_t openFontCount() const;
    size_t cachedBytes() const { return bytes_; }

    static constexpr size_t kMaxCached = 384;
    // Counters and timers make a new text every second: past either limit the least recently drawn go.
    static constexpr size_t kCachedBytesBudget = size_t(6) << 20;
    // Texts in a small window are as many but smaller: the bytes budget shrinks with the pixels drawn.
    void setOutputScale(float scale);
    size_t cachedBytesBudget() const { return bytesBudget_; }
    // Fonts kept open per file: texts of more sizes than this take turns resizing them.
    static constexpr size_t kFontsPerFile = 4;

private:
    struct FontCloser {
        FontFiles* files;
        void operator()(TTF_Font* f) const { files->close(f); }
    };
    struct TextureDestroyer {
        void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    };
    struct Entry {
        std::unique_ptr<SDL_Texture, TextureDestroyer> texture;
        SurfacePtr prepared;  // rendered before there was a renderer to upload it to
        int w = 0, h = 0;
        SDL_Point fillAt{0, 0};
        uint64_t lastUse = 0;
        size_t bytes = 0;  // of the texture
    };
    using Key = std::tuple<std::string, bool, int, int, int, int, TextDecoration>;
    static Key keyOf(const std::string& text, const TextStyle& style, const TextDecoration& deco);

    TTF_Font* font(const std::string& file, int pixelSize);
    Entry& entry(const std::string& text, const TextStyle& style, bool needTexture, const TextDecoration& deco = {});
    void upload(Entry& e);
    void evictOld();

    TextSystem(SDL_Renderer* renderer, const Resources& resources, std::shared_ptr<FontFiles> files);

    SDL_Renderer* renderer_;
    const Resources& resources_;
    std::shared_ptr<FontFiles> files_;  // outlives the fonts opened from it
    bool ready_ = false;
    uint64_t uses_ = 0;
    size_t bytes_ = 0;
    size_t bytesBudget_ = kCachedBytesBudget;
    // A few fonts of each file, each set to one size at a time (see font()); none when the file is missing.
    struct SizedFont {
        std::unique_ptr<TTF_Font, FontCloser> font;
        int pixelSize = 0;
        uint64_t lastUse = 0;
    };
    struct FileFonts {
        bool missing = false;
        std::vector<SizedFont> sized;
    };
    std::map<std::string, FileFonts> fonts_;
    std::map<Key, Entry> images_;
};

}  // namespace eng
