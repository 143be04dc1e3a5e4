#include "platform/audio/audio_clip.h"

#include <AL/al.h>
#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace eng {

namespace {
struct WavData {
    Uint8* bytes = nullptr;
    Uint32 length = 0;
    ~WavData() {
        if (bytes) SDL_FreeWAV(bytes);
    }
};
}  // namespace

bool loadOggPcm(const std::filesystem::path& file, PcmSound& out, std::string& error) {
    int channels = 0, rate = 0;
    short* decoded = nullptr;
    int frames = stb_vorbis_decode_filename(file.string().c_str(), &channels, &rate, &decoded);
    std::unique_ptr<short, decltype(&std::free)> owned(decoded, &std::free);
    if (frames < 0 || !decoded || channels < 1 || rate <= 0) {
        error = "not a readable Ogg Vorbis file";
        return false;
    }
    // The mixer plays mono and stereo; further channels are dropped, the first two kept.
    int kept = std::min(channels, 2);
    out.channels = kept;
    out.rate = rate;
    out.samples.resize(size_t(frames) * size_t(kept));
    for (size_t f = 0; f < size_t(frames); ++f)
        for (int c = 0; c < kept; ++c) out.samples[f * size_t(kept) + size_t(c)] = decoded[f * size_t(channels) + size_t(c)];
    return true;
}

bool loadPcm(const std::filesystem::path& file, PcmSound& out, std::string& error) {
    return file.extension() == ".ogg" ? loadOggPcm(file, out, error) : loadWavPcm(file, out, error);
}

bool loadWavPcm(const std::filesystem::path& file, PcmSound& out, std::string& error) {
    SDL_AudioSpec spec{};
    WavData wav;
    if (!SDL_LoadWAV(file.string().c_str(), &spec, &wav.bytes, &wav.length)) {
        error = SDL_GetError();
        return false;
    }
    int channels = spec.channels >= 2 ? 2 : 1;
    SDL_AudioCVT cvt;
    int need = SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, Uint8(channels), spec.freq);
    if (need < 0) {
        error = SDL_GetError();
        return false;
    }
    std::vector<Uint8> buf(size_t(wav.length) * size_t(std::max(1, cvt.len_mult)));
    std::memcpy(buf.data(), wav.bytes, wav.length);
    size_t bytes = wav.length;
    if (need > 0) {
        cvt.len = int(wav.length);
        cvt.buf = buf.data();
        if (SDL_ConvertAudio(&cvt) != 0) {
            error = SDL_GetError();
            return false;
        }
        bytes = size_t(cvt.len_cvt);
    }
    out.channels = channels;
    out.rate = spec.freq;
    out.samples.resize(bytes / sizeof(int16_t));
    std::memcpy(out.samples.data(), buf.data(), out.samples.size() * sizeof(int16_t));
    return true;
}

AudioClip::AudioClip(std::string name, const PcmSound& pcm, bool withBuffer)
    : name_(std::move(name)), seconds_(pcm.seconds()), channels_(pcm.channels) {
    if (!withBuffer || pcm.samples.empty()) return;
    ALuint b = 0;
    alGetError();
    alGenBuffers(1, &b);
    if (alGetError() != AL_NO_ERROR) return;
    alBufferData(b, pcm.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.samples.data(),
                 ALsizei(pcm.samples.size() * sizeof(int16_t)), pcm.rate);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &b);
        return;
    }
    buffer_ = b;
}

AudioClip::~AudioClip() {
    if (buffer_) {
        ALuint b = buffer_;
        alDeleteBuffers(1, &b);
    }
}

}  // namespace eng
