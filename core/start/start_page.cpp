/*
 * Runs the start page: it starts the ads, applies the stored music setting and opens the hub once
 * the game's resources have arrived. The "Music" key is the lasting state, and the mixer volume
 * and the cross picture are set to match it. Opening the hub either happens at once or is left to
 * a single routine that polls the arrival each frame. The small components beside it keep one
 * music object, open a link and turn a decoration.
 */
#include "core/start/start_page.h"

#include "core/ads/advert.h"
#include "core/state/keys.h"
#include "core/view.h"
#include "platform/ads/ad_network.h"
#include "platform/audio/audio.h"
#include "platform/core/scene.h"
#include "platform/device/device.h"
#include "platform/engine/engine.h"
#include "platform/resources/resources.h"
#include "platform/routine/routine.h"
#include "platform/store/store.h"

namespace pirouelle {

void StartPageScript::start() {
    ad = object().get<Advert>();
    engine().ads().initialize([] {});
    if (ad) ad->bannerShow();
    auto& store = engine().store();
    if (store.has("Music")) {
        bool on = isOn(store.getString("Music"));
        engine().audio().setParameter("MusicVolume", on ? kVolumeOn : kVolumeOff);
        view::show(krestik, !on);
    } else {
        // The default is written down as well as applied. Otherwise the first tap in offMusic
        // would read the missing value as off and switch the music on instead of off.
        store.setString("Music", "on");
        engine().audio().setParameter("MusicVolume", kVolumeOn);
    }
}

void StartPageScript::loadGame() {
    // Without this guard each further tap during the wait would start another routine, and each of
    // those would load the hub.
    if (waiting_) return;
    if (engine().resources().arrival().complete) {
        engine().scenes().load("Main");
        return;
    }
    waiting_ = true;
    engine().routines().start(object(), playOnceContentArrives());
}

// A tap on play before the rest of the game has arrived: the button fills as it comes, then the hub opens.
eng::Routine StartPageScript::playOnceContentArrives() {
    view::setInteractable(playButton, false);
    view::show(loadingFill);
    // The state is fetched anew each frame, because a holds only one reading. The loop leaves on a
    // complete reading without drawing its share, hence the full fill set after it.
    for (auto a = engine().resources().arrival(); !a.complete; a = engine().resources().arrival()) {
        view::setFill(loadingFill, a.share);
        co_await eng::nextFrame();
    }
    view::setFill(loadingFill, 1);
    engine().scenes().load("Main");
}

// Works as a toggle: from "on" it stores "off", drops the volume to -80 and shows the cross; from
// any other value it does the reverse.
void StartPageScript::offMusic() {
    auto& store = engine().store();
    bool wasOn = isOn(store.getString("Music"));
    store.setString("Music", wasOn ? "off" : "on");
    engine().audio().setParameter("MusicVolume", wasOn ? kVolumeOff : kVolumeOn);
    view::show(krestik, wasOn);
}

void StartPageScript::Like() { engine().device().openUrl(storeLink); }
void StartPageScript::privacy() { engine().device().openUrl(privacyLink); }

void Music::awake() {
    auto& scenes = engine().scenes();
    // This object carries the tag too and is counted, so 2 means that another music object is
    // already there.
    if (scenes.findAllWithTag("music").size() >= 2) {
        scenes.destroy(object());
        return;
    }
    // Only an object without a parent is kept across scene loads. When the start page is built
    // again, its new copy meets the kept one in the check above.
    if (!object().parent()) scenes.dontDestroyOnLoad(object());
}

void PressLike::like() { engine().device().openUrl(s); }

void Rotate::update(float) { object().transform.localRotation += 1.0f; }

}  // namespace pirouelle
