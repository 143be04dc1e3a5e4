// Buying garments in the product window: for coins, opened early for crystals, or taken for an advert.
#include <optional>
#include <utility>

#include "core/ads/advert.h"
#include "core/view.h"
#include "hub/class_window_product.h"
#include "hub/shop.h"
#include "hub/wardrobe.h"
#include "platform/anim/animator.h"
#include "platform/engine/engine.h"

namespace pirouelle {

namespace {

// The purchase animation's state on the large picture and on the rays (see the product window's layout).
constexpr const char* kPurchaseState = "Buy";

}  // namespace

void Wardrobe::pressBuy() {
    // A negative choice turns into a huge size_t, so this one check refuses it along with an index
    // past either list.
    const size_t i = size_t(currentChooseProduct);
    if (i >= infoCloth.info.size() || i >= classWP.size()) return;
    Info& g = infoCloth.info[i];
    const bool locked = offerInCrystals;
    if (locked) {
        // Nothing is paid or marked here. The garment changes hands later in takeForAdvert, which
        // the shop calls once the advert has earned its reward.
        if (flagBuyClothWatch) {
            if (hub.ad && hub.ad->getActiveShop()) shop.ShowRewadShop("cloth");
            return;
        }
        // Too few crystals lead to the shop with nothing changed. The star effect stops here and
        // closeShop plays it again.
        if (hub.progress.crystall < g.costCrystall) {
            view::stopEffect(ParticleStarWindowProduct);
            shop.openShop();
            return;
        }
        // The buttons go off before anything is paid, so a second press can't buy the same garment
        // twice.
        startPurchase();
        g.newCloth = false;
    } else {
        if (hub.progress.coin < g.costCoin) {
            view::stopEffect(ParticleStarWindowProduct);
            shop.openShop();
            return;
        }
        startPurchase();
    }
    // The payment comes first and the catalogue is written after it, when stateCost and newCloth
    // already hold their new values.
    storePurchase(locked, false);
    writeCatalogue();
    ClassWindowProduct& tile = *classWP[i];
    if (locked) view::hide(tile.closedBtn);
    showTileOwned(tile);
}

// Needs a valid currentChooseProduct, since it indexes the catalogue unchecked; pressBuy tests it
// beforehand.
void Wardrobe::startPurchase() {
    hub.playEffectsSound(hub.kassaSound);
    view::setInteractable(backFromKassaBtn, false);
    view::setInteractable(buyProductBtn, false);
    switchPurchaseAnimation(true);
    infoCloth.info[size_t(currentChooseProduct)].stateCost = true;
}

// In the same frame as the ownership: the payment and the experience; the animation's end shows them.
void Wardrobe::storePurchase(bool crystals, bool free) {
    const Info& g = infoCloth.info[size_t(currentChooseProduct)];
    PurchaseShown p;
    p.crystals = crystals;
    // Banking changes the balance without showing it: a garment costing 30 coins banks -30, and
    // outWindowProduct later passes the result to showBankedCoin. A free one banks nothing.
    if (!free) p.paid = crystals ? hub.progress.bankCrystall(-g.costCrystall) : hub.progress.bankCoin(-g.costCoin);
    // With the progression finished, award stays empty and outWindowProduct skips the experience.
    // The crystals flag also picks the kind of experience, so a garment taken for an advert earns
    // as one bought for crystals.
    if (!hub.progress.progressionFinished())
        p.award = hub.progress.storePurchase(hub.progress.experience, crystals ? "crystall" : "coin");
    purchaseToShow = p;
}

// An object that is null or has no animator is skipped. On switching off, the scale is set back to
// 1 by hand, so the next garment's picture doesn't start at a size the animation left.
void Wardrobe::switchPurchaseAnimation(bool on) {
    for (eng::GameObject* o : {pictureChooseProduct, luchiki}) {
        auto* a = o ? o->get<eng::Animator>() : nullptr;
        if (!a) continue;
        a->setEnabled(on);
        if (on) {
            a->play(kPurchaseState, 0);
        } else {
            o->transform.localScale = {1, 1};
        }
    }
}

// Reached from the animation event "disPictureProduct", at the end of the purchase animation.
void Wardrobe::outWindowProduct() {
    // The exchange takes the pending purchase and empties the field in one step, so a repeated
    // event can't show the same payment twice. With nothing pending, the window just goes out.
    if (const std::optional<PurchaseShown> p = std::exchange(purchaseToShow, std::nullopt)) {
        if (p->award) hub.progress.showPurchase(*p->award);
        if (p->crystals) {
            view::playEffect(PlataCrystall);
            hub.playEffectsSound(hub.bril2);
            hub.progress.showBankedCrystall(p->paid);
        } else {
            view::playEffect(PlataCoin);
            hub.playEffectsSound(hub.bril1);
            hub.progress.showBankedCoin(p->paid);
        }
        if (!hub.progress.progressionFinished()) view::playEffect(hub.progress.ParticleExp);
    }
    view::trigger(windowChooseProduct, "Out");
    view::hide(pictureChooseProduct);
    switchPurchaseAnimation(false);
}

// The advert's counterpart of pressBuy, without a price check. The indexes are tested again
// because the choice was made before the advert played.
void Wardrobe::takeForAdvert() {
    const size_t i = size_t(currentChooseProduct);
    if (i >= infoCloth.info.size() || i >= classWP.size()) return;
    view::setInteractable(backFromKassaBtn, false);
    view::setInteractable(buyProductBtn, false);
    switchPurchaseAnimation(true);
    Info& g = infoCloth.info[i];
    g.stateCost = true;
    g.newCloth = false;
    // Taken for the advert: only the coins or crystals are spared.
    storePurchase(true, true);
    writeCatalogue();
    ClassWindowProduct& tile = *classWP[i];
    // The lock is hidden only for a garment above the player's level.
    if (hub.progress.level < g.level) view::hide(tile.closedBtn);
    view::hide(tile.video);
    view::hide(tile.free);
    showTileOwned(tile);
}

}  // namespace pirouelle
