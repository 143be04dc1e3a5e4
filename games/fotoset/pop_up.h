#pragma once
// A short-lived picture of the photo shoot (flash, "+1", praise word, cross, explosion): it pops in,
// rises a little, fades and removes itself. Its pictures are the sprites of its child "art", so the
// pop-up never fights the position it was created at.
#include "platform/core/object.h"

namespace pirouelle::fotoset {

class PopUp : public eng::Component {
public:
    static constexpr float kOvershoot = 1.12f;  // its largest scale, on the way in
    float lifetime = 0.9f;  // seconds until it removes itself
    float growIn = 0.15f;   // from startScale to full size
    float startScale = 0.4f;
    float hold = 0.55f;     // share of the life at full opacity
    float rise = 0.5f;      // world units over its life

    void awake() override;
    void update(float dt) override;

private:
    eng::GameObject* art_ = nullptr;
    float age_ = 0;
};

}  // namespace pirouelle::fotoset
