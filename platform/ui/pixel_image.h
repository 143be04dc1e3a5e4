#pragma once
// An interface picture made at run time from pixels (a photo, a thumbnail), fitted inside its rectangle
// with its proportions kept. The texture is made on the first draw after the pixels change.
#include <memory>

#include "platform/image/picture.h"
#include "platform/ui/graphic.h"

namespace eng {

class PixelImage : public Graphic {
public:
    PixelImage() { raycastTarget = false; }
    // nullptr shows nothing.
    void setPicture(std::shared_ptr<const Picture> picture);
    const Picture* picture() const { return picture_.get(); }
    const std::shared_ptr<const Picture>& sharedPicture() const { return picture_; }
    Rect drawnRect() const;

    void draw(DrawContext& ctx) override;
    // Reports the pixels as "pixels:WxH" in place of a sprite path.
    void inspect(Inspection& out) const override;

private:
    std::shared_ptr<const Picture> picture_;
    std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> texture_{nullptr, SDL_DestroyTexture};
    bool stale_ = false;
};

}  // namespace eng
