// The praise words of a photo ("Perfect!", "Great!", "Cool!") in round sticker letters: each letter is
// a few strokes, drawn as a thick rose outline, a white-to-lemon fill and a small shine.
#include <map>
#include <string>

#include "tools/artgen/doll/palette.h"
#include "tools/artgen/fotoset/fotoset.h"
#include "tools/artgen/lib/svg.h"

namespace artgen::fotoset {

namespace {

// Letter strokes in a 60 x 100 box (x right, y down) and the advance to the next letter.
struct Glyph {
    std::string d;
    double advance;
};

const std::map<char, Glyph>& glyphs() {
    static const std::map<char, Glyph> g{
        {'P', {"M10 100 L10 0 L34 0 Q60 0 60 27 Q60 54 34 54 L10 54", 72}},
        {'E', {"M54 0 L10 0 L10 100 L54 100 M10 50 L44 50", 66}},
        {'R', {"M10 100 L10 0 L34 0 Q60 0 60 27 Q60 54 34 54 L10 54 M34 54 L60 100", 74}},
        {'F', {"M54 0 L10 0 L10 100 M10 50 L44 50", 64}},
        {'C', {"M58 16 Q48 0 32 0 Q4 0 4 50 Q4 100 32 100 Q48 100 58 84", 66}},
        {'T', {"M0 0 L60 0 M30 0 L30 100", 66}},
        {'G', {"M58 16 Q48 0 32 0 Q4 0 4 50 Q4 100 32 100 Q60 100 60 70 L60 58 L36 58", 72}},
        {'A', {"M2 100 L30 0 L58 100 M13 64 L47 64", 70}},
        {'O', {"M32 0 Q60 0 60 50 Q60 100 32 100 Q4 100 4 50 Q4 0 32 0 Z", 74}},
        {'L', {"M10 0 L10 100 L54 100", 62}},
        {'!', {"M12 0 L12 64 M12 98 L12 100", 30}},
    };
    return g;
}

std::string wordPath(const std::string& word, double& width) {
    std::string d;
    double x = 0;
    for (char c : word) {
        const Glyph& g = glyphs().at(c);
        // Shift the glyph's coordinates by x: rewrite each "X Y" pair.
        std::string shifted;
        bool isX = true;
        std::string num;
        auto flush = [&] {
            if (num.empty()) return;
            double v = std::stod(num);
            shifted += fmt(isX ? v + x : v);
            isX = !isX;
            num.clear();
        };
        for (char ch : g.d) {
            if ((ch >= '0' && ch <= '9') || ch == '.' || ch == '-') {
                num += ch;
            } else {
                flush();
                if (ch != ' ') isX = true;
                shifted += ch;
            }
        }
        flush();
        d += shifted + " ";
        x += g.advance;
    }
    width = x;
    return d;
}

void word(const std::filesystem::path& file, const std::string& text, const std::string& colour) {
    namespace pal = artgen::palette;
    constexpr double kW = 600, kH = 200;
    double width = 0;
    const std::string d = wordPath(text, width);
    // Fit the letters (with their outline) into the picture, centred.
    const double k = std::min((kW - 60) / width, (kH - 60) / 100.0);
    const double ox = (kW - width * k) / 2, oy = (kH - 100 * k) / 2;
    Svg s(kW, kH);
    const std::string open = "<g transform='translate(" + fmt(ox) + " " + fmt(oy) + ") scale(" + fmt(k) + ")'>";
    auto stroke = [&](const std::string& paint, double w, double opacity) {
        return "<path d='" + d + "' fill='none' stroke='" + paint + "' stroke-width='" + fmt(w) +
               "' stroke-opacity='" + fmt(opacity) + "' stroke-linecap='round' stroke-linejoin='round'/>";
    };
    const std::string fill =
        s.linearGradient(0, 0, 0, 100, {{0, "#ffffff"}, {0.55, "#fff3c4"}, {1, pal::lemon}});
    s.add(open + stroke(pal::outline, 40, 0.9) + stroke(colour, 32, 1) + stroke(fill, 18, 1) + "</g>");
    s.add("<g transform='translate(" + fmt(ox) + " " + fmt(oy - 6 * k) + ") scale(" + fmt(k) + ")'>" +
          stroke("#ffffff", 5, 0.55) + "</g>");
    s.save(file);
}

}  // namespace

void words(const std::filesystem::path& dir) {
    namespace pal = artgen::palette;
    word(dir / "word" / "perfect.svg", "PERFECT!", pal::rose);
    word(dir / "word" / "great.svg", "GREAT!", pal::violet);
    word(dir / "word" / "cool.svg", "COOL!", pal::teal);
}

}  // namespace artgen::fotoset
