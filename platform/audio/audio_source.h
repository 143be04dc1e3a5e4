#pragma once
// A sound player on an object: its own clip (play / stop, optionally looping) and overlapping one-shots.
// Every start is recorded with the object's path and the pitch it plays at. Hiding the object stops its
// own clip (one-shots ring out); destroying it silences everything it plays.
#include <string>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/core/object.h"

namespace eng {

class AudioSource : public Component {
public:
    std::string clip;  // sound name: sounds/<clip>.wav or .ogg
    bool loop = false;
    float volume = 1;  // 0..1, before the group's level
    float pitch = 1;   // also applies to one-shots already playing, as the next update comes
    AudioGroup group = AudioGroup::Sound;
    bool playOnAwake = false;  // plays each time the object becomes active

    // Restarts the source's own clip.
    void play();
    // Stops the source's own clip; one-shots ring out.
    void stop();
    // The own clip or any one-shot still sounding.
    bool isPlaying() const;
    void playOneShot(const std::string& clipName, float volumeScale = 1);

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    ~AudioSource() override;

    // Called by the audio system each frame.
    void audioUpdate();
    // The audio system is going away before this source.
    void forgetAudio() { audio_ = nullptr; }

private:
    struct OneShot {
        VoiceId id;
        float volumeScale;
    };
    AudioSystem* audio();
    VoiceSettings settings(float volumeScale, bool looping) const;
    void record(const std::string& clipName);
    void release();

    AudioSystem* audio_ = nullptr;
    VoiceId main_ = 0;
    std::vector<OneShot> oneShots_;
    bool pendingAwakePlay_ = false;
};

}  // namespace eng
