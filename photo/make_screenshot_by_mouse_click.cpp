/*
 * Turns a secondary-button press into a screenshot request, with a file name built from a running
 * counter, the design size and the active scene.
 */
#include "photo/make_screenshot_by_mouse_click.h"

#include <cstdio>

#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"

namespace pirouelle {

std::string MakeScreenshotByMouseClick::fileName(int counter, int width, int height, const std::string& scene) {
    char number[16];
    // Pads to at least two digits: 1 gives "01", while 100 stays "100".
    std::snprintf(number, sizeof number, "%02d", counter);
    return "Assets/Screenshots/Sreenshot" + std::string(number) + "_" + std::to_string(width) + "x" +
           std::to_string(height) + "__SceneID" + scene + ".png";
}

void MakeScreenshotByMouseClick::update(float) {
    auto& e = engine();
    if (!e.input().secondaryPressed()) return;
    // The camera's picture is the whole design screen.
    const int width = int(eng::kDesignWidth), height = int(eng::kDesignHeight);
    e.renderer().screenshot(fileName(counter, width, height, e.scenes().activeName()),
                            eng::Renderer::Capture::DesignScreen);
    // Advances after the request, so the next press gets a different name.
    ++counter;
}

}  // namespace pirouelle
