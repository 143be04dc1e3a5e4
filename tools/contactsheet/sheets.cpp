/*
 * Turns folders of SVG sprites into paged, captioned PNG grids. Each sheet function builds a list
 * of strings, one per cell, and passes it to writePages with a callback that draws a single cell.
 * writePages owns the page surface, the layout, the captions and the saving; the callback turns
 * its string back into sprites and draws them at the given corner. Cells that show a doll go
 * through drawDoll, which orders the layers by layerRank.
 */
#include "tools/contactsheet/sheets.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "tools/contactsheet/canvas.h"
#include "tools/contactsheet/outfits.h"

namespace contactsheet {
namespace fs = std::filesystem;

namespace {

const SDL_Color kPaper{255, 247, 250, 255};
// Fills each cell before its picture is drawn; as it differs from the paper, the cell's bounds
// show even where the sprite is transparent or missing.
const SDL_Color kFrame{246, 226, 236, 255};

// "hair/kare/10" after "hair/kare/9".
bool naturalLess(const std::string& a, const std::string& b) {
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (std::isdigit(static_cast<unsigned char>(a[i])) && std::isdigit(static_cast<unsigned char>(b[j]))) {
            // With a digit on both sides, the whole runs are compared as numbers, which puts 9
            // before 10 although '1' sorts before '9'. std::stol throws if a run does not fit a
            // long, so sprite numbers have to stay within that range.
            size_t ei = i, ej = j;
            while (ei < a.size() && std::isdigit(static_cast<unsigned char>(a[ei]))) ++ei;
            while (ej < b.size() && std::isdigit(static_cast<unsigned char>(b[ej]))) ++ej;
            long na = std::stol(a.substr(i, ei - i)), nb = std::stol(b.substr(j, ej - j));
            if (na != nb) return na < nb;
            // Equal numbers can differ in length, as "01" and "1" do, so each index moves to the
            // end of its own run.
            i = ei, j = ej;
        } else {
            if (a[i] != b[j]) return a[i] < b[j];
            ++i, ++j;
        }
    }
    // One string has run out: the one with less left comes first, so "hair/kare" precedes
    // "hair/kare/1". Equal strings give false, as std::sort requires.
    return a.size() - i < b.size() - j;
}

// Sprite paths (relative, without ".svg") of every picture below resources/sub.
std::vector<std::string> spritesUnder(const fs::path& resources, const std::string& sub) {
    std::vector<std::string> out;
    const fs::path root = resources / sub;
    // A missing folder yields no sprites, and writePages then makes no page.
    if (!fs::exists(root)) return out;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file() && e.path().extension() == ".svg") {
            // Relative to resources, not root, so the folder name stays in front, as fileOf and
            // layerRank need. generic_string keeps the separator a '/' on every platform.
            std::string rel = fs::relative(e.path(), resources).generic_string();
            out.push_back(rel.substr(0, rel.size() - 4));
        }
    // Directory iteration has no defined order; sorting keeps the cells in the same places from
    // run to run.
    std::sort(out.begin(), out.end(), naturalLess);
    return out;
}

fs::path fileOf(const fs::path& resources, const std::string& sprite) { return resources / (sprite + ".svg"); }

// Draws the layers (sorted back to front) at doll size w x h; only the part `crop` lands at (x, y).
void drawDoll(const fs::path& resources, std::vector<std::string> layers, int w, int h, SDL_Rect crop,
              SDL_Surface* dst, int x, int y) {
    // Stable, so layers of equal rank, such as "sviter/" and "kurtka/", keep the order in which
    // the caller listed them.
    std::stable_sort(layers.begin(), layers.end(),
                     [](const std::string& a, const std::string& b) { return layerRank(a) < layerRank(b); });
    for (const auto& layer : layers) {
        // Every layer is rasterised at the full doll size, so they all share one coordinate system
        // and the same crop lines up across them.
        Surface s = loadSvg(fileOf(resources, layer), w, h);
        if (!s) {
            std::fprintf(stderr, "contactsheet: skipping missing %s\n", layer.c_str());
            continue;
        }
        blendPart(s.get(), crop, dst, x, y);
    }
}

// Sizes are in pixels, and cellW x cellH leaves out the caption strip below the picture. rows is
// the most a page may have, not what each page gets. Grids are filled by position, so a new member
// in the middle would shift the values in the sheet functions.
struct Grid {
    int cellW, cellH, columns, rows;
    int captionH = 20;
    int pad = 8;
};

