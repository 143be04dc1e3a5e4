#pragma once
// The game as a web page: the browser drives the frames, saves persist to the page's storage.
#include <functional>

namespace eng {
class Engine;
}

namespace pirouelle {

// Where the page mounts persistent storage and where it unpacks the content.
inline constexpr const char* kBrowserSaveDir = "/save";
inline constexpr const char* kBrowserContentDir = "/assets";

#ifdef __EMSCRIPTEN__
struct BrowserFrames {
    std::function<void()> realTime;         // one frame as long as the time since the last
    std::function<void(double)> fixedStep;  // one frame of that many seconds
};
// Hands the frames to the browser (one per animation frame) and never returns.
[[noreturn]] void playInBrowser(eng::Engine& engine, BrowserFrames frames);
#endif

}  // namespace pirouelle
