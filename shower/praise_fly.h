#pragma once
// The praise sticker that pops up over a clean girl: it grows in, rises, fades and removes itself.
#include "platform/core/object.h"
#include "platform/core/scene.h"

namespace pirouelle {

class PraiseFly : public eng::Component {
public:
    static constexpr float kLifetime = 1.8f;  // seconds until it removes itself
    float rise = 220;                         // design pixels over its life

    void update(float dt) override;

private:
    float age_ = 0;
};

// A sticker centred at a point of the design screen, under an interface canvas.
eng::Template praiseFlyTemplate(float x, float y, float size);

}  // namespace pirouelle
