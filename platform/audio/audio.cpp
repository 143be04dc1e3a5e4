/*
 * Turns named clips into playing voices, through OpenAL when a device opens and by counting game
 * time when none does. startVoice fetches the clip, makes the voice and applies its settings; from
 * then on callers hold only an id. The frame's update launches queued file reads, lets the
 * registered sources adjust their voices, then drops voices that have ended. Clips, voices and
 * read queues live in Impl and stay on the calling thread; a worker only runs readSound. OpenAL
 * objects must go in order: sources, buffers, context, device.
 */
#include "platform/audio/audio.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cmath>
#include <future>
#include <set>
#include <utility>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/resources/resources.h"

namespace eng {

namespace {

constexpr float kSilentDecibels = -80.0f;

struct SoundRead {
    PcmSound pcm;
    std::string error;  // empty when read
};

// Runs on a worker or on the calling thread, so it touches only its arguments and its result. The
// error starts out filled for a name with no file; only a successful load clears it.
SoundRead readSound(std::optional<std::filesystem::path> file, PcmRead read) {
    SoundRead r;
    r.error = "no such file";
    if (file && loadPcm(*file, r.pcm, r.error, read)) r.error.clear();
    return r;
}

class AlOutput {
public:
    AlOutput() {
        device_ = alcOpenDevice(nullptr);
        if (!device_) return;
        context_ = alcCreateContext(device_, nullptr);
        // OpenAL calls act on the current context, so ok() holds only once this one has been made
        // current; release() nulls it on failure.
        if (!context_ || !alcMakeContextCurrent(context_)) {
            release();
            return;
        }
        // Game sounds are not placed in space: no distance fall-off.
        alDistanceModel(AL_NONE);
    }
    ~AlOutput() { release(); }
    AlOutput(const AlOutput&) = delete;
    AlOutput& operator=(const AlOutput&) = delete;
    bool ok() const { return context_ != nullptr; }

private:
    void release() {
        if (context_) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context_);
            context_ = nullptr;
        }
        if (device_) alcCloseDevice(device_);
        device_ = nullptr;
    }
    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
};

class AlSource {
public:
    AlSource() = default;
    explicit AlSource(bool create) {
        if (!create) return;
        // OpenAL keeps an error until it is read, so an old one is cleared first; otherwise it
        // would be taken for a failure here. Id 0 means no source, and the voice then runs on game
        // time.
        alGetError();
        alGenSources(1, &id_);
        if (alGetError() != AL_NO_ERROR) id_ = 0;
    }
    ~AlSource() {
        if (id_) {
            alSourceStop(id_);
            alDeleteSources(1, &id_);
        }
    }
    AlSource(AlSource&& o) noexcept : id_(std::exchange(o.id_, 0)) {}
    // Swapping leaves the old source with the moved-from object. When voices are erased from the
    // vector, this carries the removed sources to the tail, where they are destroyed.
    AlSource& operator=(AlSource&& o) noexcept {
        std::swap(id_, o.id_);
        return *this;
    }
    ALuint id() const { return id_; }

private:
    ALuint id_ = 0;
};

float clampPitch(float p) { return std::clamp(p, 0.01f, 8.0f); }

}  // namespace

struct AudioSystem::Voice {
    VoiceId id = 0;
    std::shared_ptr<const AudioClip> clip;
    VoiceSettings settings;
    // Declared after clip and so destroyed before it: the source lets go of the buffer before the
    // clip can delete it.
    AlSource al;
    float gain = 1;  // as last sent to the output
    // Without an OpenAL source the voice's progress follows game time at its pitch.
    double position = 0;
    double lastTime = 0;
};

struct AudioSystem::Impl {
    std::unique_ptr<AlOutput> output;  // first member: destroyed last, after every buffer and source
    std::map<std::string, std::shared_ptr<const AudioClip>> clips;
    // Futures from std::async wait for their worker when destroyed, so closing down can block
    // until running reads end.
    std::map<std::string, std::future<SoundRead>> reading;
    // Asked for, and started once the frame under way is drawn: a scene's first frame keeps the CPU.
    std::vector<std::string> toRead, readNext;
    std::set<std::string> missing;
    std::vector<Voice> voices;
    std::vector<AudioSource*> sources;
    VoiceId nextId = 1;

    bool device() const { return output != nullptr; }
    // Without a device a clip needs only its length: plays are recorded, and followed in game time.
    PcmRead pcmRead() const { return device() ? PcmRead::Samples : PcmRead::LengthOnly; }
    // The pointer lasts only until voices grows or loses an element; keep the id instead.
    Voice* find(VoiceId id) {
        for (auto& v : voices)
            if (v.id == id) return &v;
        return nullptr;
    }
    const Voice* find(VoiceId id) const { return const_cast<Impl*>(this)->find(id); }
};

