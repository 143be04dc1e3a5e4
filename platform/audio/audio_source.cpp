/*
 * Plays one main voice and overlapping one-shots for an object, holding only the voice ids that
 * AudioSystem gave out. The source registers itself on first use, after which the system's frame
 * update calls audioUpdate to start a waiting play-on-awake and resend the settings. release()
 * stops its voices and ends the link.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/engine/engine.h"

namespace eng {

AudioSystem* AudioSource::audio() {
    if (!audio_) {
        audio_ = &engine().audio();
        audio_->attachSource(*this);
    }
    return audio_;
}

VoiceSettings AudioSource::settings(float volumeScale, bool looping) const {
    return {group, volume * volumeScale, pitch, looping};
}

void AudioSource::record(const std::string& clipName) {
    audio_->recordPlay({clipName, object().path(), pitch});
}

void AudioSource::play() {
    AudioSystem* a = audio();
    if (!a) return;
    // An explicit play replaces the waiting one, which would otherwise restart the clip at a later
    // update.
    pendingAwakePlay_ = false;
    if (!object().activeInHierarchy()) {
        logWarn("audio source on hidden \"" + object().path() + "\" cannot play");
        return;
    }
    if (main_) a->stopVoice(main_);
    main_ = a->startVoice(clip, settings(1, loop));
    if (main_) record(clip);
}

// One-shots are left to finish; release() stops those too.
void AudioSource::stop() {
    pendingAwakePlay_ = false;
    if (audio_ && main_) audio_->stopVoice(main_);
    main_ = 0;
}

bool AudioSource::isPlaying() const {
    if (!audio_) return false;
    if (main_ && audio_->voicePlaying(main_)) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(), [&](const OneShot& s) { return audio_->voicePlaying(s.id); });
}

void AudioSource::playOneShot(const std::string& clipName, float volumeScale) {
    AudioSystem* a = audio();
    if (!a) return;
    VoiceId id = a->startVoice(clipName, settings(volumeScale, false));
    if (!id) return;
    oneShots_.push_back({id, volumeScale});
    record(clipName);
}

void AudioSource::awake() {
    if (AudioSystem* a = audio()) a->prepare(clip);
}

// The play waits for the frame's audio update, so an object removed in the same frame (a duplicate of a
// kept object) never sounds.
void AudioSource::onEnable() {
    if (playOnAwake) pendingAwakePlay_ = true;
}

void AudioSource::onDisable() { stop(); }

void AudioSource::audioUpdate() {
    // A clip still being read starts on a later frame rather than hold this one up.
    if (pendingAwakePlay_ && audio_->ready(clip)) {
        pendingAwakePlay_ = false;
        // Checked again, as the object may have been destroyed or hidden while the clip was read.
        if (!object().destroyed() && object().activeInHierarchy() && enabled()) play();
    }
    if (main_) {
        // Sent each frame so that edits to volume, pitch or loop reach a voice already playing.
        if (audio_->voicePlaying(main_)) audio_->changeVoice(main_, settings(1, loop));
        else main_ = 0;
    }
    std::erase_if(oneShots_, [&](const OneShot& s) { return !audio_->voicePlaying(s.id); });
    // Each one-shot keeps its own scale: source volume 0.5 with scale 0.5 asks for 0.25.
    for (auto& s : oneShots_) audio_->changeVoice(s.id, settings(s.volumeScale, false));
}

// Runs from onDestroy and again from the destructor, where a null audio_ makes it return at once.
// Detaching keeps the system from calling a source that is gone.
void AudioSource::release() {
    if (!audio_) return;
    if (main_) audio_->stopVoice(main_);
    for (auto& s : oneShots_) audio_->stopVoice(s.id);
    main_ = 0;
    oneShots_.clear();
    audio_->detachSource(*this);
    audio_ = nullptr;
}

void AudioSource::onDestroy() { release(); }

AudioSource::~AudioSource() { release(); }

}  // namespace eng
