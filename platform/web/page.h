#pragma once
// What the game asks of the web page it runs in. Outside the browser these do nothing.
#include <cstdint>
#include "platform/resources/resources.h"
#include <string>
#include <vector>

namespace eng::web {

// Copies the saved files to the browser's persistent storage. One copy runs at a time; a request
// made during a copy starts another when it ends, so the last commit always reaches storage.
void persistSaves();

// The content after the start package, which the page downloads while the start page shows.
Arrival contentArrival();

// Tells the page the size of the game's logical picture (design pixels), so the canvas takes its shape.
void fitPicture(int width, int height);

// Hands the player a file as a download (the share sheet is not used: a download works everywhere).
void offerDownload(const std::vector<uint8_t>& bytes, const std::string& fileName, const std::string& mimeType);

}  // namespace eng::web
