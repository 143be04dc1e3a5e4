/*
 * Keeps a chosen index into a list of options and builds the pop-up list from child objects each
 * time it opens. A release inside toggles show() and hide(). show() creates a screen-wide blocker
 * and, one order above it, a scrolling list with a button per option. A press on an item goes
 * through choose(), which closes the list and then sets the value; a press on the blocker only
 * closes it.
 */
#include "platform/ui/dropdown.h"

#include <algorithm>

#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"

namespace eng {

// With three options, 7 becomes 2 and -1 becomes 0. Empty options need their own case, as
// std::clamp must not get an upper bound of -1 below its lower bound of 0.
void Dropdown::setValueWithoutNotify(int v) {
    value_ = options.empty() ? 0 : std::clamp(v, 0, int(options.size()) - 1);
    refreshShownValue();
}

void Dropdown::setValue(int v) {
    int before = value_;
    setValueWithoutNotify(v);
    // Compared after clamping: with three options and value 2, setValue(9) stays at 2 and calls
    // nobody.
    if (value_ == before) return;
    // Runs over a copy, so a listener may add or remove listeners without upsetting the loop.
    auto listeners = onValueChanged;
    for (auto& f : listeners)
        if (f) f(value_);
}

void Dropdown::refreshShownValue() {
    if (!label) return;
    // The options are public and may have shrunk since the value was set; an index past the end
    // shows an empty caption.
    label->text = value_ >= 0 && value_ < int(options.size()) ? options[size_t(value_)] : std::string();
}

std::string Dropdown::captionText() const { return label ? label->text : std::string(); }

void Dropdown::onPointerUp(const PointerEvent&, bool inside) {
    if (!inside || !interactable) return;
    if (expanded()) hide();
    else show();
}

void Dropdown::inspect(Inspection& out) const {
    out.text = captionText();
    out.interactable = interactable;
}

void Dropdown::choose(int index) {
    // Closed first, so listeners already see expanded() as false and may open the list again.
    hide();
    setValue(index);
}

void Dropdown::buildItem(GameObject& content, int i, float height, float textSize) {
    GameObject& item = content.createChild("Item " + std::to_string(i));
    item.add<UiRect>(UiRect::topStrip(float(i) * height, height));
    bool chosen = i == value_;
    item.add<Image>(chosen ? selectedItemSprite : "", chosen ? selectedItemColor : itemColor);
    item.add<Button>().addListener([this, i] { choose(i); });
    GameObject& caption = item.createChild("Item Label");
    caption.add<UiRect>(UiRect::stretch(24, 0, 24, 0));
    Text& t = caption.add<Text>(options[size_t(i)], textSize, itemTextColor);
    t.alignX = HAlign::Left;
    t.wrap = false;
    if (label) t.bold = label->bold;
}

void Dropdown::show() {
    if (expanded() || options.empty() || !interactable) return;
    Rect own = screenRect(object());
    float height = itemHeight > 0 ? itemHeight : own.h;
    float textSize = fontSize > 0 ? fontSize : label ? label->fontSize : 40;
    // Ten options with a limit of 6 show 6. The list scrolls only when there are more options than
    // this, so at least two, and the division by size - 1 below cannot be by zero.
    int visible = std::clamp(int(options.size()), 1, std::max(1, maxVisibleItems));
    float listHeight = height * float(visible);
    // Under everything of the list, over everything else: a press there closes the list.
    blocker_ = &object().createChild("Blocker");
    blocker_->add<Canvas>(kListOrder - 1);
    // Fully transparent, so it draws nothing, but its button needs a graphic to be hit.
    blocker_->add<Image>("", Color{0, 0, 0, 0});
    blocker_->add<Button>().addListener([this] { hide(); });

    list_ = &object().createChild("Dropdown List");
    list_->add<Canvas>(kListOrder);
    // Opens above only when it does not fit below and does fit above. On a 1920 high screen, a
    // dropdown at y 1700, 80 high, with a 480 list would end at 2260, so it goes up. The layout
    // then joins the list's bottom edge to the dropdown's top edge.
    bool below = own.y + own.h + listHeight <= kDesignHeight || own.y < listHeight;
    UiLayout at{{0, below ? 1.0f : 0.0f}, {1, below ? 1.0f : 0.0f}, {0.5f, below ? 0.0f : 1.0f}, {0, 0}, {0, listHeight}};
    list_->add<UiRect>(at);
    list_->add<Image>(listSprite, listColor);
    GameObject& content = list_->createChild("Content");
    content.add<UiRect>(UiRect::topStrip(0, height * float(options.size())));
    auto& scroll = list_->add<ScrollView>();
    scroll.content = &content;
    for (int i = 0; i < int(options.size()); ++i) buildItem(content, i, height, textSize);
    // Open on the chosen entry.
    if (int(options.size()) > visible)
        scroll.setVerticalNormalizedPosition(1 - float(value_) / float(int(options.size()) - 1));
}

void Dropdown::hide() {
    // Goes through the addresses of the members so that they are cleared at once, though the
    // objects live until the frame ends. Parts already null are skipped, so calling this on a
    // closed list does nothing.
    for (GameObject** part : {&list_, &blocker_}) {
        if (!*part) continue;
        (*part)->setActive(false);  // gone from drawing and presses now, destroyed at the end of the frame
        engine().scenes().destroy(**part);
        *part = nullptr;
    }
}

}  // namespace eng