template <typename DrawCell>
int writePages(const std::string& name, const fs::path& out, TTF_Font* font, const std::vector<std::string>& items,
               const Grid& g, DrawCell drawCell) {
    const int perPage = g.columns * g.rows;
    int pages = 0;
    for (size_t first = 0; first < items.size(); first += perPage) {
        const int count = static_cast<int>(std::min(items.size() - first, static_cast<size_t>(perPage)));
        // Rounded up, so the last page is only as tall as it needs to be: 18 outfits at 6 x 2 make
        // a page of 12 with two rows and one of 6 with (6 + 5) / 6 = 1 row.
        const int rows = (count + g.columns - 1) / g.columns;
        const int stepW = g.cellW + g.pad, stepH = g.cellH + g.captionH + g.pad;
        Surface page = blankSurface(g.pad + g.columns * stepW, g.pad + rows * stepH, kPaper);
        for (int k = 0; k < count; ++k) {
            // Cells fill row by row: with 8 columns, k = 10 lands in column 2 of row 1.
            const int x = g.pad + (k % g.columns) * stepW, y = g.pad + (k / g.columns) * stepH;
            fillRect(page.get(), {x, y, g.cellW, g.cellH}, kFrame);
            drawCell(items[first + k], page.get(), x, y);
            const std::string& item = items[first + k];
            // Drops the eight characters of "PICTURE/", which would be the same on each tile;
            // other sprites keep their folder, which tells them apart.
            const std::string label = item.rfind("PICTURE/", 0) == 0 ? item.substr(8) : item;
            caption(page.get(), font, label, x, y + g.cellH + 2, g.cellW);
        }
        const std::string file = name + "-" + std::to_string(++pages) + ".png";
        if (!savePng(page.get(), out / file)) std::fprintf(stderr, "contactsheet: cannot write %s\n", file.c_str());
    }
    return pages;
}

}  // namespace

int tileSheets(const fs::path& resources, const fs::path& out, TTF_Font* font) {
    const auto tiles = spritesUnder(resources, "PICTURE");
    const Grid g{128, 128, 8, 6};
    return writePages("tiles", out, font, tiles, g, [&](const std::string& sprite, SDL_Surface* page, int x, int y) {
        // A sprite that cannot be loaded gives null, which blend ignores, leaving the bare frame.
        Surface s = loadSvg(fileOf(resources, sprite), g.cellW, g.cellH);
        blend(s.get(), page, x, y);
    });
}

int outfitSheet(const fs::path& resources, const fs::path& out, TTF_Font* font) {
    std::vector<std::string> names;
    for (const auto& o : outfits()) names.push_back(o.name);
    const Grid g{256, 512, 6, 2, 22};
    // writePages hands over only the string, so the outfit is looked up again by its name.
    return writePages("outfits", out, font, names, g, [&](const std::string& name, SDL_Surface* page, int x, int y) {
        for (const auto& o : outfits())
            if (o.name == name) drawDoll(resources, o.layers, 256, 512, {0, 0, 256, 512}, page, x, y);
    });
}

int hairSheets(const fs::path& resources, const fs::path& out, TTF_Font* font) {
    const auto hair = spritesUnder(resources, "hair");
    const Grid g{256, 300, 8, 3};
    return writePages("hair", out, font, hair, g, [&](const std::string& sprite, SDL_Surface* page, int x, int y) {
        // The doll is laid out at 256 x 512, but only its top 300 rows are kept, matching the cell
        // height. The hair may stand last in the list because drawDoll sorts it into place.
        drawDoll(resources, {"girl/1", "eye/Happy/1", "lips/Happy/1", sprite}, 256, 512, {0, 0, 256, 300}, page, x,
                 y);
    });
}

int headwearSheets(const fs::path& resources, const fs::path& out, TTF_Font* font) {
    // Headwear is one picture for every hair, so each hair is shown under each of them.
    static const char* const kHeadwear[] = {"access/1", "access/2", "access/4", "access/7", "access/8"};
    std::vector<std::string> cells;
    // Each cell is one string such as "hair/kare/1 + access/2", serving as caption and as input to
    // the callback, which splits it at the first " + ". Sprite paths must therefore not contain
    // that separator. With five hats and ten columns, a row holds two hairs.
    for (const auto& hair : spritesUnder(resources, "hair"))
        for (const char* hat : kHeadwear) cells.push_back(hair + " + " + hat);
    const Grid g{176, 176, 10, 6};
    return writePages("headwear", out, font, cells, g, [&](const std::string& cell, SDL_Surface* page, int x, int y) {
        const size_t plus = cell.find(" + ");
        // The doll is drawn larger than its cell and cropped around the head: 56 + 176 / 2 = 144
        // is the middle of the 288 pixel width.
        drawDoll(resources, {"girl/1", "eye/Happy/1", "lips/Happy/1", cell.substr(0, plus), cell.substr(plus + 3)},
                 288, 576, {56, 8, 176, 176}, page, x, y);
    });
}

int faceSheet(const fs::path& resources, const fs::path& out, TTF_Font* font) {
    std::vector<std::string> faces = spritesUnder(resources, "eye");
    for (const auto& lips : spritesUnder(resources, "lips")) faces.push_back(lips);
    const Grid g{224, 224, 8, 4};
    return writePages("faces", out, font, faces, g, [&](const std::string& sprite, SDL_Surface* page, int x, int y) {
        const bool lips = sprite.rfind("lips/", 0) == 0;
        // A lips sprite whose path ends in '2' goes on girl/2 and the others on girl/1. Eyes get a
        // fixed mouth to complete the face, while lips are shown without eyes. The crop is centred
        // here too: 144 + 224 / 2 = 256, half of 512.
        std::vector<std::string> layers{lips && sprite.back() == '2' ? "girl/2" : "girl/1", sprite};
        if (!lips) layers.push_back("lips/Happy/1");
        drawDoll(resources, layers, 512, 1024, {144, 96, 224, 224}, page, x, y);
    });
}

}  // namespace contactsheet
