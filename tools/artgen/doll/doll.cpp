/*
 * Draws the layers of a doll girl and writes them as SVG files under a resource folder. Bodies,
 * eyes, lips, hair and the dirty look each get blank canvases of one shared size, a drawing call
 * and a save, so a picture from one set lies in place over one from another without shifting. The
 * tiles reuse the same drawing calls but stack the layers into one framed picture. The steps share
 * no state and read nothing back, so they can run in any order.
 */
#include "tools/artgen/doll/doll.h"

#include <cstdio>
#include <string>

#include "tools/artgen/doll/body.h"
#include "tools/artgen/doll/face.h"
#include "tools/artgen/doll/dirty.h"
#include "tools/artgen/doll/hair.h"
#include "tools/artgen/doll/tiles.h"
#include "tools/artgen/lib/svg.h"

namespace artgen {
namespace {

constexpr double kCanvasW = 512, kCanvasH = 1024;

// A failed write is reported on stderr and the run goes on, so one bad path costs one picture and
// the caller gets no error.
void save(const Svg& svg, const std::filesystem::path& file) {
    if (!svg.save(file)) std::fprintf(stderr, "artgen: cannot write %s\n", file.string().c_str());
}

void bodies(const std::filesystem::path& res) {
    for (int n = 1; n <= 2; ++n) {
        Svg svg(kCanvasW, kCanvasH);
        doll::drawBody(svg, n);
        save(svg, res / "girl" / (std::to_string(n) + ".svg"));
    }
}

void faces(const std::filesystem::path& res) {
    for (auto [mood, name] : {std::pair{doll::Mood::Happy, "Happy"}, std::pair{doll::Mood::Sad, "Sad"}}) {
        for (int n = 1; n <= doll::kEyeStyles; ++n) {
            const std::string num = std::to_string(n);
            Svg open(kCanvasW, kCanvasH), closed(kCanvasW, kCanvasH);
            doll::drawEyes(open, n, mood, false);
            doll::drawEyes(closed, n, mood, true);
            save(open, res / "eye" / name / (num + ".svg"));
            // The closed eye repeats the number as a folder: happy style 3 goes to eye/Happy/3.svg
            // when open and to eye/Happy/3/3.svg when closed.
            save(closed, res / "eye" / name / num / (num + ".svg"));
        }
        for (int m = 1; m <= 2; ++m) {
            Svg lips(kCanvasW, kCanvasH);
            doll::drawLips(lips, mood, m);
            save(lips, res / "lips" / name / (std::to_string(m) + ".svg"));
        }
    }
}

void hair(const std::filesystem::path& res) {
    for (const auto& style : doll::hairStyles())
        for (int n = 1; n <= style.count; ++n) {
            Svg svg(kCanvasW, kCanvasH);
            doll::drawHair(svg, style.name, n);
            save(svg, res / "hair" / style.name / (std::to_string(n) + ".svg"));
        }
}

void dirty(const std::filesystem::path& res) {
    Svg overlay(kCanvasW, kCanvasH), tears(kCanvasW, kCanvasH), smell(kCanvasW, kCanvasH);
    doll::drawDirtOverlay(overlay);
    doll::drawTears(tears);
    doll::drawSmell(smell);
    save(overlay, res / "dirty" / "overlay.svg");
    save(tears, res / "dirty" / "tears.svg");
    save(smell, res / "dirty" / "smell.svg");
}

// The girl's face as the tiles show her: body, lips, eyes and a hair picture.
void portrait(Svg& svg, int body, int eyes, const std::string& style, int hairNumber) {
    // Later shapes paint over earlier ones, so the body comes first and the hair last; otherwise
    // the face would cover the fringe. The body number also picks the matching lips.
    doll::drawBody(svg, body);
    doll::drawLips(svg, doll::Mood::Happy, body);
    doll::drawEyes(svg, eyes, doll::Mood::Happy, false);
    doll::drawHair(svg, style, hairNumber);
}

void tiles(const std::filesystem::path& res) {
    const auto pictures = res / "PICTURE";
    for (int n = 1; n <= 2; ++n)
        save(doll::tile({256, 300, 420}, [n](Svg& s) { portrait(s, n, 1, "lopatki", 1); }),
             pictures / "girl" / (std::to_string(n) + ".svg"));
    // Body, lips and hair stay fixed here, so only the eyes differ between these tiles.
    for (int n = 1; n <= doll::kEyeStyles; ++n)
        save(doll::tile({256, 206, 176}, [n](Svg& s) { portrait(s, 1, n, "lopatki", 1); }),
             pictures / "eye" / (std::to_string(n) + ".svg"));
    for (const auto& style : doll::hairStyles())
        for (int n = 1; n <= style.count; ++n)
            save(doll::tile(doll::hairTileFrame(style.name),
                            [&](Svg& s) { portrait(s, 1, 1, style.name, n); }),
                 pictures / "hair" / style.name / (std::to_string(n) + ".svg"));
}

}  // namespace

void generateDoll(const std::filesystem::path& resources) {
    bodies(resources);
    faces(resources);
    hair(resources);
    dirty(resources);
    tiles(resources);
}

}  // namespace artgen
