#include "platform/text/text_extent.h"

#include <algorithm>
#include <string>
#include <vector>

namespace eng {

namespace {
// The code point at i, moving past it; false on malformed or overlong UTF-8.
bool readCodePoint(std::string_view s, size_t& i, char32_t& cp) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    const int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (extra < 0 || i + size_t(extra) >= s.size()) return false;
    cp = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        const unsigned char more = static_cast<unsigned char>(s[i + size_t(k)]);
        if ((more & 0xC0) != 0x80) return false;
        cp = (cp << 6) | (more & 0x3F);
    }
    static constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kLeast[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += size_t(extra) + 1;
    return true;
}

bool isNewLine(char32_t c) { return c == '\n' || c == '\r'; }
bool isBreak(char32_t c) { return c == ' ' || c == '\t' || isNewLine(c); }
// Without a width a carriage return is an ordinary character.
bool breaksAt(char32_t c, int wrapWidth) { return wrapWidth > 0 ? isBreak(c) : c == '\n'; }
bool isByteOrderMark(char32_t c) { return c == 0xFEFF || c == 0xFFFE; }

struct Line {
    size_t begin, end;  // end: where the next line begins, or its newline
};

// Lines as the wrapped renderer breaks them: from each line's start, as many characters as the font
// measures into the width, cut back to just after the last space or tab among them; a newline always
// ends a line. Without a width only '\n' breaks.
std::optional<std::vector<Line>> breakLines(TTF_Font* font, const std::string& text, int wrapWidth) {
    std::vector<Line> lines;
    size_t at = 0;
    do {
        const size_t begin = at;
        int extent = 0, fitting = 0;
        if (TTF_MeasureUTF8(font, text.c_str() + at, wrapWidth, &extent, &fitting) < 0) return std::nullopt;
        if (wrapWidth != 0 && fitting == 0) fitting = 1;
        int counted = 0;
        std::optional<size_t> afterBreak;
        size_t end = text.size();
        while (at < text.size()) {
            char32_t c = 0;
            if (!readCodePoint(text, at, c)) return std::nullopt;
            if (isByteOrderMark(c)) continue;
            ++counted;
            if (breaksAt(c, wrapWidth)) {
                afterBreak = at;
                if (isNewLine(c)) {
                    end = at - 1;
                    break;
                }
            }
            if (counted == fitting) {
                if (afterBreak && at < text.size()) at = *afterBreak;
                end = at;
                break;
            }
        }
        lines.push_back({begin, end});
    } while (at < text.size());
    return lines;
}
}  // namespace

std::optional<SDL_Point> wrappedTextExtent(TTF_Font* font, std::string_view utf8, int wrapWidth) {
    // The renderer reads the text as a C string.
    const std::string text(utf8.substr(0, utf8.find('\0')));
    int width = 0, height = 0;
    if (TTF_SizeUTF8(font, text.c_str(), &width, &height) < 0 || width == 0) return SDL_Point{0, 0};
    if (wrapWidth < 0) return SDL_Point{0, 0};
    size_t count = 1;
    if (!text.empty()) {
        const auto lines = breakLines(font, text, wrapWidth);
        if (!lines) return std::nullopt;
        count = lines->size();
        if (wrapWidth == 0 && count > 1) {
            width = 0;
            for (const Line& l : *lines) {
                int w = 0, h = 0;
                if (TTF_SizeUTF8(font, text.substr(l.begin, l.end - l.begin).c_str(), &w, &h) == 0)
                    width = std::max(width, w);
            }
            if (width == 0) return SDL_Point{0, 0};  // only newlines: the renderer makes nothing
        }
    }
    if (wrapWidth > 0)
        width = count <= 1 && TTF_GetFontWrappedAlign(font) == TTF_WRAPPED_ALIGN_LEFT ? std::min(wrapWidth, width)
                                                                                      : wrapWidth;
    const int lineSkip = TTF_FontLineSkip(font);
    return SDL_Point{width, std::max(height, lineSkip) + lineSkip * int(count - 1)};
}

}  // namespace eng
