#pragma once
// Audio: clips from sounds/NAME.wav or .ogg, sources on objects, and a mixer with two groups whose levels are
// the parameters "MusicVolume" and "SoundVolume" in decibels (0 on, -80 silent). Without an audio device
// everything still runs and every play is recorded, so tests can see what would have been heard.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Engine;
class AudioClip;
class AudioSource;

enum class AudioGroup { Music, Sound };

struct PlayedSound {
    std::string clip;
    std::string source;  // path of the source's object
    float pitch = 1;
};

using VoiceId = uint64_t;

// What a voice sounds like; its gain is volume times its group's gain.
struct VoiceSettings {
    AudioGroup group = AudioGroup::Sound;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
};

// A live voice as tests and tools see it.
struct VoiceInfo {
    VoiceId id = 0;
    std::string clip;
    AudioGroup group = AudioGroup::Sound;
    float gain = 1;  // what reaches the output: volume times group gain
    float pitch = 1;
    bool loop = false;
    uint32_t alSource = 0;  // 0 without a device
};

class AudioSystem {
public:
    AudioSystem(Engine& engine, bool openDevice);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    bool hasDevice() const;
    // "MusicVolume" or "SoundVolume"; other names are ignored. Applies to every live voice at once.
    void setParameter(const std::string& name, float decibels);
    float parameter(const std::string& name) const;
    float groupGain(AudioGroup g) const;
    // 10^(dB/20), with -80 dB and below exactly silent.
    static float decibelsToGain(float decibels);

    void recordPlay(PlayedSound p);
    std::vector<PlayedSound> takePlayed();

    // Once a frame: starts the sources' play-on-awake, keeps their voices in step with their volume and
    // pitch, frees finished voices.
    void update();

    // The clip of that name, loaded once; nullptr when missing (logged once).
    std::shared_ptr<const AudioClip> clip(const std::string& name);
    // Reads the clip's file on a worker thread, from the frame after the one under way, so that a long one
    // (the music) neither holds up nor shares the CPU with a scene's first frame. Real-time runs only:
    // driven runs keep every play on its own frame.
    void prepare(const std::string& name);
    // False while a prepared clip is still being read.
    bool ready(const std::string& name) const;

    // Voices: what sources play. startVoice returns 0 when the clip is missing.
    VoiceId startVoice(const std::string& clipName, const VoiceSettings& settings);
    void stopVoice(VoiceId id);
    bool voicePlaying(VoiceId id) const;
    void changeVoice(VoiceId id, const VoiceSettings& settings);
    std::vector<VoiceInfo> voices() const;

    // Sources register so the frame's update can keep them in step and start their play-on-awake.
    void attachSource(AudioSource& s);
    void detachSource(AudioSource& s);

    struct Impl;
    struct Voice;
    Impl& impl() { return *impl_; }

private:
    void startReads();
    void applyGains();
    void applyGain(Voice& v) const;

    Engine& engine_;
    std::unique_ptr<Impl> impl_;
    std::map<std::string, float> params_{{"MusicVolume", 0.0f}, {"SoundVolume", 0.0f}};
    std::vector<PlayedSound> played_;
};

}  // namespace eng
