/*
 * Builds interface elements in layers: a group is a child with a rectangle, an image or a text is
 * a group with one more component, and a button is an image that takes presses. Each builder
 * returns the game object, so callers fetch a component from it when they need to adjust more. The
 * backdrops are built from the same pieces.
 */
#include "core/layout/ui_build.h"

#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace pirouelle::ui {

eng::GameObject& canvas(eng::Engine& e, const std::string& name, int sortOrder) {
    auto& o = e.scenes().create(name);
    o.add<eng::Canvas>().sortOrder = sortOrder;
    return o;
}

eng::GameObject& group(eng::GameObject& parent, const std::string& name, const eng::UiLayout& layout) {
    auto& o = parent.createChild(name);
    o.add<eng::UiRect>(layout);
    return o;
}

eng::GameObject& image(eng::GameObject& parent, const std::string& name, const std::string& sprite,
                       const eng::UiLayout& layout, bool raycast) {
    auto& o = group(parent, name, layout);
    auto& img = o.add<eng::Image>(sprite);
    img.raycastTarget = raycast;
    // The picture fills its rectangle even when their proportions differ.
    img.preserveAspect = false;
    return o;
}

eng::GameObject& text(eng::GameObject& parent, const std::string& name, const std::string& s, float size,
                      const eng::UiLayout& layout, eng::Color color, bool bold) {
    auto& o = group(parent, name, layout);
    auto& t = o.add<eng::Text>(s, size, color);
    t.bold = bold;
    t.bestFit = true;
    // Best fit may shrink the text to 45% of the asked size and no further: 84 goes down to 37.8.
    t.minFontSize = size * 0.45f;
    return o;
}

eng::GameObject& button(eng::GameObject& parent, const std::string& name, const std::string& sprite,
                        const eng::UiLayout& layout, const std::string& op, std::function<void()> onClick) {
    auto& o = image(parent, name, sprite, layout, true);
    auto& b = o.add<eng::Button>(op);
    // An empty function is not added, since calling an empty std::function throws.
    if (onClick) b.addListener(std::move(onClick));
    return o;
}

eng::GameObject& backdrop(eng::GameObject& parent, const std::string& name, float alpha) {
    auto& o = group(parent, name, eng::UiRect::stretch());
    auto& img = o.add<eng::Image>(std::string(), eng::Color{0.18f, 0.08f, 0.16f, alpha});
    img.raycastTarget = true;
    return o;
}

eng::GameObject& backdropUnderHud(eng::GameObject& parent, const std::string& name, float alpha) {
    constexpr float kBandEdge = 196, kBandBottom = 250;  // the band's straight edge and its rectangle's foot
    auto& o = backdrop(parent, name, alpha);
    // Replaces the full stretch that backdrop() set, so the dark area starts at the foot of the
    // band.
    o.get<eng::UiRect>()->setLayout(eng::UiRect::stretch(0, kBandBottom, 0, 0));
    // The strip fills the 250 - 196 = 54 units between the band's edge and the backdrop. It is a
    // child of parent, not of the returned object, so a change made to the latter alone does not
    // reach it.
    auto& edge = image(parent, name + "Edge", "ui/hud/dim_edge", eng::UiRect::topStrip(kBandEdge, kBandBottom - kBandEdge),
                       true);
    // Copied from the backdrop so that tint and alpha match where the two meet.
    edge.get<eng::Image>()->color = o.get<eng::Image>()->color;
    return o;
}

}  // namespace pirouelle::ui
