#pragma once
// The girl in the shower: which step of the wash she is at, the foam the washcloth builds on her, the
// rinse that takes it off (and the dirt with it) and leaves water drops, the step picture in the cloud,
// the finger hint, and the end of a wash.
//
// Steps: "start" -> (washcloth touched) "mochalka" -> (washcloth released after enough foam) "dush"
// -> (shower released with no foam left) "polotence" -> (towel released after every drop) "start".
#include <array>
#include <random>
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/routine/routine.h"

namespace pirouelle {

class BathRoom;

class ShowerGirl : public eng::Component {
public:
    std::string state = "start";
    std::vector<eng::GameObject*> bbls;  // foam bubbles, in creation order
    int count1 = 0;                      // physics steps of foaming in this wash
    eng::RoutineHandle numerator, DisBbl;
    eng::Template prfbBubble;

    eng::GameObject* dirty = nullptr;  // a sprite: its alpha falls while rinsing
    std::array<eng::GameObject*, 25> kap{};  // water drops, tagged "kaplya"
    eng::GameObject *kapls = nullptr, *green = nullptr, *sleza1 = nullptr, *sleza2 = nullptr;
    eng::GameObject* pic = nullptr;  // the step picture in the cloud
    std::string mochalkaPic, showerPic, polotencePic;
    eng::GameObject *bubbleForPic = nullptr, *RainForPic = nullptr, *starPicPS = nullptr;
    eng::GameObject* finger = nullptr;
    std::array<std::string, 3> txtCool;
    eng::Template prfbTxtFly;      // shows a praise picture and flies up
    eng::GameObject* flyParent = nullptr;  // the interface the praise flies on
    BathRoom* br = nullptr;
    std::mt19937 r;
    eng::GameObject* effectsAudio = nullptr;
    std::string bril1 = "bril1", bril4 = "bril4";

    void awake() override;
    void start() override;
    void update(float dt) override;
    void onTriggerEnter(const eng::Contact& c) override;
    void onTriggerExit(const eng::Contact& c) override;

    eng::Routine Bubble();
    eng::Routine disappearBbl();
    void startDisapp();
    void stopDisapp();
    void stateFingerPos(float x, float y, float z);
    void final();

    bool isDirty() const;  // the stored state says so

private:
    void startFoam();
    void stopFoam();
    void addBubbles();
    void removeBubble(size_t index);
    void revealDrop(std::vector<int>& pool);
    void stepDone(const std::string& picture);
    void flyPraise();
};

}  // namespace pirouelle
