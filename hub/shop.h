#pragma once
// The shop panel: crystals exchanged for coins, and two rewards taken for an advert that then rest for a
// while; the reward window that offers the first of them. It also handles the outcome of the shop's
// rewarded advert, whatever it was shown for.
#include <array>
#include <string>

#include "hub/hub_common.h"
#include "platform/routine/routine.h"

namespace pirouelle {

struct Wardrobe;
struct DailyPresent;

struct Shop {
    Shop(HubCommon& hub_, Wardrobe& wardrobe_, DailyPresent& dailyPresent_)
        : hub(hub_), wardrobe(wardrobe_), dailyPresent(dailyPresent_) {}
    HubCommon& hub;
    Wardrobe& wardrobe;          // its product window closes; an advert may pay for its garment
    DailyPresent& dailyPresent;  // the rewards burst out of the present's payout effects

    eng::GameObject *panelShop = nullptr, *shopWindow = nullptr;
    std::string typeReward;  // what the pending shop advert is for: "cloth", "buy1" or "buy2"

    // Exchange.
    std::array<int, 5> costCoinOnCrystall{15, 18, 20, 25, 30};
    eng::GameObject *txtSellRight = nullptr, *txtBuyLeft = nullptr, *valutaSellRight = nullptr,
                    *valutaBuyLeft = nullptr, *obmenBtn = nullptr, *ObmenParticleCoin = nullptr;

    // Timed rewards (hub/timed_rewards.cpp).
    std::array<int, 5> timeBuyMinute1{30, 45, 60, 75, 90};
    std::array<int, 5> countCoinBuy1{40, 60, 80, 100, 150};
    std::array<int, 5> timeBuyMinute2{120, 120, 120, 120, 120};
    std::array<int, 5> countCrystallBuy2{3, 3, 3, 4, 5};
    eng::GameObject *timeBuy1 = nullptr, *timeBuy2 = nullptr, *txtCountBuy1 = nullptr, *txtCountBuy2 = nullptr,
                    *shadowBuy1 = nullptr, *shadowBuy2 = nullptr, *videoBuy1 = nullptr, *videoBuy2 = nullptr;
    eng::GameObject *btnGetBuy1 = nullptr, *btnGetBuy2 = nullptr;
    eng::RoutineHandle ieTB1, ieTB2;
    eng::GameObject *BuyWindowPresent = nullptr, *txtWindowCountPresent = nullptr, *btnGetWindowRew = nullptr;

    // The rewards' stored times, and the reward window once the first is ready while no present is due.
    void restoreTimedRewards();
    void openShop();
    void closeShop();
    void OpenPanelShopSound();
    void closeShopPanelSound();
    void plusMinus(const std::string& s);
    void pressObmen();
    void ShowRewadShop(const std::string& type);
    void afterRewardCloseShop();
    // Every frame: the shop advert's outcome, once it is closed.
    void handleShopAdvert();
    eng::Routine ieTimeBuy1();
    eng::Routine ieTimeBuy2();
    eng::Routine ieAppearRewWind();

private:
    void resetExchange();
    eng::Routine ieTimeBuy(int reward);
};

}  // namespace pirouelle
