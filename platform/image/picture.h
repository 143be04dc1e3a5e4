#pragma once
// Pictures as plain RGBA pixels, safe to make and pass between threads: reading a PNG file (bounded in
// size, so an outside file cannot exhaust memory), shrinking with a box filter, writing a PNG.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace eng {

struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4 bytes, rows top to bottom
};

// The largest side a picture read from a file may have.
inline constexpr int kMaxPictureSide = 8192;

// Loads the PNG codec once, on the calling thread, before other threads read or write pictures.
void preparePngCodec();
// nullopt for a missing file, a file that is not a PNG, a damaged one or one too large.
std::optional<Picture> readPng(const std::filesystem::path& file);
// The picture shrunk (never grown) to fit in maxWidth x maxHeight, keeping its proportions.
Picture shrunkToFit(const Picture& picture, int maxWidth, int maxHeight);
// Writes through a side file and a rename, so a reader never meets half a PNG; false when it could not.
bool writePng(const Picture& picture, const std::filesystem::path& file);

}  // namespace eng
