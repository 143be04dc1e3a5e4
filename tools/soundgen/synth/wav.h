#pragma once
// 16-bit PCM WAV files at the synthesiser's rate.
#include <filesystem>

#include "tools/soundgen/synth/signal.h"

namespace soundgen {

// Throws std::runtime_error when the file cannot be written.
void writeWav(const std::filesystem::path& path, const Mono& signal);
void writeWav(const std::filesystem::path& path, const Stereo& signal);

}  // namespace soundgen
