/*
 * Decodes WAV and Ogg Vorbis files into 16-bit samples of one or two channels and uploads them to
 * OpenAL buffers. loadPcm picks the decoder, the loader fills a PcmSound, and AudioClip keeps its
 * length and, if asked, a buffer made from it. The loaders make no OpenAL calls, so they can run
 * on a worker thread; making or destroying a clip's buffer needs the current context.
 */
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

namespace {
struct VorbisClose {
    void operator()(stb_vorbis* v) const { stb_vorbis_close(v); }
};
}  // namespace

bool loadOggPcm(const std::filesystem::path& file, PcmSound& out, std::string& error, PcmRead read) {
    int failure = 0;
    std::unique_ptr<stb_vorbis, VorbisClose> v(stb_vorbis_open_filename(file.string().c_str(), &failure, nullptr));
    const stb_vorbis_info info = v ? stb_vorbis_get_info(v.get()) : stb_vorbis_info{};
    const unsigned frames = v ? stb_vorbis_stream_length_in_samples(v.get()) : 0;
    // A failed open leaves info zeroed and frames 0, so this one test covers it along with an
    // empty stream.
    if (!v || info.channels < 1 || info.sample_rate == 0 || frames == 0) {
        error = "not a readable Ogg Vorbis file";
        return false;
    }
    // The mixer plays mono and stereo; further channels are dropped, the first two kept.
    const int kept = std::min(info.channels, 2);
    out.channels = kept;
    out.rate = int(info.sample_rate);
    out.frames = frames;
    out.samples.clear();
    // Here frames is the length the stream reports, with nothing decoded.
    if (read == PcmRead::LengthOnly) return true;
    // Decoded a block at a time straight into the samples: the whole sound is held once.
    out.samples.reserve(size_t(frames) * size_t(kept));
    std::vector<short> block(size_t(8192) * size_t(info.channels));  // more than a Vorbis frame holds
    for (;;) {
        const int got = stb_vorbis_get_frame_short_interleaved(v.get(), info.channels, block.data(), int(block.size()));
        if (got <= 0) break;
        // With 6 channels, frame 2 starts at block[12], and only block[12] and block[13] are kept.
        for (size_t f = 0; f < size_t(got); ++f)
            for (int c = 0; c < kept; ++c) out.samples.push_back(block[f * size_t(info.channels) + size_t(c)]);
    }
    // Counted from what was decoded, which replaces the length the stream reported.
    out.frames = out.samples.size() / size_t(kept);
    if (out.frames == 0) {
        error = "not a readable Ogg Vorbis file";
        return false;
    }
    return true;
}

bool loadPcm(const std::filesystem::path& file, PcmSound& out, std::string& error, PcmRead read) {
    // Anything but exactly ".ogg" goes to the WAV loader, which takes no read mode and decodes the
    // samples either way.
    return file.extension() == ".ogg" ? loadOggPcm(file, out, error, read) : loadWavPcm(file, out, error);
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
    // The rate stays the file's own; only sample format and channel count change. A result of 0
    // means the data already fits.
    int need = SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, Uint8(channels), spec.freq);
    if (need < 0) {
        error = SDL_GetError();
        return false;
    }
    // SDL converts in place, so the buffer needs room for the data at its largest: 1000 bytes of
    // 8-bit mono become 2000.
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
    // 4000 bytes of stereo make 2000 samples and 1000 frames.
    out.frames = out.samples.size() / size_t(channels);
    return true;
}

AudioClip::AudioClip(std::string name, const PcmSound& pcm, bool withBuffer)
    : name_(std::move(name)), seconds_(pcm.seconds()), channels_(pcm.channels) {
    if (!withBuffer || pcm.samples.empty()) return;
    ALuint b = 0;
    alGetError();
    alGenBuffers(1, &b);
    // buffer_ stays 0 on failure; the clip keeps its length, and its voices run on game time.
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
