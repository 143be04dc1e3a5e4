#pragma once
// Animated transparency. An animation's alpha keys fade an object as one: its own pictures and texts and
// everything drawn under it, multiplied down the tree like a canvas group. The fade is kept apart from the
// drawables' colours, so a tint or a colour's own alpha set by code stays as it was.
#include <algorithm>

#include "platform/anim/anim_targets.h"
#include "platform/core/object.h"

namespace eng {

// What the drawables (sprites, images, texts) share: the fade the animation set on their object.
class Fadeable : public AlphaTarget {
public:
    float fade() const { return fade_; }
    void setAnimatedAlpha(float alpha) override { fade_ = std::clamp(alpha, 0.0f, 1.0f); }

private:
    float fade_ = 1;
};

// Lets an animation fade an object that draws nothing itself (a panel, a group), with all it holds.
class AlphaGroup : public Component, public Fadeable {};

// The fade an object is drawn with: its own times its ancestors'. One Fadeable per object counts, since an
// animation sets them all alike.
float inheritedFade(const GameObject& object);
// A colour as it is drawn on the object: its alpha times the object's inherited fade.
Color faded(Color c, const GameObject& object);

}  // namespace eng
