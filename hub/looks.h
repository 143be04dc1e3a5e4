#pragma once
// Saved looks: four slots, each a whole outfit she is shown in, put on by the wardrobe's rules.
#include <array>

#include "core/state/saved_look.h"
#include "frame/outfit_display.h"
#include "hub/hub_common.h"

namespace pirouelle {

struct Outfit;
struct Wardrobe;

struct Looks {
    Looks(HubCommon& hub_, Outfit& outfit_, Wardrobe& wardrobe_)
        : hub(hub_), outfit(outfit_), wardrobe(wardrobe_) {}
    HubCommon& hub;
    Outfit& outfit;      // a look is worn
    Wardrobe& wardrobe;  // its product window closes under the panel

    struct LookSlot {
        eng::GameObject *frame = nullptr, *doll = nullptr, *empty = nullptr, *incomplete = nullptr;
        OutfitLayers layers;
    };
    std::array<LookSlot, saved_look::kSlots> lookSlots{};
    eng::GameObject *panelLooks = nullptr, *looksWindow = nullptr, *panelReplaceLook = nullptr;
    int lookToReplace = -1;  // the slot the question is about

    void openLooks();
    void closeLooks();
    void OpenPanelLooksSound();
    void closeLooksPanelSound();
    void showLooks();
    void pressLook(int slot);
    void pressSaveLook(int slot);
    void yesReplaceLook();
    void noReplaceLook();
    // Every garment layer bare, then each piece of the look put on in the keys' order.
    void wearLook(const saved_look::Look& look);
};

}  // namespace pirouelle
