#pragma once
// A choice among labelled entries. A click opens the list of entries below it (above when the screen
// ends first), on top of everything of its canvas; choosing one sets the value, updates the label and
// calls onValueChanged. A press outside the list closes it. Needs an Image on its object to be hit.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/inspect.h"
#include "platform/core/object.h"
#include "platform/core/pointer.h"

namespace eng {

class Text;

class Dropdown : public Component, public PointerHandler, public Inspectable {
public:
    std::vector<std::string> options;
    Text* label = nullptr;  // shows the current entry (often a child's Text)
    bool interactable = true;
    std::vector<std::function<void(int)>> onValueChanged;

    // Look of the open list.
    float itemHeight = 0;     // design pixels; 0: the dropdown's own height
    int maxVisibleItems = 6;  // more entries scroll
    float fontSize = 0;       // 0: the label's size
    std::string listSprite;          // empty: plain boxes of the colours below
    std::string selectedItemSprite;
    Color listColor{1, 1, 1, 1};
    Color itemColor{1, 1, 1, 1};
    Color selectedItemColor{0.85f, 0.9f, 1, 1};
    Color itemTextColor{0.15f, 0.15f, 0.2f, 1};
    static constexpr int kListOrder = 30000;

    int value() const { return value_; }
    // Clamps to the entries, shows the entry and calls onValueChanged when the value changes.
    void setValue(int v);
    void setValueWithoutNotify(int v);
    void refreshShownValue();
    std::string captionText() const;

    void show();
    void hide();
    bool expanded() const { return list_ != nullptr; }
    GameObject* list() const { return list_; }

    bool onPointerDown(const PointerEvent&) override { return interactable; }
    void onPointerUp(const PointerEvent&, bool inside) override;
    void onDisable() override { hide(); }
    // The open list goes with the object's children.
    void onDestroy() override { list_ = blocker_ = nullptr; }
    void inspect(Inspection& out) const override;

private:
    void choose(int index);
    void buildItem(GameObject& content, int index, float height, float textSize);
    int value_ = 0;
    GameObject* list_ = nullptr;     // child objects that exist while the list is open
    GameObject* blocker_ = nullptr;
};

}  // namespace eng
