#pragma once
// Draws the sprites under its object as one picture. The software renderer builds a turned copy of a
// picture for every turned or mirrored draw, so a figure of many full-size layers that sways every frame
// pays for one copy instead of one per layer. The layers are composed, in their sort order and with their
// place, size, flips, tint and fade within the group, into a picture kept while none of them changes.
// The whole picture goes among the world's sprites at the group's sortingOrder. A layer turned within the
// group, or under a group of its own, is left to draw itself.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/render/drawable.h"

namespace eng {

class SpriteRenderer;

class SpriteGroup : public Component, public Drawable {
public:
    int sortingOrder = 0;

    DrawKey drawKey() const override;
    void draw(DrawContext& ctx) override;

    // Whether an enabled group draws this sprite as one of its layers.
    static bool composes(const SpriteRenderer& sprite);

    // One layer as it goes into the picture, in the picture's pixels (y down).
    struct Layer {
        std::string sprite;
        int x = 0, y = 0, w = 0, h = 0;
        uint32_t tint = 0;  // ARGB: colour times fade
        bool flipX = false, flipY = false;
        bool operator==(const Layer&) const = default;
    };
    struct Picture {
        std::vector<Layer> layers;
        int w = 0, h = 0;   // the picture's pixels
        SDL_FRect exact{};  // its unrounded bounds in the group's frame (origin at its centre): where it is drawn
        bool operator==(const Picture& o) const { return layers == o.layers && w == o.w && h == o.h; }
    };

private:
    Picture layout(float pixelsPerUnit) const;
    SDL_Texture* texture(DrawContext& ctx, const Picture& picture);

    struct TextureFree {
        void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    };
    struct Cached {
        Picture picture;
        std::unique_ptr<SDL_Texture, TextureFree> texture;
    };
    // A few recent pictures: a blink or a worn piece switches between them without composing again.
    std::vector<Cached> cache_;
    float cachedScale_ = 0;  // the output scale the cached pictures were composed at
    static constexpr size_t kCachedPictures = 4;
};

}  // namespace eng
