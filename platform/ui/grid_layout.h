#pragma once
// Lays out the active children (those with a UiRect) of its object in a grid of equal cells, left to
// right and top to bottom, and can grow its object to hold them all (the content of a scroll view).
#include "platform/core/object.h"

namespace eng {

class GridLayout : public Component {
public:
    enum class Fill { Rows, Columns };  // Rows: fill a row, then the next; Columns: fill a column first
    Vec2 cellSize{200, 200};
    Vec2 spacing{0, 0};
    float padLeft = 0, padTop = 0, padRight = 0, padBottom = 0;
    Fill fill = Fill::Rows;
    int count = 0;        // cells per row (Rows) or per column (Columns); 0: as many as fit
    bool fitSize = true;  // Rows: set this object's height to its rows; Columns: its width to its columns

    // Places the children now (it also does so every frame after the updates).
    void apply();
    void lateUpdate(float) override { apply(); }
};

}  // namespace eng
