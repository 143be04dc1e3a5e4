/*
 * Takes a garment off the girl when its layer is touched, both on screen and in the store. A touch
 * plays the hub's sound, clears the layer and then empties the stored path that belongs to the
 * object's tag. Some tags need more: a top layer may bring the blouse back, a pet also hides its
 * separate parts, and earrings go with the ear piece. The hub is looked up once and kept, and
 * without it a touch does nothing.
 */
#include "hub/close_cloth.h"

#include "core/state/outfit_path.h"
#include "core/view.h"
#include "hub/main_scene.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/store/store.h"

namespace pirouelle {

// May return null. A failed search is not remembered, so the next call looks again.
ScriptMainScene* CloseCloth::hub() {
    if (!mc)
        if (eng::GameObject* camera = engine().scenes().findWithTag("MainCamera")) mc = camera->get<ScriptMainScene>();
    return mc;
}

void CloseCloth::start() { hub(); }

void CloseCloth::onTouchDown() {
    ScriptMainScene* h = hub();
    if (!h) return;
    h->CloseClothSound();
    h->outfit.clearLayer(&object());
    parseDel();
}

void CloseCloth::parseDel() {
    ScriptMainScene* h = hub();
    if (!h) return;
    auto& store = engine().store();
    const std::string& tag = object().tag();
    if (tag == "up") {
        store.setString("PathUp", "");
    } else if (tag == "down") {
        store.setString("PathDown", "");
    } else if (tag == "sviter") {
        // Read before the key is emptied below, since the stored path decides whether the blouse
        // is restated. With "sviter/4" it is, with "kurtka/2" it is not, and a blouse path without
        // exactly three parts is left alone.
        const std::string top = outfit_path::stored(store, "PathSviter");
        const std::string type = outfit_path::part(top, 0);
        const auto blouse = outfit_path::split(outfit_path::stored(store, "PathUp"));
        // The blouse under a sweater or a jacket other than jacket 2 shows whole again.
        if ((type == "sviter" || (type == "kurtka" && top != "kurtka/2")) && blouse.size() == 3)
            h->outfit.restateBlusa(blouse[2]);
        store.setString("PathSviter", "");
    } else if (tag == "sumki") {
        store.setString("PathSumki", "");
    } else if (tag == "access") {
        store.setString("PathAccess", "");
    } else if (tag == "pet") {
        // A second part of "1" means the cat and anything else the dog, so this too must be read
        // before the key is emptied.
        const bool cat = outfit_path::part(outfit_path::stored(store, "PathPet"), 1) == "1";
        for (const char* partTag : {cat ? "eyecat" : "eyedog", cat ? "hvostcat" : "hvostdog"})
            for (eng::GameObject* part : engine().scenes().findAllWithTag(partTag)) view::hide(part);
        store.setString("PathPet", "");
    } else if (tag == "ukras") {
        // Earrings and the ear piece they hang from go together, whichever of the two was touched.
        h->outfit.clearLayer(h->outfit.ukras);
        h->outfit.clearLayer(h->outfit.ear);
        store.setString("PathUkras", "");
    } else if (tag == "shoes") {
        store.setString("PathShoes", "");
    }
}

}  // namespace pirouelle
