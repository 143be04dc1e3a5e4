// The start page's layout: a boutique background, the title, play, music, store and privacy buttons.
#include "core/start/start_scene.h"

#include "core/ads/advert.h"
#include "core/config.h"
#include "core/layout/ui_build.h"
#include "core/start/start_page.h"
#include "platform/audio/audio_source.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/render/camera.h"
#include "platform/resources/resources.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace pirouelle {

namespace {

using eng::UiRect;

// The object needs the "music" tag because Music counts the objects with that tag, itself
// included. Each build of the start scene creates one, and a surplus copy is removed by Music, not
// here.
void buildMusic(eng::Engine& e) {
    auto& music = e.scenes().create("Music");
    music.setTag("music");
    auto& src = music.add<eng::AudioSource>();
    src.clip = "music";
    src.loop = true;
    src.group = eng::AudioGroup::Music;
    src.volume = 0.8f;
    src.playOnAwake = true;
    music.add<Music>();
}

// The play button's own picture in full colour, swept round as the game arrives over the dimmed button.
eng::GameObject& loadingFill(eng::GameObject& play) {
    auto& fill = ui::image(play, "loadingFill", "ui/button/play_big", UiRect::stretch());
    auto& img = *fill.get<eng::Image>();
    img.fillMethod = eng::FillMethod::Radial360;
    img.fillOrigin = 0;
    // Starts empty and hidden. StartPageScript::playOnceContentArrives shows it and raises the
    // amount with the arrived share, so it stays unseen when the game is already complete at the
    // tap.
    img.fillAmount = 0;
    fill.setActive(false);
    return fill;
}

// The Advert and the page script go on the same object, because StartPageScript::start looks for
// the Advert on its own object. The button callbacks keep a reference to page, so that component
// must live as long as the buttons.
void buildStartScene(eng::Engine& e) {
    auto& cam = e.scenes().create("Main Camera");
    cam.setTag("MainCamera");
    cam.add<eng::Camera>();
    cam.add<Advert>();
    auto& page = cam.add<StartPageScript>();
    // The settings object lasts only for this function, so the page receives its own copies of
    // both links.
    GameConfig cfg = loadGameConfig(e.resources().assetsDir());
    page.storeLink = cfg.storeLink;
    page.privacyLink = cfg.privacyLink;
    buildMusic(e);

    auto& root = ui::canvas(e, "Canvas", 0);
    ui::image(root, "background", "scene/start/background", UiRect::stretch());
    // Centred on the same point as the title plate, (540, 560), so the rays turn around the title.
    auto& glow = ui::image(root, "rays", "ui/fx/rays", UiRect::centered(540, 560, 1000, 1000));
    glow.add<Rotate>();
    ui::image(root, "titlePlate", "scene/start/title_plate", UiRect::centered(540, 560, 940, 360));
    auto& title = ui::text(root, "title", "Pirouelle", 150, UiRect::centered(540, 545, 860, 220), ui::kWhite);
    auto& titleText = *title.get<eng::Text>();
    titleText.outlineWidth = 7;
    titleText.outlineColor = {0.42f, 0.2f, 0.36f, 1};
    titleText.shadowOffset = {0, 8};

    auto& play = ui::button(root, "playButton", "ui/button/play_big", UiRect::centered(540, 1180, 420, 420),
                            "loadGame", [&page] { page.loadGame(); });
    // The script gets these pointers here and uses them without looking the objects up by name, so
    // a button that is rebuilt must be assigned again.
    page.playButton = &play;
    // As a stretched child of the button, the fill covers exactly the button's area, and both use
    // the same picture.
    page.loadingFill = &loadingFill(play);
    auto& music = ui::button(root, "musicButton", "ui/button/icon/music", UiRect::centered(250, 1660, 170, 170),
                             "offMusic", [&page] { page.offMusic(); });
    auto& cross = ui::image(music, "krestik", "ui/icon/cross_off", UiRect::stretch(10, 10, 10, 10));
    // On a first run there is no stored music setting and StartPageScript::start leaves the cross
    // alone, so the hidden state set here is the one the player sees.
    cross.setActive(false);
    page.krestik = &cross;
    ui::button(root, "likeButton", "ui/button/icon/star", UiRect::centered(540, 1660, 170, 170), "Like",
               [&page] { page.Like(); });
    ui::button(root, "privacyButton", "ui/button/icon/info", UiRect::centered(830, 1660, 170, 170), "privacy",
               [&page] { page.privacy(); });
}

}  // namespace

// Nothing is built yet: the builder is only stored under the scene's name, so this has to run
// before "StartScene" is loaded.
void registerStartScene(eng::Engine& engine) { engine.scenes().registerScene("StartScene", buildStartScene); }

}  // namespace pirouelle
