/*
 * Builds keyframed clips and writes their values onto objects. The key(), sprite() and event()
 * calls insert in time order, and sampling relies on that order. For a given clip time, apply()
 * finds each track's target under the root, samples the track, and writes to the transform or to
 * the target's alpha and sprite components. Events are only stored here; the animator decides when
 * they are due.
 */
#include "platform/anim/anim_clip.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/anim_targets.h"
#include "platform/core/object.h"

namespace eng {

namespace {

// Keeps 0 and 1 in place with a flat slope at both; 0.25 becomes 0.15625.
float smooth(float u) { return u * u * (3.0f - 2.0f * u); }

template <class Key>
void insertSorted(std::vector<Key>& keys, Key k) {
    // The upper bound places a new key after those of equal time, so the order of adding is kept.
    auto at = std::upper_bound(keys.begin(), keys.end(), k.time, [](float t, const Key& e) { return t < e.time; });
    keys.insert(at, std::move(k));
}

GameObject* targetOf(GameObject& root, const std::string& path) { return path.empty() ? &root : root.findPath(path); }

void setProperty(GameObject& o, AnimProperty p, float v) {
    Transform& t = o.transform;
    switch (p) {
        case AnimProperty::PositionX: t.localPosition.x = v; break;
        case AnimProperty::PositionY: t.localPosition.y = v; break;
        case AnimProperty::ScaleX: t.localScale.x = v; break;
        case AnimProperty::ScaleY: t.localScale.y = v; break;
        case AnimProperty::Rotation: t.localRotation = v; break;
        case AnimProperty::Alpha:
            for (AlphaTarget* a : o.getAll<AlphaTarget>()) a->setAnimatedAlpha(v);
            break;
    }
}

}  // namespace

float FloatTrack::sample(float t) const {
    if (keys.empty()) return 0;
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    // The returns above leave t strictly inside the keys, so next has a neighbour before it and is
    // not the end. With keys 0 at 0 s and 10 at 2 s, t = 0.5 gives u = 0.25 and a linear value of
    // 2.5. Two keys at one time make a jump to the later one.
    auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float x, const Keyframe& k) { return x < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    float span = b.time - a.time;
    float u = span > 0 ? (t - a.time) / span : 1.0f;
    if (a.ease == Ease::Smooth) u = smooth(u);
    return a.value + (b.value - a.value) * u;
}

// Times before the first key use the first sprite; null means an empty track. The pointer leads
// into the track's own keys, so changing them can invalidate it.
const std::string* SpriteTrack::sample(float t) const {
    const std::string* out = keys.empty() ? nullptr : &keys.front().sprite;
    for (auto& k : keys) {
        if (k.time > t) break;
        out = &k.sprite;
    }
    return out;
}

AnimationClip& AnimationClip::key(AnimProperty p, float time, float value, Ease ease, const std::string& path) {
    auto it = std::find_if(tracks.begin(), tracks.end(), [&](const FloatTrack& tr) { return tr.property == p && tr.path == path; });
    if (it == tracks.end()) {
        tracks.push_back({path, p, {}});
        // The push may have moved the storage, so the iterator is taken afresh.
        it = tracks.end() - 1;
    }
    insertSorted(it->keys, Keyframe{time, value, ease});
    return *this;
}

AnimationClip& AnimationClip::sprite(float time, std::string resourcePath, const std::string& path) {
    auto it = std::find_if(sprites.begin(), sprites.end(), [&](const SpriteTrack& tr) { return tr.path == path; });
    if (it == sprites.end()) {
        sprites.push_back({path, {}});
        it = sprites.end() - 1;
    }
    insertSorted(it->keys, SpriteKey{time, std::move(resourcePath)});
    return *this;
}

AnimationClip& AnimationClip::event(float time, std::string handler) {
    insertSorted(events, AnimationEvent{time, std::move(handler)});
    return *this;
}

float AnimationClip::localTime(double stateTime) const {
    if (length <= 0) return 0;
    if (!loop) return float(std::min(stateTime, double(length)));
    // With a length of 1, 1.25 wraps to 0.25 and exactly 1 wraps to 0.
    return float(std::fmod(stateTime, double(length)));
}

void AnimationClip::apply(GameObject& root, float t) const {
    // A track without keys samples as 0, so it is skipped rather than overwrite the property. A
    // path that finds no object is skipped too.
    for (auto& tr : tracks)
        if (GameObject* o = targetOf(root, tr.path); o && !tr.keys.empty()) setProperty(*o, tr.property, tr.sample(t));
    for (auto& tr : sprites) {
        GameObject* o = targetOf(root, tr.path);
        const std::string* s = tr.sample(t);
        if (!o || !s) continue;
        for (SpriteTarget* target : o->getAll<SpriteTarget>()) target->setAnimatedSprite(*s);
    }
}

}  // namespace eng
