#pragma once
// The girl's garment layers, their touch areas and the dressing sparkles: each garment sets its layer's
// picture, is remembered under the layer's key, and some take others off.
#include <string>

#include "hub/hub_common.h"
#include "platform/physics/touch_area.h"
#include "platform/routine/routine.h"

namespace pirouelle {

struct Outfit {
    explicit Outfit(HubCommon& hub_) : hub(hub_) {}
    HubCommon& hub;

    eng::GameObject *GIRL = nullptr, *eye = nullptr, *closeEye = nullptr, *lips = nullptr;
    eng::GameObject *hair_down = nullptr, *hair_up = nullptr, *up = nullptr, *down = nullptr, *sviter = nullptr,
                    *shoes = nullptr, *sumki = nullptr, *ukras = nullptr, *ear = nullptr, *access = nullptr,
                    *pet = nullptr;
    eng::GameObject *eyeCat = nullptr, *hvostCat = nullptr, *eyeDog = nullptr, *hvostDog = nullptr;
    eng::TouchArea *pgd_hair_down = nullptr, *pgd_hair_up = nullptr, *pgd_up = nullptr, *pgd_down = nullptr,
                   *pgd_sviter = nullptr, *pgd_shoes = nullptr, *pgd_sumki = nullptr, *pgd_ukras = nullptr,
                   *pgd_ear = nullptr, *pgd_access = nullptr, *pgd_pet = nullptr;
    eng::GameObject *effectDressUp = nullptr, *effectShortJubka = nullptr, *effectObuv = nullptr,
                    *effectPlatya = nullptr, *effectHair = nullptr, *effectJince = nullptr, *effectPet = nullptr;

    // start 1: the player dresses her (sound and sparkles); start 0: the outfit is restored silently;
    // start 2: a saved look is put on, by the player's rules, silently and at once.
    void dressup(const std::string& type, int num, int start);
    eng::Routine dressPlatyaEffect(std::string type, int num);
    void initCloth();
    void restateBlusa(const std::string& s);
    void offHvostEye();
    // Takes a layer's picture and touch area away.
    void clearLayer(eng::GameObject* layer);
    // The field that keeps a layer's touch area; null for a layer without one.
    eng::TouchArea** touchAreaField(const eng::GameObject* layer);
};

}  // namespace pirouelle
