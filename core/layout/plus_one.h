#pragma once
// The "+1" that pops up when a coin or a crystal is caught: it rises, fades and removes itself.
#include <string>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/routine/routine.h"

namespace pirouelle {

class PlusOne : public eng::Component {
public:
    static constexpr double kLifetime = 0.85;  // seconds until it removes itself
    float rise = 150;  // design pixels over its life

    void start() override;
    void update(float dt) override;

private:
    eng::Routine removeLater();
    float age_ = 0;
};

// Colours of the two pop-ups: a coin's and a crystal's.
inline constexpr eng::Color kPlusOneCoin{1.0f, 0.84f, 0.25f, 1};
inline constexpr eng::Color kPlusOneCrystal{0.45f, 0.78f, 1.0f, 1};

// A pop-up centred on a point of the design screen, under an interface canvas (or any element).
eng::GameObject& spawnPlusOne(eng::GameObject& canvas, eng::Vec2 screen, eng::Color color,
                              const std::string& label = "+1");

}  // namespace pirouelle
