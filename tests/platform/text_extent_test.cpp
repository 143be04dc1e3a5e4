// The size found without rendering is the size the wrapped renderer makes, for every text of the game in
// every language and for the texts that stress its line breaking, across sizes, wraps and alignments.
#include <gtest/gtest.h>

#include <SDL_ttf.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/text/text_extent.h"
#include "platform/text/text_system.h"

namespace {

namespace fs = std::filesystem;

// Measures a text with eng::wrappedTextExtent, renders it through SDL_ttf with the same font and
// settings, and compares the two sizes. The texts come from the game's language files and from a
// list of awkward line breaks; malformed UTF-8 must give no size at all. Fonts starts SDL_ttf for
// a test and owns the fonts it opens, and expectSameSize closes them after a comparison, so
// outline and alignment set on one do not carry over to the next.
struct Fonts {
    Fonts() { ready = TTF_Init() == 0; }
    ~Fonts() {
        // Members are destroyed after the destructor's body, so without this the fonts would be
        // closed after TTF_Quit.
        open.clear();
        if (ready) TTF_Quit();
    }
    // The pointer belongs to open and is valid until open is cleared. A font that cannot be opened
    // comes back null.
    TTF_Font* font(const std::string& file, int px) {
        const fs::path path = fs::path(PIROUELLE_TEST_ASSETS) / "fonts" / file;
        open.emplace_back(TTF_OpenFont(path.string().c_str(), px), TTF_CloseFont);
        return open.back().get();
    }
    bool ready = false;
    std::vector<std::unique_ptr<TTF_Font, void (*)(TTF_Font*)>> open;
};

// Walks the JSON tree depth first and collects the string values; object keys are not taken. A
// number, bool or null gives the loop an empty array, which ends the recursion there.
void stringsOf(const nlohmann::json& j, std::vector<std::string>& out) {
    if (j.is_string()) out.push_back(j.get<std::string>());
    for (const auto& item : j.is_structured() ? j : nlohmann::json::array()) stringsOf(item, out);
}

std::vector<std::string> gameTexts() {
    std::vector<std::string> texts;
    const fs::path folder = fs::path(PIROUELLE_TEST_ASSETS) / "Resources" / "Language";
    // Parsing runs without exceptions: a broken file becomes a discarded value, neither string nor
    // structured, and adds no texts.
    for (const auto& f : fs::recursive_directory_iterator(folder))
        if (f.path().extension() == ".json") stringsOf(nlohmann::json::parse(std::ifstream(f.path()), nullptr, false), texts);
    return texts;
}

// A wrap of 0 sets no width limit, so lines break at newlines alone.
struct Layout {
    int px, wrap, outline;
    bool bold;
    int align;
};

// Renders and measures one text one way; a failure names both sizes.
void expectSameSize(Fonts& fonts, const std::string& text, const Layout& l) {
    TTF_Font* f = fonts.font(eng::fontFileFor(eng::scriptOf(text), l.bold), l.px);
    ASSERT_NE(f, nullptr);
    // Outline and alignment are state of the font itself, so they are set before both the
    // measuring and the rendering.
    TTF_SetFontOutline(f, l.outline);
    TTF_SetFontWrappedAlign(f, l.align);
    const auto found = eng::wrappedTextExtent(f, text, l.wrap);
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), {255, 255, 255, 255}, Uint32(l.wrap));
    // A render that yields no surface counts as 0 x 0, and the measured size must then be 0 x 0 as
    // well.
    const SDL_Point rendered = s ? SDL_Point{s->w, s->h} : SDL_Point{0, 0};
    SDL_FreeSurface(s);
    ASSERT_TRUE(found.has_value()) << '"' << text << '"';
    EXPECT_TRUE(found->x == rendered.x && found->y == rendered.y)
        << '"' << text << "\" at " << l.px << " px, wrap " << l.wrap << ", outline " << l.outline << ", align "
        << l.align << (l.bold ? ", bold" : "") << ": found " << found->x << "x" << found->y << ", rendered "
        << rendered.x << "x" << rendered.y;
    fonts.open.clear();
}

const Layout kLayouts[] = {
    {40, 0, 0, false, TTF_WRAPPED_ALIGN_LEFT},     {33, 190, 0, true, TTF_WRAPPED_ALIGN_CENTER},
    {47, 473, 0, false, TTF_WRAPPED_ALIGN_CENTER}, {60, 218, 0, true, TTF_WRAPPED_ALIGN_LEFT},
    {25, 340, 2, false, TTF_WRAPPED_ALIGN_RIGHT},  {150, 860, 3, true, TTF_WRAPPED_ALIGN_CENTER},
    {18, 96, 0, false, TTF_WRAPPED_ALIGN_LEFT},    {52, 0, 2, true, TTF_WRAPPED_ALIGN_CENTER},
};

TEST(TextExtent, EveryGameTextMeasuresAsItRenders) {
    Fonts fonts;
    ASSERT_TRUE(fonts.ready);
    const auto texts = gameTexts();
    // Guards against passing on an empty or unreadable folder, where the loop below would compare
    // nothing.
    ASSERT_GT(texts.size(), 300u);
    // Each text three ways, the ways turning over from text to text, so all are met in every language.
    size_t n = 0;
    for (const std::string& text : texts)
        for (int k = 0; k < 3; ++k, ++n) expectSameSize(fonts, text, kLayouts[(n * 3 + k) % std::size(kLayouts)]);
}

TEST(TextExtent, LineBreakingEdgesMeasureAsTheyRender) {
    Fonts fonts;
    ASSERT_TRUE(fonts.ready);
    const std::string cases[] = {
        "", " ", "a", "\n", "a\n", "\na", "a\n\nb", "a\r\nb", "a\rb", "\n\n\n",
        "word", "   leading and trailing spaces   ", "two  spaces   between\twords\tand tabs",
        "Averyveryverylongwordwithnospacesthatcannotbreakanywhereatall",
        "short words then Averyveryverylongwordwithnospacesthatcannotbreak then more",
        "line one\nline two is a good deal longer than the first\nthree",
        "\xEF\xBB\xBF" "byte order mark first", "end with a space ", "end with a newline\n",
        "Нажми на кнопку, чтобы начать игру заново", "खेल शुरू करने के लिए बटन दबाएँ और जीतें",
        "हिन्दी और English एक साथ", "१२३ 4567 ८९०", "99999", "5000 / 5000", "00:59",
    };
    // Both lists are crossed in full, since a break may go wrong at one width alone: the long
    // words without spaces meet limits from 96 to 860 pixels and no limit at all.
    for (const std::string& text : cases)
        for (const Layout& l : kLayouts) expectSameSize(fonts, text, l);
}

TEST(TextExtent, MalformedTextIsLeftToTheRenderer) {
    Fonts fonts;
    ASSERT_TRUE(fonts.ready);
    TTF_Font* f = fonts.font("NotoSans-Regular.ttf", 30);
    // In turn: a lead byte followed by a space instead of its continuation, a three-byte sequence
    // cut after two bytes, an overlong form of '/', and an encoded surrogate. UTF-8 allows none of
    // them.
    for (const char* text : {"bad \xC3 byte", "\xE0\xA4", "over\xC0\xAFlong", "\xED\xA0\x80surrogate"})
        EXPECT_FALSE(eng::wrappedTextExtent(f, text, 200).has_value()) << text;
}

}  // namespace
