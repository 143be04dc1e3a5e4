#pragma once
// The root of an interface tree. A root canvas (or any canvas without a UiRect) covers the whole
// 1080 x 1920 design screen; a canvas under another canvas with a UiRect lays out like an element and
// only gives its subtree its own draw order (the open list of a dropdown does that).
#include "platform/core/object.h"

namespace eng {

class Canvas : public Component {
public:
    Canvas() = default;
    explicit Canvas(int order) : sortOrder(order) {}
    // Canvases draw after the world by this order, later ones on top; below 0 they draw before it.
    int sortOrder = 0;
};

}  // namespace eng
