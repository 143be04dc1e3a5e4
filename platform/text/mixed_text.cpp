/*
 * Draws text whose letters need more than one font: it is cut into runs by script, lines are
 * wrapped by the summed widths of their runs, and each run is rendered with its own font onto one
 * surface along a common baseline. Measuring and drawing both use splitRuns, so they agree on
 * where runs begin. Widths are measured with the font outline at zero, so drawing must reset the
 * outline after each run.
 */
#include "platform/text/mixed_text.h"

#include <algorithm>
#include <vector>

namespace eng {

namespace {
struct Run {
    Script script;
    std::string text;
};

// Lenient: continuation bytes are not checked and a cut sequence ends with the string, but i
// always moves, so the callers' loops finish. E0 A4 95 has two extra bytes and gives 0, then 0x24,
// then 0x24 << 6 | 0x15 = U+0915.
char32_t decode(std::string_view s, size_t& i) {
    unsigned char c = static_cast<unsigned char>(s[i++]);
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : 0;
    char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 0; k < extra && i < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    return cp;
}

// The joiners U+200C and U+200D affect how the letters beside them are shaped, so they count as
// Devanagari and stay in its run.
bool isDevanagari(char32_t cp) { return (cp >= 0x0900 && cp <= 0x097F) || cp == 0x200C || cp == 0x200D; }
bool isOtherLetter(char32_t cp) {
    return (cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z') || (cp >= 0x00C0 && cp <= 0x024F) ||
           (cp >= 0x0370 && cp <= 0x052F);
}

// Letters choose their font; spaces, digits and signs go with the run they are in.
std::vector<Run> splitRuns(std::string_view s) {
    std::vector<Run> runs;
    std::string pending;
    for (size_t i = 0; i < s.size();) {
        size_t start = i;
        char32_t cp = decode(s, i);
        std::string_view bytes = s.substr(start, i - start);
        bool strong = isDevanagari(cp) || isOtherLetter(cp);
        if (!strong) {
            (runs.empty() ? pending : runs.back().text).append(bytes);
            continue;
        }
        Script sc = isDevanagari(cp) ? Script::Devanagari : (cp >= 0x0400 ? Script::Cyrillic : Script::Latin);
        // A new run starts only at a change to or from Devanagari; Latin and Cyrillic share one,
        // which turns Cyrillic at its first such letter. In "12 कab" the held "12 " opens the
        // Devanagari run and "ab" starts a Latin one.
        if (runs.empty() || (runs.back().script == Script::Devanagari) != (sc == Script::Devanagari))
            runs.push_back({sc, std::move(pending)}), pending.clear();
        else if (sc == Script::Cyrillic)
            runs.back().script = Script::Cyrillic;
        runs.back().text.append(bytes);
    }
    // Text without a letter, such as "12:30", ends up here as a single Latin run.
    if (!pending.empty()) runs.push_back({Script::Latin, pending});
    return runs;
}

int runsWidth(std::string_view s, const FontForScript& fonts) {
    int w = 0;
    for (const Run& r : splitRuns(s)) {
        int rw = 0, rh = 0;
        if (TTF_Font* f = fonts(r.script)) TTF_SizeUTF8(f, r.text.c_str(), &rw, &rh);
        w += rw;
    }
    return w;
}

std::vector<std::string> breakLines(const std::string& text, int wrapWidth, const FontForScript& fonts) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start <= text.size()) {
        size_t nl = text.find('\n', start);
        std::string para = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        std::string line;
        size_t pos = 0;
        while (pos <= para.size()) {
            size_t sp = para.find(' ', pos);
            std::string word = para.substr(pos, sp == std::string::npos ? std::string::npos : sp - pos);
            std::string candidate = line.empty() ? word : line + " " + word;
            // A word wider than the wrap width stays whole on its own line; without the empty
            // check a blank line would come before it.
            if (wrapWidth > 0 && !line.empty() && runsWidth(candidate, fonts) > wrapWidth) {
                lines.push_back(line);
                line = word;
            } else {
                line = candidate;
            }
            if (sp == std::string::npos) break;
            pos = sp + 1;
        }
        lines.push_back(line);
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return lines;
}
}  // namespace

bool needsMixedRuns(std::string_view text, TTF_Font* devanagariFont) {
    if (!devanagariFont || scriptOf(text) != Script::Devanagari) return false;
    for (size_t i = 0; i < text.size();) {
        char32_t cp = decode(text, i);
        if (isOtherLetter(cp) && !TTF_GlyphIsProvided32(devanagariFont, Uint32(cp))) return true;
    }
    return false;
}

// The caller owns the result. Both main fonts are required, since their metrics set the baseline
// and line height.
SDL_Surface* renderMixedText(const std::string& text, const TextStyle& style, const FontForScript& fonts) {
    TTF_Font* deva = fonts(Script::Devanagari);
    TTF_Font* latin = fonts(Script::Latin);
    if (!deva || !latin) return nullptr;
    // The larger ascent is the shared baseline: with 30 and 34, runs of the first font are drawn 4
    // pixels lower.
    int ascent = std::max(TTF_FontAscent(deva), TTF_FontAscent(latin));
    int skip = std::max(TTF_FontLineSkip(deva), TTF_FontLineSkip(latin));
    int pad = 2 * std::max(0, style.outline);
    std::vector<std::string> lines = breakLines(text, style.wrapWidth, fonts);
    std::vector<int> widths;
    int width = 1;
    for (const std::string& l : lines) {
        widths.push_back(runsWidth(l, fonts) + pad);
        width = std::max(width, widths.back());
    }
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, int(lines.size()) * skip + pad, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    // Transparent white beneath, so blending the white runs keeps their colour at the glyph edges.
    SDL_FillRect(out, nullptr, 0x00FFFFFF);
    for (size_t i = 0; i < lines.size(); ++i) {
        int x = style.align == LineAlign::Left ? 0 : style.align == LineAlign::Right ? width - widths[i] : (width - widths[i]) / 2;
        for (const Run& r : splitRuns(lines[i])) {
            TTF_Font* f = fonts(r.script);
            if (!f || r.text.empty()) continue;
            TTF_SetFontOutline(f, std::max(0, style.outline));
            SDL_Surface* s = TTF_RenderUTF8_Blended(f, r.text.c_str(), SDL_Color{255, 255, 255, 255});
            TTF_SetFontOutline(f, 0);
            if (!s) continue;
            SDL_Rect at{x, int(i) * skip + ascent - TTF_FontAscent(f), s->w, s->h};
            SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
            SDL_BlitSurface(s, nullptr, out, &at);
            // Neighbouring outlines overlap by the padding: runs 50 and 30 wide with an outline of
            // 3 render as 56 and 36, start at 0 and 50, and end at 86, the width measured for the
            // line.
            x += s->w - pad;
            SDL_FreeSurface(s);
        }
    }
    return out;
}

}  // namespace eng
