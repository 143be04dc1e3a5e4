#pragma once
// A developer's capture tool any scene may carry: each press of the right mouse button saves the screen
// as a numbered PNG under Assets/Screenshots/, named with the screen size and the scene.
#include <string>

#include "platform/core/object.h"

namespace pirouelle {

class MakeScreenshotByMouseClick : public eng::Component {
public:
    int counter = 1;

    void update(float dt) override;

    // "Assets/Screenshots/Sreenshot01_1080x1920__SceneIDScreenshot.png" for the first one.
    static std::string fileName(int counter, int width, int height, const std::string& scene);
};

}  // namespace pirouelle
