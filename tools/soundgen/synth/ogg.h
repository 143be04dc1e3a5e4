#pragma once
// Ogg Vorbis files at the synthesiser's rate: the music is shipped compressed.
#include <filesystem>

#include "tools/soundgen/synth/signal.h"

namespace soundgen {

// quality: Vorbis' scale, -0.1 (smallest) to 1.0 (best). Throws std::runtime_error when the file
// cannot be encoded or written.
void writeOggVorbis(const std::filesystem::path& path, const Stereo& signal, float quality);

}  // namespace soundgen
