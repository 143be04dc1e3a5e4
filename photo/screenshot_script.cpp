#include "photo/screenshot_script.h"

#include <algorithm>
#include <limits>

#include "core/notice/notice.h"
#include "core/view.h"
#include "platform/core/scene.h"
#include "platform/device/device.h"
#include "platform/engine/engine.h"
#include "platform/render/renderer.h"
#include "platform/store/store.h"

namespace pirouelle {

std::string ScreenshotScript::pictureName(int n) { return "Screenshot" + std::to_string(n) + ".png"; }

void ScreenshotScript::start() {
    ad = findAdvert(engine());
    if (ad) ad->loadOb();
    cloth();
    // Every visit numbers its pictures from 1 again.
    engine().store().setInt("NumScreenshot", 1);
}

void ScreenshotScript::cloth() { pirouelle::cloth(outfit, engine().store(), OutfitVariant::Photo); }

void ScreenshotScript::CaptScreen() {
    view::hide(exittt);
    view::hide(foto);
    view::hide(albumBtn);
    view::show(vspyshka);
    view::playEffect(vspyshka);
    view::playSource(audio1);
    engine().routines().start(object(), TakeAndSaveScreenshot());
}

eng::Routine ScreenshotScript::TakeAndSaveScreenshot() {
    co_await eng::endOfFrame();  // the frame is drawn without the two buttons
    auto& e = engine();
    const std::vector<uint8_t> png = e.renderer().capturePng(eng::Renderer::Capture::DesignScreen);
    // The visit's counter is where the search starts; a picture already in the album is never replaced.
    int n = std::max(1, e.store().getInt("NumScreenshot"));
    while (n < std::numeric_limits<int>::max() && e.device().galleryHas(kAlbum, pictureName(n))) ++n;
    if (!png.empty() && e.device().saveToGallery(png, kAlbum, pictureName(n))) {
        e.store().setInt("NumScreenshot", n + 1);
    } else {
        // The player is told, and a photo that is not in the album is not counted.
        showNotice(e, NoticeText::PhotoNotSaved, png.empty() ? "the screen capture is empty" : e.device().lastGalleryError());
    }
    view::show(exittt);
    view::show(foto);
    view::show(albumBtn);
}

void ScreenshotScript::exit() {
    if (ad && ad->getLoadedInterstitial()) ad->ObView();  // its closing loads the hub
    else engine().scenes().load("Main");
}

}  // namespace pirouelle
