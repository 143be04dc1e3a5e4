#pragma once
// SDL_ttf, opened the first time text needs it. A start maps neither it nor the chain it pulls in
// (FreeType, HarfBuzz, GLib...); a helper thread opens it while the window is made. Outside the browser
// build the game defines SDL_ttf's calls itself (ttf_library.cpp), each forwarding to the library; without
// it they fail the way SDL_ttf's own do (null, -1) and the log says why, once.

namespace eng::ttf {

// Opens the library now, on the calling thread; false when it cannot be opened.
bool open();

}  // namespace eng::ttf
