#pragma once
// What interface pictures and texts share: a colour, whether presses stop on them, the draw order of
// their canvas and the clipping of the scroll views above them.
#include <SDL.h>

#include <optional>

#include "platform/core/inspect.h"
#include "platform/core/object.h"
#include "platform/input/hit_test.h"
#include "platform/render/drawable.h"
#include "platform/render/fade.h"

namespace eng {

class Graphic : public Component, public Drawable, public Inspectable, public Fadeable {
public:
    Color color;
    bool raycastTarget = true;  // presses on it stop here (and go to a handler on it or above)

    DrawKey drawKey() const override;
    // The colour it is drawn in: its own, tinted by a button on the same object while pressed or disabled,
    // and faded with its object and the objects above it.
    Color drawnColor() const;
    Rect rect() const;
    // Rotation drawn about the pivot: the sum of the local rotations up to the canvas (screen is y down,
    // so positive degrees turn anticlockwise on screen, as in the world).
    float drawnRotation() const;
    Vec2 pivotOnScreen() const;

protected:
    // Clips drawing to the scroll views above the element while alive; visible() is false when fully hidden.
    class ClipScope {
    public:
        ClipScope(SDL_Renderer* sdl, const GameObject& object);
        ~ClipScope();
        ClipScope(const ClipScope&) = delete;
        ClipScope& operator=(const ClipScope&) = delete;
        bool visible() const { return visible_; }

    private:
        SDL_Renderer* sdl_;
        bool clipped_ = false;
        bool visible_ = true;
    };
};

Uint8 colorChannel(float v);
Color multiply(Color a, Color b);

}  // namespace eng
