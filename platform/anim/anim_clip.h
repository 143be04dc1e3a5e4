#pragma once
// A keyframed clip: tracks of transform values, alpha and sprite swaps on an object or its descendants,
// and named events at times.
#include <string>
#include <vector>

namespace eng {

class GameObject;

enum class Ease { Linear, Smooth };  // Smooth: ease in and out
enum class AnimProperty { PositionX, PositionY, ScaleX, ScaleY, Rotation, Alpha };

struct Keyframe {
    float time = 0;
    float value = 0;
    Ease ease = Ease::Linear;  // how the value moves from this key to the next
};

struct FloatTrack {
    std::string path;  // descendant path from the animated object; empty: the object itself
    AnimProperty property = AnimProperty::PositionX;
    std::vector<Keyframe> keys;  // sorted by time
    float sample(float t) const;
};

struct SpriteKey {
    float time = 0;
    std::string sprite;
};

struct SpriteTrack {
    std::string path;
    std::vector<SpriteKey> keys;  // sorted by time; each holds until the next
    const std::string* sample(float t) const;
};

struct AnimationEvent {
    float time = 0;
    std::string name;
};

struct AnimationClip {
    std::string name;
    float length = 1;  // seconds
    bool loop = false;
    std::vector<FloatTrack> tracks;
    std::vector<SpriteTrack> sprites;
    std::vector<AnimationEvent> events;  // sorted by time; equal times keep the order they were added

    AnimationClip() = default;
    AnimationClip(std::string n, float len, bool looping = false) : name(std::move(n)), length(len), loop(looping) {}

    AnimationClip& key(AnimProperty p, float time, float value, Ease ease = Ease::Linear, const std::string& path = {});
    AnimationClip& sprite(float time, std::string resourcePath, const std::string& path = {});
    AnimationClip& event(float time, std::string handler);

    // The clip's local time for a time since the state began: wrapped when looping, held at the end if not.
    float localTime(double stateTime) const;
    // Sets every track's value at clip time t on the object and its descendants.
    void apply(GameObject& root, float t) const;
};

}  // namespace eng
