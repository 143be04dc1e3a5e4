#pragma once
// Short builders for the scenes' interface: a canvas, images, texts and buttons with their layout.
#include <functional>
#include <string>

#include "platform/core/object.h"
#include "platform/ui/ui_rect.h"

namespace eng {
class Engine;
}

namespace pirouelle::ui {

// The game's colours for texts.
inline constexpr eng::Color kInk{0.35f, 0.2f, 0.29f, 1};
inline constexpr eng::Color kWhite{1, 1, 1, 1};

eng::GameObject& canvas(eng::Engine& e, const std::string& name, int sortOrder);
// An empty element (a group or a panel root) laid out in its parent.
eng::GameObject& group(eng::GameObject& parent, const std::string& name, const eng::UiLayout& layout);
eng::GameObject& image(eng::GameObject& parent, const std::string& name, const std::string& sprite,
                       const eng::UiLayout& layout, bool raycast = false);
eng::GameObject& text(eng::GameObject& parent, const std::string& name, const std::string& text, float size,
                      const eng::UiLayout& layout, eng::Color color = kInk, bool bold = true);
// A button with its picture; op is the operation it calls (recorded for the driver), onClick what it does.
eng::GameObject& button(eng::GameObject& parent, const std::string& name, const std::string& sprite,
                        const eng::UiLayout& layout, const std::string& op, std::function<void()> onClick);
// A full-screen dark backdrop that keeps presses from what lies under a panel.
eng::GameObject& backdrop(eng::GameObject& parent, const std::string& name, float alpha = 0.55f);
// The same below the HUD only, so the HUD stays bright: its top edge follows the band's scallops.
eng::GameObject& backdropUnderHud(eng::GameObject& parent, const std::string& name, float alpha = 0.55f);

}  // namespace pirouelle::ui
