// The hub scene: camera and controller, the advertising service, sounds, background, girl, HUD, panels.
#include "core/ads/advert.h"
#include "core/anim/script_on_go.h"
#include "core/layout/hud_layout.h"
#include "core/layout/ui_build.h"
#include "core/start/start_page.h"
#include "hub/layout/hub_layout.h"
#include "hub/main_scene.h"
#include "platform/audio/audio_source.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/render/camera.h"

namespace pirouelle {

namespace {

eng::GameObject& audioSource(eng::Engine& e, const char* name, const char* clip) {
    auto& o = e.scenes().create(name);
    auto& src = o.add<eng::AudioSource>();
    src.clip = clip;
    src.group = eng::AudioGroup::Sound;
    return o;
}

void buildMainScene(eng::Engine& e) {
    auto& cam = e.scenes().create("Main Camera");
    cam.setTag("MainCamera");
    cam.add<eng::Camera>();
    auto& hub = cam.add<ScriptMainScene>();
    fillAnimationEvents(cam.add<AnimationEvents>(), hub);
    auto& ads = e.scenes().create("Ads");
    ads.setTag("Ads");
    ads.add<Advert>();

    hub.uiAudio = &audioSource(e, "uiAudio", "click");
    // No clip of its own: the effects are played on it by name, as one-shots.
    hub.effectsAudio = &audioSource(e, "effectsAudio", "");
    hub.progress.effectsAudio = hub.effectsAudio;
    // A new level opens further garments: the list and the new marks are built again.
    hub.progress.rebuildWardrobe = [&hub] {
        // Choosing the type that is already chosen builds its list again and leaves the player on
        // the same type. The type is read when the level rises, not when this is set up.
        hub.wardrobe.ChooseTypeCloth(hub.wardrobe.typeCloth);
        hub.wardrobe.checkNewTypeCloth();
    };

    // The three canvases are given the orders -10, 0 and 10, so that the room's picture lies
    // behind, the HUD and the wardrobe come next, and the panels lie over both.
    auto& back = ui::canvas(e, "BackgroundCanvas", -10);
    ui::image(back, "background", "scene/hub/background", eng::UiRect::stretch());
    buildGirl(e, hub.outfit, hub.dirtiness);
    auto& front = ui::canvas(e, "Canvas", 0);
    buildHud(front, hub.progress);
    buildSideButtons(front, hub);
    buildWardrobe(front, hub.wardrobe);
    auto& panels = ui::canvas(e, "PanelCanvas", 10);
    buildPanels(panels, hub);
}

}  // namespace

// Only hands over the builder under the scene's name; nothing is created until the scene is
// loaded.
void registerMainScene(eng::Engine& engine) { engine.scenes().registerScene("Main", buildMainScene); }

}  // namespace pirouelle