namespace {

using Voice = AudioSystem::Voice;

// Banks the time since lastTime at the pitch in force, so it must run before the pitch changes. 2
// s at pitch 1 and then 1 s at pitch 2 give a position of 4 s.
void advanceSimulated(Voice& v, double now) {
    v.position += (now - v.lastTime) * clampPitch(v.settings.pitch);
    v.lastTime = now;
}

bool stillPlaying(const Voice& v, double now) {
    if (v.al.id()) {
        ALint state = AL_STOPPED;
        alGetSourcei(v.al.id(), AL_SOURCE_STATE, &state);
        return state == AL_PLAYING || state == AL_PAUSED;
    }
    // A looping voice ends only when stopped. Otherwise a 3 s clip at pitch 1.5 ends after 2 s of
    // game time.
    if (v.settings.loop) return true;
    double pos = v.position + (now - v.lastTime) * clampPitch(v.settings.pitch);
    return pos < v.clip->seconds();
}

}  // namespace

AudioSystem::AudioSystem(Engine& engine, bool openDevice) : engine_(engine), impl_(std::make_unique<Impl>()) {
    if (!openDevice) return;
    auto out = std::make_unique<AlOutput>();
    if (out->ok()) impl_->output = std::move(out);
    else logInfo("no audio device: sounds are recorded, not heard");
}

AudioSystem::~AudioSystem() {
    for (AudioSource* s : impl_->sources) s->forgetAudio();
    impl_->voices.clear();
    impl_->clips.clear();
}

bool AudioSystem::hasDevice() const { return impl_->device(); }

float AudioSystem::decibelsToGain(float db) {
    if (db <= kSilentDecibels) return 0.0f;
    // -20 dB gives 0.1 and 0 dB gives 1; anything above 20 dB is held at a gain of 10.
    return std::pow(10.0f, std::min(db, 20.0f) / 20.0f);
}

void AudioSystem::setParameter(const std::string& name, float db) {
    if (!params_.count(name)) return;
    params_[name] = db;
    applyGains();
}

float AudioSystem::parameter(const std::string& name) const {
    auto it = params_.find(name);
    return it == params_.end() ? 0.0f : it->second;
}

float AudioSystem::groupGain(AudioGroup g) const {
    return decibelsToGain(parameter(g == AudioGroup::Music ? "MusicVolume" : "SoundVolume"));
}

void AudioSystem::recordPlay(PlayedSound p) { played_.push_back(std::move(p)); }

std::vector<PlayedSound> AudioSystem::takePlayed() {
    std::vector<PlayedSound> out;
    out.swap(played_);
    return out;
}

void AudioSystem::prepare(const std::string& name) {
    if (engine_.config().fixedStep || name.empty() || impl_->clips.count(name) || impl_->missing.count(name) ||
        impl_->reading.count(name))
        return;
#ifdef __EMSCRIPTEN__
    return;  // the browser build has no threads: the clip is read when it first plays
#endif
    if (std::find(impl_->toRead.begin(), impl_->toRead.end(), name) == impl_->toRead.end()) impl_->toRead.push_back(name);
}

// One call moves a name from toRead to readNext and the next call launches it. The path is looked
// up on this thread, as async's arguments are evaluated before the worker starts. clips is checked
// again because clip() may have read the sound itself in between.
void AudioSystem::startReads() {
    for (const std::string& name : impl_->readNext)
        if (!impl_->reading.count(name) && !impl_->clips.count(name))
            impl_->reading[name] =
                std::async(std::launch::async, readSound, engine_.resources().soundFile(name), impl_->pcmRead());
    impl_->readNext = std::move(impl_->toRead);
    impl_->toRead.clear();
}

