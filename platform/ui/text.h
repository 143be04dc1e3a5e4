#pragma once
// An interface text: UTF-8, laid out in its rectangle, shaped for its script (see text/text_system.h).
#include <optional>
#include <string>
#include <utility>

#include "platform/text/text_system.h"
#include "platform/ui/graphic.h"

namespace eng {

enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Middle, Bottom };

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }
    explicit Text(std::string s, float size = 48, Color tint = {}) : text(std::move(s)), fontSize(size) {
        raycastTarget = false;
        color = tint;
    }

    std::string text;
    float fontSize = 48;  // design pixels per em
    bool bold = false;
    HAlign alignX = HAlign::Centre;
    VAlign alignY = VAlign::Middle;
    bool wrap = true;     // break lines to the rectangle's width
    bool bestFit = false; // shrink (never grow) until the text fits the rectangle
    float minFontSize = 10;
    float outlineWidth = 0;  // design pixels; 0: no outline
    Color outlineColor{0, 0, 0, 1};
    Vec2 shadowOffset{};     // design pixels, y down; 0, 0: no shadow
    Color shadowColor{0, 0, 0, 0.5f};

    void setText(std::string s) { text = std::move(s); }
    // The size it is drawn at (smaller than fontSize when best fit shrinks it), in design pixels.
    float drawnFontSize(TextSystem& system, float outputScale) const;
    // The drawn block's size in design pixels.
    Vec2 preferredSize(TextSystem& system, float outputScale) const;

    void prepare(TextSystem& system, float outputScale) override;
    size_t preparingAhead(TextSystem& system, float outputScale) const override;
    void draw(DrawContext& ctx) override;
    void inspect(Inspection& out) const override;

private:
    // What a frame draws: the colour after fades, the style at the drawn size, the decoration if any.
    struct Look {
        Color color;
        TextStyle style;
        bool decorated = false;
        TextDecoration decoration;
    };
    Look look(TextSystem& system, float outputScale) const;
    TextStyle style(int pixelSize, float outputScale) const;
    void blit(DrawContext& ctx, const TextImage& img, Vec2 topLeft, Color c) const;
    TextDecoration decoration(Color drawn, float outputScale) const;
    int fittedPixelSize(TextSystem& system, float outputScale, int top) const;
    int topPixelSize(float outputScale) const;
    // The best-fit size found for the last text and rectangle, so later frames measure nothing.
    struct FitQuery {
        const FontFiles* fonts;
        std::string text;
        float fontSize, minFontSize, outputScale, w, h;
        bool bold, wrap;
        int align;
        bool operator==(const FitQuery&) const = default;
    };
    FitQuery fitQuery(const TextSystem& system, float outputScale) const;
    mutable std::optional<std::pair<FitQuery, float>> fitted_;
};

}  // namespace eng
