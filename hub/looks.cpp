// Saved looks: the outfit kept in one of four slots and put on again in one frame. Each slot shows her in
// its look; a look with garments she no longer owns puts on the rest and says so.
#include "core/state/outfit_path.h"
#include "core/view.h"
#include "hub/looks.h"
#include "hub/outfit.h"
#include "hub/wardrobe.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/store/store.h"

namespace pirouelle {

// The slots are redrawn and the replace question is hidden before the panel opens, so it shows the
// stored looks and no question left from last time.
void Looks::openLooks() {
    wardrobe.closeProductWindow();
    showLooks();
    view::hide(panelReplaceLook);
    hub.openPanel(panelLooks);
    OpenPanelLooksSound();
}

void Looks::closeLooks() {
    view::hide(panelReplaceLook);
    hub.closePanel(looksWindow);
}

// Each slot is read from the store again, so this has to follow every write. An empty slot hides
// its doll and leaves the doll's layers as they were.
void Looks::showLooks() {
    const auto& store = hub.engine().store();
    for (int i = 0; i < saved_look::kSlots; ++i) {
        LookSlot& slot = lookSlots[size_t(i)];
        const auto look = saved_look::read(store, i);
        view::show(slot.empty, !look);
        view::show(slot.doll, look.has_value());
        // One garment missing from the owned part is enough to make the two looks differ and show
        // the mark.
        view::show(slot.incomplete, look && saved_look::ownedPart(store, *look) != *look);
        if (look) cloth(slot.layers, [&look](const std::string& key) { return look->at(key); }, OutfitVariant::Photo);
    }
}

void Looks::pressLook(int slot) {
    const auto look = saved_look::read(hub.engine().store(), slot);
    if (!look) return;
    wearLook(saved_look::ownedPart(hub.engine().store(), *look));
    hub.playEffectsSound(hub.bril3);
    view::playEffect(outfit.effectDressUp);
    closeLooks();
}

void Looks::wearLook(const saved_look::Look& look) {
    auto& store = hub.engine().store();
    for (eng::GameObject* layer : hub.garmentLayers) outfit.clearLayer(layer);
    outfit.offHvostEye();
    // Clearing a layer leaves its stored path, so after a look without shoes the old PathShoes
    // would remain and initCloth would put them back on. A key for which soundPath gives a path
    // even for an empty one keeps its value.
    for (const char* key : saved_look::kOutfitKeys)
        if (outfit_path::soundPath(key, "").empty()) store.setString(key, "");
    // Start value 2 means no sparkle and no half-second wait for a dress, yet a dress still takes
    // the blouse off. A path that does not parse is skipped.
    for (size_t i = 0; i < look.paths.size(); ++i)
        if (const auto garment = outfit_path::parse(saved_look::kOutfitKeys[i], look.paths[i]))
            outfit.dressup(garment->type, garment->num, 2);
}

void Looks::pressSaveLook(int slot) {
    if (slot < 0 || slot >= saved_look::kSlots) return;
    // A used slot is only remembered here; nothing is written until yesReplaceLook.
    if (saved_look::read(hub.engine().store(), slot)) {
        lookToReplace = slot;
        view::show(panelReplaceLook);
        return;
    }
    saved_look::write(hub.engine().store(), slot, saved_look::current(hub.engine().store()));
    hub.playEffectsSound(hub.bril4);
    showLooks();
}

void Looks::yesReplaceLook() {
    view::hide(panelReplaceLook);
    if (lookToReplace < 0) return;
    saved_look::write(hub.engine().store(), lookToReplace, saved_look::current(hub.engine().store()));
    // With -1 back in place, a second yes finds no slot and writes nothing.
    lookToReplace = -1;
    hub.playEffectsSound(hub.bril4);
    showLooks();
}

void Looks::noReplaceLook() {
    view::hide(panelReplaceLook);
    lookToReplace = -1;
}

void Looks::OpenPanelLooksSound() { hub.playPanelSound(panelLooks, hub.appearSound); }
void Looks::closeLooksPanelSound() { hub.playPanelSound(panelLooks, hub.disSound); }

}  // namespace pirouelle
