#pragma once
// The rate panel a level-up opens (panelMark): five stars to choose a rating, a button that opens the
// store page once a star is chosen, and a close button.
#include <array>
#include <string>

#include "platform/core/object.h"

namespace pirouelle {

class Progression;

class RatePanel : public eng::Component {
public:
    eng::GameObject* panelMark = nullptr;
    std::array<eng::GameObject*, 5> starBtn{};  // left to right
    std::string starsYellow = "ui/mark/star_lit", shadownStarYellow = "ui/mark/star_dim";
    bool flagMark = false;  // a star has been pressed; stays set for the scene
    std::string storeLink;  // empty: read from the game's settings on first use
    eng::GameObject* clickAudio = nullptr;  // optional: a press sound on this source

    // Stars 1..i lit, the others dim (i counts from 1 at the left).
    void pressStarMark(int i);
    // Opens the store page, once a star has been chosen.
    void pressMark();
    void closeMark();

private:
    void click();
    const std::string& link();
};

// Builds the hidden panel under the canvas with a RatePanel on it, and binds progress.panelMark.
RatePanel& buildRatePanel(eng::GameObject& canvas, Progression& progress);

}  // namespace pirouelle
