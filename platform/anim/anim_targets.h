#pragma once
// What animations reach besides the transform: components implement these to take part.
#include <string>

namespace eng {

// What an animation's alpha keys reach: sprites, images and texts fade through it with what lies under
// them (render/fade.h); any other component may take the value for its own use.
class AlphaTarget {
public:
    virtual ~AlphaTarget() = default;
    virtual void setAnimatedAlpha(float alpha) = 0;
};

// A visible component whose picture an animation swaps (a resource path).
class SpriteTarget {
public:
    virtual ~SpriteTarget() = default;
    virtual void setAnimatedSprite(const std::string& resourcePath) = 0;
};

// Components of an animated object that handle the events placed in its clips.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void onAnimationEvent(const std::string& name) = 0;
};

}  // namespace eng
