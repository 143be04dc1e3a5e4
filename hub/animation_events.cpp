// The hub's animation events: its windows' clips close panels and play their sounds through these.
#include "core/anim/script_on_go.h"
#include "hub/main_scene.h"

namespace pirouelle {

// A clip reaches these handlers only by the exact text of the event name, so a name changed here
// must change in the clip too. Each handler holds the hub by reference, so the hub has to outlive
// the events.
void fillAnimationEvents(AnimationEvents& events, ScriptMainScene& h) {
    events.on("closedKassa", [&h] { h.wardrobe.backFromKassa(); });
    events.on("disPictureProduct", [&h] { h.wardrobe.outWindowProduct(); });
    events.on("AppearPresentRewardData", [&h] { h.dailyPresent.appearRewardPresentData(); });
    events.on("playCircle1", [&h] { h.settings.PlayCirclePress1(); });
    events.on("playCircle2", [&h] { h.settings.PlayCirclePress2(); });
    // One method serves five panels, and the text passed to it picks the panel.
    events.on("disPanGame", [&h] { h.disabledPanel("game"); });
    events.on("disPanSetting", [&h] { h.disabledPanel("settings"); });
    events.on("disPanShop", [&h] { h.disabledPanel("shop"); });
    events.on("disPanPresent", [&h] { h.disabledPanel("present"); });
    events.on("disPanLooks", [&h] { h.disabledPanel("looks"); });
    // The closing sounds have events of their own, apart from the disPan ones, so a clip can time
    // the sound separately from the moment its panel is disabled.
    events.on("closeGamePanelSound", [&h] { h.gameMenu.closeGamePanelSound(); });
    events.on("closeShopPanelSound", [&h] { h.shop.closeShopPanelSound(); });
    events.on("closePresentPanelSound", [&h] { h.dailyPresent.closePresentPanelSound(); });
    events.on("closeSettingPanelSound", [&h] { h.settings.closeSettingPanelSound(); });
    events.on("closeLooksPanelSound", [&h] { h.looks.closeLooksPanelSound(); });
    events.on("openWindowSound", [&h] { h.playEffectsSoundOpenWindow(); });
}

}  // namespace pirouelle
