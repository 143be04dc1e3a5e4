#pragma once
// One garment tile of the wardrobe list: its picture, price or owned state, lock and marks.
#include "platform/core/object.h"

namespace pirouelle {

struct Wardrobe;

class ClassWindowProduct : public eng::Component {
public:
    int id = 0;             // the garment's position in its type's catalogue
    bool freeFlag = false;  // this locked garment is offered for a rewarded advert
    eng::GameObject *window = nullptr, *galka = nullptr, *newww = nullptr, *valuta = nullptr, *video = nullptr;
    eng::GameObject *cost = nullptr, *kupleno = nullptr, *level = nullptr, *free = nullptr;
    eng::GameObject *closedBtn = nullptr, *iconka = nullptr;
    Wardrobe* wardrobe = nullptr;

    // A press on the tile: the lock, when shown, opens the garment for crystals or an advert.
    void press();
};

}  // namespace pirouelle
