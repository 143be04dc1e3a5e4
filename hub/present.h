#pragma once
// The daily present: three face-down cards, one picked and paid, the other two shown for what they held.
#include <array>
#include <string>

#include "hub/hub_common.h"
#include "platform/routine/routine.h"

namespace pirouelle {

struct Dirtiness;

struct DailyPresent {
    DailyPresent(HubCommon& hub_, Dirtiness& dirtiness_) : hub(hub_), dirtiness(dirtiness_) {}
    HubCommon& hub;
    Dirtiness& dirtiness;  // the shower cloud's drops hide while the panel is open

    eng::GameObject *present = nullptr, *panelPresent = nullptr, *presentWindow = nullptr;
    // Reward ranges per level, [low, high).
    std::array<std::array<int, 2>, 5> coinRewPresent{{{15, 25}, {20, 30}, {30, 40}, {40, 50}, {50, 60}}};
    std::array<std::array<int, 2>, 5> crystallRewPresent{{{1, 2}, {1, 2}, {1, 3}, {1, 3}, {1, 3}}};
    eng::GameObject *salutPresent = nullptr, *closePresentWindow = nullptr, *btnGetRwardPresent = nullptr;
    eng::GameObject *coinGetPresent = nullptr, *crystallGetPresent = nullptr, *kapelki = nullptr;
    std::array<eng::GameObject*, 3> cardsPresent{}, summaRewardPresent{}, imageRewardPresent{}, bant{},
        luchikiPresent{};
    std::string picFacePresentCard = "ui/present/card_face", picBackPresentCard = "ui/present/card_back";
    std::array<std::string, 2> rewardPicturePresent{"ui/currency/coin", "ui/currency/crystal"};
    int numCardPresent = 0, n2 = 1, n3 = 2, rndPresent = 0, sum = 0, numPresentAppear = 0;
    eng::RoutineHandle dealingPresent;

    // The box shows while a present is due: on the first start, and a day after the last was taken.
    void restorePresent();
    void openPresent();
    void closePresent();
    void OpenPanelPresentSound();
    void closePresentPanelSound();
    eng::Routine appearCardPresent();
    void PressCardPresent(int i);
    void appearRewardPresentData();
    void randomRewardPresent();
    void randomRewardPresentDop(int i2);
    void pressGetRewardPresent();
    eng::Routine ieGetRewardPresent();
};

}  // namespace pirouelle
