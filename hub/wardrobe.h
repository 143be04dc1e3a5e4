#pragma once
// The wardrobe: the type buttons with their new marks, the garment list of one type, and the product window
// where a garment is bought for coins, opened early for crystals or taken for an advert.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/catalogue/catalogue.h"
#include "hub/hub_common.h"

namespace pirouelle {

class ClassWindowProduct;
struct Outfit;
struct Shop;

struct Wardrobe {
    Wardrobe(HubCommon& hub_, Outfit& outfit_, Shop& shop_) : hub(hub_), outfit(outfit_), shop(shop_) {}
    HubCommon& hub;
    Outfit& outfit;  // an owned garment is put on
    Shop& shop;      // short of money, the shop opens; an advert pays for a locked garment

    // The list shown is that of typeCloth.
    std::string typeCloth = "girl";
    InfoCloth infoCloth;
    std::vector<ClassWindowProduct*> classWP;
    int currentChooseProduct = 0;
    std::array<bool, 16> flagNewType{};
    std::array<eng::GameObject*, 16> newTypeCloth{}, typeClothBtn{};
    eng::GameObject *textNameTypeCloth = nullptr, *scrollProduct = nullptr, *contentScrollProduct = nullptr,
                    *scrollTypeHair = nullptr, *backFromHair = nullptr;
    std::function<ClassWindowProduct&(eng::GameObject& content, int id)> windowProductPrfb;
    std::array<std::string, 2> valuta{"ui/currency/coin", "ui/currency/crystal"};

    // The product window.
    eng::GameObject *kassa = nullptr, *windowChooseProduct = nullptr, *pictureChooseProduct = nullptr,
                    *luchiki = nullptr, *StartWndPrdct = nullptr, *titleChooseProduct = nullptr;
    eng::GameObject *textCost = nullptr, *valutaKassa = nullptr, *ImgKassaVideo = nullptr;
    eng::GameObject *backFromKassaBtn = nullptr, *buyProductBtn = nullptr;
    eng::GameObject *PlataCoin = nullptr, *PlataCrystall = nullptr, *ParticleStarWindowProduct = nullptr;
    bool flagBuyClothWatch = false;
    // The product window offered the garment for crystals (a locked tile): what Buy charges, whatever
    // the level has become since the window opened.
    bool offerInCrystals = false;
    // A purchase is paid and its experience stored with the ownership; the end of its animation shows it.
    struct PurchaseShown {
        bool crystals = false;
        int paid = 0;  // the change of the total that paid (0 for a garment taken for an advert)
        std::optional<Progression::StoredAward> award;
    };
    std::optional<PurchaseShown> purchaseToShow;

    void ChooseTypeCloth(const std::string& type);
    void checkNewTypeCloth();
    bool checkOneTypeClothNew(const std::string& name);
    void pressCloth(int id);
    void pressClothClosed(int id);
    void pressBackFromHair();
    void backFromKassa();
    // The product window is closed when another panel opens over it.
    void closeProductWindow();
    void refreshWardrobeWords();  // the wardrobe in view, after a language change

    // Purchases (hub/purchases.cpp).
    void pressBuy();
    void outWindowProduct();
    // The rewarded advert paid for the locked garment in the product window.
    void takeForAdvert();

private:
    InfoCloth readCatalogue(const std::string& key);
    void writeCatalogue();
    void destroyTiles();
    void showTile(ClassWindowProduct& tile, const Info& g);
    void showTileOwned(ClassWindowProduct& tile);
    void markChosenType(const std::string& type);
    void openProductWindow();
    void showProductWindow(ClassWindowProduct& tile);
    void startPurchase();
    void storePurchase(bool crystals, bool free);
    void switchPurchaseAnimation(bool on);
};

}  // namespace pirouelle
