// The back key (Escape, a phone's back button) closes whatever the hub shows on top, as its own close
// button does; with nothing open it does nothing.
#include <array>
#include <string_view>

#include "hub/main_scene.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/ui/topmost_button.h"

namespace pirouelle {

namespace {
// The buttons that close a panel or a window of the hub without choosing anything.
constexpr std::array<std::string_view, 13> kCloseOps{"closeShop",      "closeGame",         "closePresent",
                                                     "closeSetting",   "closePanelStartGame", "closeRewardWindow",
                                                     "closeMark",      "closeindowEndGame", "noSbros",
                                                     "backFromKassa",  "ReadyOk",           "closeLooks",
                                                     "noReplaceLook"};
}  // namespace

void ScriptMainScene::pressBack() {
    eng::Button* close = eng::topmostButton(engine(), [](const eng::Button& b) {
        for (std::string_view op : kCloseOps)
            if (b.op == op) return true;
        return false;
    });
    if (close) close->click();
}

void ScriptMainScene::handleBackKey() {
    if (engine().input().keyPressed(eng::Key::Back)) pressBack();
}

}  // namespace pirouelle
