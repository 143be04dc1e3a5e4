// Every picture the wardrobe and the dressed girl can ask for, built from the default catalogue and the
// dressing rules, is generated and rasterises to something visible. A missing picture would show as a
// bare layer or an empty tile in the game, so each failure names the path.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/catalogue/catalogue.h"

namespace pirouelle {
namespace {

using Paths = std::vector<std::string>;

// Blouses that have an under-sweater picture (collar and hem only).
const int kUnderSweaterBlouses[] = {4, 5, 7, 9, 10, 11, 12, 13, 17};

int countOf(const std::string& key) { return static_cast<int>(defaultCatalogue(key).info.size()); }

// "prefix1" .. "prefixN" for the N garments of a catalogue key.
Paths numbered(const std::string& prefix, const std::string& key) {
    Paths out;
    for (int n = 1; n <= countOf(key); ++n) out.push_back(prefix + std::to_string(n));
    return out;
}

void append(Paths& to, const Paths& more) { to.insert(to.end(), more.begin(), more.end()); }

Paths bodyAndFace() {
    Paths out = numbered("girl/", "girl");
    for (const char* mood : {"Happy", "Sad"}) {
        // Lips follow the body: the first body has the first lips, every other body the second.
        for (int n = 1; n <= countOf("girl"); ++n)
            out.push_back(std::string("lips/") + mood + "/" + std::to_string(n == 1 ? 1 : 2));
        for (int n = 1; n <= countOf("eye"); ++n) {
            const std::string open = std::string("eye/") + mood + "/" + std::to_string(n);
            out.push_back(open);
            out.push_back(open + "/" + std::to_string(n));  // closed, shown while she blinks
        }
    }
    return out;
}

Paths hair() {
    Paths out;
    for (const auto& style : nameHair()) append(out, numbered("hair/" + style + "/", style));
    return out;
}

Paths tops() {
    Paths out = numbered("blusa/", "blusa");
    for (int k : kUnderSweaterBlouses) out.push_back("blusa/blusa2/" + std::to_string(k));
    append(out, numbered("sviter/", "sviter"));
    append(out, numbered("kurtka/", "kurtka"));
    return out;
}

Paths bottoms() {
    Paths out;
    for (const char* type : {"jince", "jubka", "shorts", "kupa", "platya"}) append(out, numbered(std::string(type) + "/", type));
    return out;
}

Paths extras() {
    Paths out;
    for (const char* type : {"shoes", "sumki", "access"}) append(out, numbered(std::string(type) + "/", type));
    append(out, numbered("ukras/", "ukras"));
    append(out, numbered("ukras/ear/", "ukras"));  // the ear each pair of earrings hangs from
    return out;
}

Paths petsAndDirt() {
    Paths out = numbered("pet/", "pet");
    for (const char* part : {"pet/cat_eye", "pet/cat_tail", "pet/dog_eye", "pet/dog_tail", "dirty/overlay",
                             "dirty/tears", "dirty/smell"})
        out.push_back(part);
    return out;
}

Paths tiles() {
    Paths out;
    for (const auto& type : nameTypeCloth()) {
        if (type == "hair") continue;  // the hair type opens the styles, each with its own tiles
        append(out, numbered("PICTURE/" + type + "/", type));
    }
    for (const auto& style : nameHair()) append(out, numbered("PICTURE/hair/" + style + "/", style));
    return out;
}

struct Family {
    const char* name;
    Paths (*paths)();
    int width, height;  // a small rasterising size of the family's canvas
};

void PrintTo(const Family& f, std::ostream* out) { *out << f.name; }

// Doll layers are 512 x 1024; an eighth of that keeps even the ear pieces and tears a few pixels big.
const Family kFamilies[] = {
    {"BodyAndFace", bodyAndFace, 64, 128}, {"Hair", hair, 64, 128},   {"Tops", tops, 64, 128},
    {"Bottoms", bottoms, 64, 128},         {"Extras", extras, 64, 128}, {"PetsAndDirt", petsAndDirt, 64, 128},
    {"Tiles", tiles, 64, 64},
};

std::string readFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

int opaquePixels(SDL_Surface* s) {
    Surface rgba(SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    const auto* px = static_cast<const Uint8*>(rgba->pixels);
    int count = 0;
    for (int y = 0; y < rgba->h; ++y)
        for (int x = 0; x < rgba->w; ++x) count += px[y * rgba->pitch + x * 4 + 3] >= 128;
    return count;
}

class WardrobePictures : public testing::TestWithParam<Family> {};

TEST_P(WardrobePictures, ExistAndRasterise) {
    const Family& family = GetParam();
    const Paths paths = family.paths();
    ASSERT_FALSE(paths.empty()) << "the catalogue gives no garments";
    for (const auto& path : paths) {
        const std::string text = readFile(std::string(PIROUELLE_TEST_ASSETS) + "/Resources/" + path + ".svg");
        if (text.empty()) {
            ADD_FAILURE() << path << " is missing";
            continue;
        }
        SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
        Surface s(IMG_LoadSizedSVG_RW(rw, family.width, family.height), SDL_FreeSurface);
        SDL_RWclose(rw);
        if (!s) {
            ADD_FAILURE() << path << " does not rasterise: " << IMG_GetError();
            continue;
        }
        EXPECT_GT(opaquePixels(s.get()), 0) << path << " rasterises to nothing opaque";
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, WardrobePictures, testing::ValuesIn(kFamilies),
                         [](const testing::TestParamInfo<Family>& family) { return std::string(family.param.name); });

TEST(WardrobePictures, UnderSweaterBlousesAreInTheCatalogue) {
    for (int k : kUnderSweaterBlouses) EXPECT_LE(k, countOf("blusa")) << "blusa/blusa2/" << k << " has no blouse";
}

}  // namespace
}  // namespace pirouelle
