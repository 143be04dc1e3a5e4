// The interface kit as the scenes will use it: every picture that docs/ui-kit.md lists is built, has the
// listed size, keeps to the SVG subset the rasteriser draws and rasterises to something visible; the fonts
// load and cover the scripts the game shows.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Listed {
    std::string path;
    int width, height;
};

// A file that cannot be opened gives an empty string instead of an error, so callers have to test
// for emptiness: the size test below takes it to mean the picture was not built.
std::string readFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Lines that don't fit the row pattern, such as headings and prose, are skipped. An unreadable
// document gives an empty list, which the names required in DocumentListsEveryFamilyOnce turn into
// failures.
std::vector<Listed> listedPictures() {
    std::vector<Listed> out;
    std::istringstream doc(readFile(std::string(PIROUELLE_SOURCE_DIR) + "/docs/ui-kit.md"));
    // A row that starts with ui/a in backquotes and goes on with 96 x 48 gives the path ui/a,
    // width 96 and height 48. The single spaces around the bars are part of the pattern.
    const std::regex row(R"(^\| `([^`]+)` \| (\d+) x (\d+) \|)");
    std::smatch m;
    for (std::string line; std::getline(doc, line);)
        if (std::regex_search(line, m, row)) out.push_back({m[1], std::stoi(m[2]), std::stoi(m[3])});
    return out;
}

std::string svgFile(const std::string& path) {
    return std::string(PIROUELLE_TEST_ASSETS) + "/Resources/" + path + ".svg";
}

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// RGBA32 puts the bytes in the order red, green, blue, alpha on every platform, so the alpha of
// pixel x is at x * 4 + 3, byte 11 for x = 2. Rows are stepped by the pitch because a surface may
// pad them.
bool anyPixelVisible(SDL_Surface* s) {
    Surface rgba(SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    const auto* px = static_cast<const Uint8*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y)
        for (int x = 0; x < rgba->w; ++x)
            if (px[y * rgba->pitch + x * 4 + 3] > 0) return true;
    return false;
}

TEST(UiKit, DocumentListsEveryFamilyOnce) {
    const auto listed = listedPictures();
    std::set<std::string> seen;
    for (const auto& p : listed) EXPECT_TRUE(seen.insert(p.path).second) << p.path << " is listed twice";
    for (const char* needed : {"ui/button/wide_pink", "ui/button/icon/music", "ui/icon/cross_off", "ui/hud/level_5",
                               "ui/currency/coin", "ui/bar/exp_fill", "ui/ring/continue_fill", "ui/tile/lock",
                               "ui/mark/new", "ui/tutorial/finger", "scene/start/background",
                               "scene/hub/background"})
        EXPECT_TRUE(seen.count(needed)) << needed << " is missing from docs/ui-kit.md";
}

TEST(UiKit, EveryListedPictureIsBuiltAtItsSizeAndDrawable) {
    ASSERT_EQ(SDL_Init(0), 0);
    // The size has to stand in single quotes, width before height. The values are compared as
    // numbers, so 96.0 agrees with a listed 96 and 96.5 does not.
    const std::regex header(R"(<svg[^>]* width='(\d+(?:\.\d+)?)' height='(\d+(?:\.\d+)?)')");
    const std::regex unsupported(R"(<(text|filter|mask|clipPath|pattern|use|style|image)\b)");
    for (const auto& p : listedPictures()) {
        SCOPED_TRACE(p.path);
        const std::string text = readFile(svgFile(p.path));
        ASSERT_FALSE(text.empty()) << "not built";
        std::smatch m;
        ASSERT_TRUE(std::regex_search(text, m, header));
        EXPECT_EQ(std::stod(m[1]), p.width);
        EXPECT_EQ(std::stod(m[2]), p.height);
        EXPECT_FALSE(std::regex_search(text, unsupported)) << "uses an element the rasteriser does not draw";
        // A quarter size keeps the check quick while still parsing every shape.
        SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
        // Integer division turns a side under 4 into 0, which max raises to 1. The loader does not
        // close the stream, so that is done here, and text has to outlive the load because the
        // stream reads its memory directly.
        Surface s(IMG_LoadSizedSVG_RW(rw, std::max(1, p.width / 4), std::max(1, p.height / 4)), SDL_FreeSurface);
        SDL_RWclose(rw);
        ASSERT_NE(s, nullptr) << IMG_GetError();
        EXPECT_TRUE(anyPixelVisible(s.get())) << "rasterises to nothing";
    }
}

TEST(UiKit, FontsLoadAndCoverTheGamesScripts) {
    ASSERT_EQ(TTF_Init(), 0);
    struct Case {
        const char* file;
        Uint32 glyph;  // a letter the font must provide
    };
    const Case cases[] = {
        {"NotoSans-Regular.ttf", 0x0416},  // Cyrillic Zhe
        {"NotoSans-Bold.ttf", 0x00E7},     // c with cedilla
        {"NotoSansDevanagari-Regular.ttf", 0x0939},
        {"NotoSansDevanagari-Bold.ttf", 0x0939},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        TTF_Font* font = TTF_OpenFont((std::string(PIROUELLE_TEST_ASSETS) + "/fonts/" + c.file).c_str(), 32);
        ASSERT_NE(font, nullptr) << TTF_GetError();
        EXPECT_TRUE(TTF_GlyphIsProvided32(font, c.glyph));
        // Fonts have to be closed while the library is still running, so this comes before
        // TTF_Quit.
        TTF_CloseFont(font);
    }
    EXPECT_NE(readFile(std::string(PIROUELLE_TEST_ASSETS) + "/fonts/LICENSE-OFL.txt").find("SIL OPEN FONT LICENSE"),
              std::string::npos);
    TTF_Quit();
}

}  // namespace
