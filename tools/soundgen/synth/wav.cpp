/*
 * Assembles a complete WAV file in memory, a 44-byte header followed by the samples, and writes it
 * out in one go. Both public overloads only collect pointers to their channels and share one
 * writer, so the signal is not copied before conversion.
 */
#include "tools/soundgen/synth/wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace soundgen {
namespace {

void putU32(std::vector<char>& out, std::uint32_t v) {
    // Shifting puts the low byte first, as WAV requires, whatever the byte order of the machine.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

void putU16(std::vector<char>& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

void putText(std::vector<char>& out, const char* four) { out.insert(out.end(), four, four + 4); }

std::int16_t toPcm(float s) {
    // Clamping comes before the cast so that loud samples flatten instead of wrapping round. 0.5
    // becomes 16384, and full scale is 32767 either way.
    const double scaled = std::round(std::clamp<double>(s, -1.0, 1.0) * 32767.0);
    return static_cast<std::int16_t>(scaled);
}

void write(const std::filesystem::path& path, const std::vector<const Mono*>& channels) {
    const std::uint16_t count = static_cast<std::uint16_t>(channels.size());
    // The first channel sets the length, so the list must not be empty and no other channel may be
    // shorter.
    const std::size_t frames = channels.front()->size();
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(frames * count * 2);
    std::vector<char> bytes;
    bytes.reserve(44 + dataBytes);
    putText(bytes, "RIFF");
    // The RIFF size leaves out its own tag and size field: 44 - 8 = 36.
    putU32(bytes, 36 + dataBytes);
    putText(bytes, "WAVE");
    putText(bytes, "fmt ");
    putU32(bytes, 16);
    putU16(bytes, 1);  // PCM
    putU16(bytes, count);
    putU32(bytes, kSampleRate);
    putU32(bytes, kSampleRate * count * 2);
    putU16(bytes, static_cast<std::uint16_t>(count * 2));
    putU16(bytes, 16);
    putText(bytes, "data");
    putU32(bytes, dataBytes);
    for (std::size_t i = 0; i < frames; ++i) {
        for (const Mono* channel : channels) putU16(bytes, static_cast<std::uint16_t>(toPcm((*channel)[i])));
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed open also leaves the stream in a failed state, so this test catches it too.
    if (!file) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

void writeWav(const std::filesystem::path& path, const Mono& signal) { write(path, {&signal}); }

void writeWav(const std::filesystem::path& path, const Stereo& signal) {
    write(path, {&signal.left, &signal.right});
}

}  // namespace soundgen