// Also true for names never prepared, already loaded or known missing: it tells only that clip()
// will not wait on a worker.
bool AudioSystem::ready(const std::string& name) const {
    auto waits = [&](const std::vector<std::string>& v) { return std::find(v.begin(), v.end(), name) != v.end(); };
    if (waits(impl_->toRead) || waits(impl_->readNext)) return false;
    auto it = impl_->reading.find(name);
    return it == impl_->reading.end() || it->second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::shared_ptr<const AudioClip> AudioSystem::clip(const std::string& name) {
    if (auto it = impl_->clips.find(name); it != impl_->clips.end()) return it->second;
    if (name.empty() || impl_->missing.count(name)) return nullptr;
    SoundRead read;
    if (auto it = impl_->reading.find(name); it != impl_->reading.end()) {
        // get() waits if the worker is still busy and can be called only once, so the entry is
        // erased.
        read = it->second.get();
        impl_->reading.erase(it);
    } else {
        read = readSound(engine_.resources().soundFile(name), impl_->pcmRead());
    }
    if (!read.error.empty()) {
        impl_->missing.insert(name);
        logWarn("sound \"" + name + "\" cannot be played: " + read.error);
        return nullptr;
    }
    auto c = std::make_shared<const AudioClip>(name, read.pcm, impl_->device());
    impl_->clips[name] = c;
    return c;
}

VoiceId AudioSystem::startVoice(const std::string& clipName, const VoiceSettings& settings) {
    auto c = clip(clipName);
    if (!c) return 0;
    Voice v;
    v.id = impl_->nextId++;
    v.clip = c;
    v.settings = settings;
    v.lastTime = engine_.gameTime();
    if (impl_->device() && c->buffer()) v.al = AlSource(true);
    if (ALuint s = v.al.id()) {
        alSourcei(s, AL_BUFFER, ALint(c->buffer()));
        alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(s, AL_POSITION, 0, 0, 0);
    }
    impl_->voices.push_back(std::move(v));
    Voice& live = impl_->voices.back();
    // Settings go in before alSourcePlay, so the sound starts at its right gain and pitch.
    changeVoice(live.id, settings);
    if (live.al.id()) alSourcePlay(live.al.id());
    return live.id;
}

// Erasing the voice destroys its AlSource, which stops the sound; an unknown id or 0 removes
// nothing.
void AudioSystem::stopVoice(VoiceId id) {
    auto& vs = impl_->voices;
    vs.erase(std::remove_if(vs.begin(), vs.end(), [&](const Voice& v) { return v.id == id; }), vs.end());
}

bool AudioSystem::voicePlaying(VoiceId id) const {
    const Voice* v = impl_->find(id);
    return v && stillPlaying(*v, engine_.gameTime());
}

void AudioSystem::changeVoice(VoiceId id, const VoiceSettings& s) {
    Voice* v = impl_->find(id);
    if (!v) return;
    advanceSimulated(*v, engine_.gameTime());
    v->settings = s;
    if (ALuint src = v->al.id()) {
        alSourcef(src, AL_PITCH, clampPitch(s.pitch));
        alSourcei(src, AL_LOOPING, s.loop ? AL_TRUE : AL_FALSE);
    }
    applyGain(*v);
}

void AudioSystem::applyGains() {
    for (auto& v : impl_->voices) applyGain(v);
}

void AudioSystem::applyGain(Voice& v) const {
    // Volume 0.5 with the group at -20 dB gives 0.05. Only the volume is clamped to 1; a group
    // above 0 dB can lift the gain past it.
    v.gain = std::clamp(v.settings.volume, 0.0f, 1.0f) * groupGain(v.settings.group);
    if (ALuint src = v.al.id()) alSourcef(src, AL_GAIN, v.gain);
}

std::vector<VoiceInfo> AudioSystem::voices() const {
    std::vector<VoiceInfo> out;
    for (auto& v : impl_->voices) {
        VoiceInfo i;
        i.id = v.id;
        i.clip = v.clip->name();
        i.group = v.settings.group;
        i.gain = v.gain;
        i.pitch = clampPitch(v.settings.pitch);
        i.loop = v.settings.loop;
        i.alSource = v.al.id();
        out.push_back(i);
    }
    return out;
}

void AudioSystem::attachSource(AudioSource& s) {
    auto& list = impl_->sources;
    if (std::find(list.begin(), list.end(), &s) == list.end()) list.push_back(&s);
}

void AudioSystem::detachSource(AudioSource& s) {
    auto& list = impl_->sources;
    list.erase(std::remove(list.begin(), list.end(), &s), list.end());
}

void AudioSystem::update() {
    startReads();
    // audioUpdate may attach or detach sources, so the loop runs over a copy and looks each
    // pointer up in the real list before using it: a detached one may be gone.
    std::vector<AudioSource*> sources = impl_->sources;
    for (AudioSource* s : sources)
        if (std::find(impl_->sources.begin(), impl_->sources.end(), s) != impl_->sources.end()) s->audioUpdate();
    double now = engine_.gameTime();
    auto& vs = impl_->voices;
    vs.erase(std::remove_if(vs.begin(), vs.end(), [&](const Voice& v) { return !stillPlaying(v, now); }), vs.end());
}

}  // namespace eng
