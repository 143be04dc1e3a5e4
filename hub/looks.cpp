// Saved looks: the outfit kept in one of four slots and put on again in one frame. Each slot shows her in
// its look; a look with garments she no longer owns puts on the rest and says so.
#include "core/state/outfit_path.h"
#include "core/view.h"
#include "hub/main_scene.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/store/store.h"

namespace pirouelle {

void ScriptMainScene::openLooks() {
    // The product window is the wardrobe's; it is closed only when it is open.
    if (view::shown(engine().scenes().find("kassa"))) backFromKassa();
    showLooks();
    view::hide(panelReplaceLook);
    openPanel(panelLooks, &ScriptMainScene::OpenPanelLooksSound);
}

void ScriptMainScene::closeLooks() {
    view::hide(panelReplaceLook);
    closePanel(looksWindow);
}

void ScriptMainScene::showLooks() {
    const auto& store = engine().store();
    for (int i = 0; i < saved_look::kSlots; ++i) {
        LookSlot& slot = lookSlots[size_t(i)];
        const auto look = saved_look::read(store, i);
        view::show(slot.empty, !look);
        view::show(slot.doll, look.has_value());
        view::show(slot.incomplete, look && saved_look::ownedPart(store, *look) != *look);
        if (look) cloth(slot.layers, [&look](const std::string& key) { return look->at(key); }, OutfitVariant::Photo);
    }
}

void ScriptMainScene::pressLook(int slot) {
    const auto look = saved_look::read(engine().store(), slot);
    if (!look) return;
    wearLook(saved_look::ownedPart(engine().store(), *look));
    playEffectsSound(bril3);
    view::playEffect(effectDressUp);
    closeLooks();
}

void ScriptMainScene::wearLook(const saved_look::Look& look) {
    auto& store = engine().store();
    for (eng::GameObject* layer : garmentLayers) clearLayer(layer);
    offHvostEye();
    for (const char* key : saved_look::kOutfitKeys)
        if (outfit_path::soundPath(key, "").empty()) store.setString(key, "");
    for (size_t i = 0; i < look.paths.size(); ++i)
        if (const auto garment = outfit_path::parse(saved_look::kOutfitKeys[i], look.paths[i]))
            dressup(garment->type, garment->num, 2);
}

void ScriptMainScene::pressSaveLook(int slot) {
    if (slot < 0 || slot >= saved_look::kSlots) return;
    if (saved_look::read(engine().store(), slot)) {
        lookToReplace = slot;
        view::show(panelReplaceLook);
        return;
    }
    saved_look::write(engine().store(), slot, saved_look::current(engine().store()));
    playEffectsSound(bril4);
    showLooks();
}

void ScriptMainScene::yesReplaceLook() {
    view::hide(panelReplaceLook);
    if (lookToReplace < 0) return;
    saved_look::write(engine().store(), lookToReplace, saved_look::current(engine().store()));
    lookToReplace = -1;
    playEffectsSound(bril4);
    showLooks();
}

void ScriptMainScene::noReplaceLook() {
    view::hide(panelReplaceLook);
    lookToReplace = -1;
}

}  // namespace pirouelle
