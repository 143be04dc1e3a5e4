#pragma once
// The start page: banner, music setting, play, music, store and privacy buttons; the music object that
// lives for the whole run; a link button; a spinning decoration.
#include <string>

#include "platform/core/object.h"
#include "platform/routine/routine.h"

namespace pirouelle {

class Advert;

class StartPageScript : public eng::Component {
public:
    Advert* ad = nullptr;
    eng::GameObject* krestik = nullptr;  // the cross over the music button
    eng::GameObject* playButton = nullptr;
    eng::GameObject* loadingFill = nullptr;  // over the play button: how much of the game has arrived
    std::string storeLink, privacyLink;

    void start() override;
    void loadGame();
    void offMusic();
    void Like();
    void privacy();

private:
    eng::Routine playOnceContentArrives();
    bool waiting_ = false;
};

// Plays the background music; a later copy removes itself so the music never doubles.
class Music : public eng::Component {
public:
    void awake() override;
};

class PressLike : public eng::Component {
public:
    std::string s;  // the link
    void like();
};

// Spins its object by one degree every frame.
class Rotate : public eng::Component {
public:
    void update(float) override;
};


}  // namespace pirouelle
