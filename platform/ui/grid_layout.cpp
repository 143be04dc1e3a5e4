/*
 * Collects the usable children, works out how many cells fit across, and gives each child a fixed
 * place by its index. It then resizes its own object to the lines used, if asked to.
 */
#include "platform/ui/grid_layout.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/ui/ui_rect.h"

namespace eng {

void GridLayout::apply() {
    std::vector<UiRect*> cells;
    for (auto& child : object().children())
        if (child->activeSelf() && !child->destroyed())
            if (UiRect* r = child->get<UiRect>()) cells.push_back(r);
    Rect own = uiFrame(object()).rect;
    bool rows = fill == Fill::Rows;
    float room = rows ? own.w - padLeft - padRight : own.h - padTop - padBottom;
    float step = rows ? cellSize.x + spacing.x : cellSize.y + spacing.y;
    // The extra spacing is there because n cells need only n - 1 gaps: 1000 of room with cells of
    // 200 and gaps of 50 gives 1050 / 250, so 4.
    int across = count > 0 ? count : std::max(1, int(std::floor((room + (rows ? spacing.x : spacing.y)) / step)));
    for (size_t i = 0; i < cells.size(); ++i) {
        // With 3 across, child 4 gets a = 1 and b = 1: second place in the second line.
        int a = int(i) % across, b = int(i) / across;
        int col = rows ? a : b, row = rows ? b : a;
        cells[i]->setLayout(UiRect::topLeft(padLeft + float(col) * (cellSize.x + spacing.x),
                                            padTop + float(row) * (cellSize.y + spacing.y), cellSize.x, cellSize.y));
    }
    UiRect* self = object().get<UiRect>();
    if (!fitSize || !self) return;
    // Rounds up, so 7 cells with 3 across take 3 lines.
    int lines = cells.empty() ? 0 : (int(cells.size()) + across - 1) / across;
    if (rows) {
        float height = padTop + padBottom + float(lines) * cellSize.y + float(std::max(0, lines - 1)) * spacing.y;
        // Adds only the difference from the current height, so a height that already fits is left
        // alone.
        self->sizeDelta.y += height - own.h;
    } else {
        float width = padLeft + padRight + float(lines) * cellSize.x + float(std::max(0, lines - 1)) * spacing.x;
        self->sizeDelta.x += width - own.w;
    }
}

}  // namespace eng
