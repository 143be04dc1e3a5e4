#pragma once
// The photo scene's controller: the girl smiling in her outfit before a backdrop, a camera button that
// saves the screen (without the buttons) into the gallery, with a flash and a shutter sound, and an
// exit button that shows an interstitial first when one is loaded.
#include "core/ads/advert.h"
#include "frame/outfit_display.h"
#include "platform/core/object.h"
#include "platform/routine/routine.h"

namespace pirouelle {

class ScreenshotScript : public eng::Component {
public:
    static constexpr const char* kAlbum = "Pirouelle ";  // the trailing blank is part of the name

    OutfitLayers outfit;  // girl, eye, lips, hair_up, hair_down, up, down, sviter, ear, ukras, access, shoes, sumki
    eng::GameObject *exittt = nullptr, *foto = nullptr;  // exit and camera buttons
    eng::GameObject* albumBtn = nullptr;                 // opens the album
    eng::GameObject* vspyshka = nullptr;                 // the flash
    eng::GameObject* audio1 = nullptr;                   // the shutter
    Advert* ad = nullptr;

    void start() override;

    void CaptScreen();
    void exit();
    void cloth();
    eng::Routine TakeAndSaveScreenshot();

    // "Screenshot" + n + ".png".
    static std::string pictureName(int n);
};

void registerScreenshotScene(eng::Engine& engine);

}  // namespace pirouelle
