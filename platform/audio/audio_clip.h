#pragma once
// A sound loaded from a WAV or Ogg Vorbis file as 16-bit mono or stereo samples; with a device, held in an OpenAL buffer.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace eng {

struct PcmSound {
    std::vector<int16_t> samples;  // interleaved; none when only the length was read
    int channels = 1;              // 1 or 2
    int rate = 44100;
    size_t frames = 0;  // samples per channel
    double seconds() const { return rate > 0 ? double(frames) / rate : 0.0; }
};

// What to read of a sound: its samples, or (with no device to play them) only its format and length.
enum class PcmRead { Samples, LengthOnly };

// Decodes a WAV file with SDL and converts it to 16-bit; false (and the reason) on failure.
bool loadWavPcm(const std::filesystem::path& file, PcmSound& out, std::string& error);
// Decodes a whole Ogg Vorbis file to 16-bit samples; false (and the reason) on failure.
bool loadOggPcm(const std::filesystem::path& file, PcmSound& out, std::string& error,
                PcmRead read = PcmRead::Samples);
// Either of the above, by the file's extension.
bool loadPcm(const std::filesystem::path& file, PcmSound& out, std::string& error, PcmRead read = PcmRead::Samples);

class AudioClip {
public:
    // withBuffer: upload to an OpenAL buffer (the caller has a current context).
    AudioClip(std::string name, const PcmSound& pcm, bool withBuffer);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return name_; }
    double seconds() const { return seconds_; }
    int channels() const { return channels_; }
    uint32_t buffer() const { return buffer_; }

private:
    std::string name_;
    double seconds_ = 0;
    int channels_ = 1;
    uint32_t buffer_ = 0;
};

}  // namespace eng
