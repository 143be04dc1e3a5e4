// The wardrobe: the type buttons with their new marks, the garment list of one type, the product window.
#include <algorithm>
#include <random>

#include "core/ads/advert.h"
#include "core/catalogue/catalogue.h"
#include "core/view.h"
#include "hub/class_window_product.h"
#include "hub/outfit.h"
#include "hub/shop.h"
#include "hub/wardrobe.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/store/store.h"
#include "platform/ui/scroll_view.h"

namespace pirouelle {

namespace {

// Hair styles have a catalogue each but share the one "hair" button, so a style is turned into
// "hair" before its title or its new mark is looked up.
bool isHairStyle(const std::string& name) {
    const auto& styles = nameHair();
    return std::find(styles.begin(), styles.end(), name) != styles.end();
}

// The index is used for nameTypeReal, newTypeCloth and typeClothBtn alike, so all of them must
// keep the order of nameTypeCloth. An unknown name gives -1, which has to be tested before
// indexing.
int typeIndex(const std::string& name) {
    const auto& types = nameTypeCloth();
    auto it = std::find(types.begin(), types.end(), name);
    return it == types.end() ? -1 : int(it - types.begin());
}

// Only a few kinds of garment are ever offered for an advert.
bool offeredForAdvert(const std::string& type) {
    return type == "blusa" || type == "shorts" || type == "jubka" || type == "shoes";
}

// Ids count from 0 and pictures from 1: "blusa" with id 0 gives "PICTURE/blusa/1". Hair styles lie
// one folder deeper.
std::string tilePicture(const std::string& type, int id) {
    std::string n = std::to_string(id + 1);
    return isHairStyle(type) ? "PICTURE/hair/" + type + "/" + n : "PICTURE/" + type + "/" + n;
}

}  // namespace

void ClassWindowProduct::press() {
    if (!wardrobe) return;
    // The lock as drawn decides, not the level of this moment: a tile drawn locked keeps its
    // crystal or advert offer until it is drawn again.
    if (view::shown(closedBtn)) wardrobe->pressClothClosed(id);
    else wardrobe->pressCloth(id);
}

// Prices and levels are the game's own whatever was stored; a text that is no catalogue at all starts
// that type again from its defaults. Either way the list is stored back in the game's form.
InfoCloth Wardrobe::readCatalogue(const std::string& key) {
    const std::string text = hub.engine().store().getString(key);
    auto merged = catalogueFromStored(key, text);
    if (!merged) eng::logWarn("catalogue \"" + key + "\" unreadable: rebuilt from the defaults");
    InfoCloth c = merged.value_or(defaultCatalogue(key));
    // Written only when the text differs, so reading an up-to-date catalogue costs no write. An
    // empty list is never stored.
    if (!c.info.empty() && toJson(c) != text) hub.engine().store().setString(key, toJson(c));
    return c;
}

// Stores infoCloth under typeCloth, so the two must belong together; ChooseTypeCloth changes both.
void Wardrobe::writeCatalogue() { hub.engine().store().setString(typeCloth, toJson(infoCloth)); }

void Wardrobe::ChooseTypeCloth(const std::string& nameType) {
    if (view::shown(kassa)) {
        view::hide(windowChooseProduct);
        view::hide(StartWndPrdct);
        view::hide(kassa);
    }
    // Hair only opens the list of styles. typeCloth, infoCloth and the tiles stay those of the
    // former type until a style is chosen.
    if (nameType == "hair") {
        view::setText(textNameTypeCloth, hub.lng.nameTypeReal[1]);
        view::show(scrollTypeHair);
        view::hide(scrollProduct);
        markChosenType("hair");
        return;
    }
    typeCloth = nameType;
    // The scroll is stopped before it is moved, or its remaining motion would carry the new list
    // away from its left end. The vertical position is kept.
    if (auto* scroll = scrollProduct ? scrollProduct->get<eng::ScrollView>() : nullptr) {
        scroll->stopMovement();
        scroll->setContentPosition({0, scroll->contentPosition().y});
    }
    // A hair style leaves the title as it is, already set when the list of styles was opened, and
    // gets the button that leads back there.
    if (isHairStyle(nameType)) {
        view::show(backFromHair);
    } else {
        if (view::shown(backFromHair)) view::hide(backFromHair);
        int i = typeIndex(nameType);
        if (i >= 0) view::setText(textNameTypeCloth, hub.lng.nameTypeReal[size_t(i)]);
    }
    view::show(scrollProduct);
    view::hide(scrollTypeHair);
    markChosenType(isHairStyle(nameType) ? "hair" : nameType);
    destroyTiles();
    infoCloth = readCatalogue(nameType);
    // A tile's id is its index in both infoCloth.info and classWP. Without a prefab or content
    // object no tiles are made though infoCloth is filled, which is why the press methods check
    // both sizes.
    for (size_t i = 0; i < infoCloth.info.size() && windowProductPrfb && contentScrollProduct; ++i) {
        ClassWindowProduct& tile = windowProductPrfb(*contentScrollProduct, int(i));
        tile.wardrobe = this;
        tile.id = int(i);
        classWP.push_back(&tile);
        showTile(tile, infoCloth.info[i]);
    }
}

void Wardrobe::destroyTiles() {
    for (ClassWindowProduct* tile : classWP) {
        // Hidden at once so the list lays out without it before the end of the frame removes it.
        tile->object().setActive(false);
        hub.engine().scenes().destroy(tile->object());
    }
    // The tiles are gone after this frame, so no pointer to them may stay behind.
    classWP.clear();
}

// Hides every optional part, then draws one of three states: owned, locked or for sale. At player
// level 3 a garment of level 5 is locked and priced in crystals, while one of level 3 is sold for
// coins.
void Wardrobe::showTile(ClassWindowProduct& tile, const Info& g) {
    for (eng::GameObject* o : {tile.galka, tile.newww, tile.video, tile.kupleno, tile.free, tile.closedBtn})
        view::hide(o);
    view::show(tile.cost);
    view::show(tile.valuta);
    view::setPicture(tile.iconka, tilePicture(typeCloth, tile.id));
    view::setPicture(tile.window, g.stateCost ? "ui/tile/frame_owned" : "ui/tile/frame");
    tile.freeFlag = false;
    if (g.stateCost) {
        showTileOwned(tile);
    } else if (hub.progress.level < g.level) {
        view::show(tile.closedBtn);
        view::setText(tile.cost, std::to_string(g.costCrystall));
        view::setText(tile.level, std::to_string(g.level) + " " + hub.lng.wordLevel);
        view::setPicture(tile.valuta, valuta[1]);
        // The roll comes last, so no number is drawn unless the type and the advert allow the
        // offer. One value in 19 wins, so about one such tile in 19 is free, and drawing the list
        // again rolls again.
        if (offeredForAdvert(typeCloth) && hub.ad && hub.ad->getActiveShop() &&
            std::uniform_int_distribution<int>(1, 19)(hub.r) == 8) {
            view::hide(tile.cost);
            view::hide(tile.valuta);
            view::setText(tile.free, hub.lng.wordFree);
            view::show(tile.free);
            view::show(tile.video);
            // Remembered on the tile, because pressClothClosed must make the same offer the player
            // saw and cannot repeat the roll.
            tile.freeFlag = true;
        }
    } else {
        view::setText(tile.cost, std::to_string(g.costCoin));
        view::setPicture(tile.valuta, valuta[0]);
        view::show(tile.newww, g.newCloth);
    }
}

void Wardrobe::showTileOwned(ClassWindowProduct& tile) {
    view::hide(tile.cost);
    view::hide(tile.valuta);
    view::setText(tile.kupleno, hub.lng.wordAvailable);
    view::show(tile.kupleno);
    view::show(tile.galka);
    view::setPicture(tile.window, "ui/tile/frame_owned");
}

void Wardrobe::refreshWardrobeWords() {
    // The title is "hair" both while the styles are listed and while the garments of one style
    // are.
    const bool hair = view::shown(scrollTypeHair) || isHairStyle(typeCloth);
    if (int i = typeIndex(hair ? "hair" : typeCloth); i >= 0)
        view::setText(textNameTypeCloth, hub.lng.nameTypeReal[size_t(i)]);
    // Only the words: a tile's offer and marks stay as they were drawn.
    for (size_t i = 0; i < classWP.size() && i < infoCloth.info.size(); ++i) {
        ClassWindowProduct& tile = *classWP[i];
        view::setText(tile.level, std::to_string(infoCloth.info[i].level) + " " + hub.lng.wordLevel);
        view::setText(tile.kupleno, hub.lng.wordAvailable);
        view::setText(tile.free, hub.lng.wordFree);
    }
}

// Every button is redrawn, so the frame of the former choice clears itself.
void Wardrobe::markChosenType(const std::string& type) {
    const auto& types = nameTypeCloth();
    for (size_t i = 0; i < types.size() && i < typeClothBtn.size(); ++i)
        view::setPicture(typeClothBtn[i], types[i] == type ? "ui/type/frame_selected" : "ui/type/frame");
}

// Puts on an owned garment at once and opens the product window with a coin price for any other.
// Both flags are cleared first, so nothing is left of an earlier crystal or advert offer.
void Wardrobe::pressCloth(int id) {
    currentChooseProduct = id;
    flagBuyClothWatch = false;
    offerInCrystals = false;
    if (id < 0 || size_t(id) >= infoCloth.info.size() || size_t(id) >= classWP.size()) return;
    ClassWindowProduct& tile = *classWP[size_t(id)];
    const bool markedNew = tile.newww && tile.newww->activeSelf();  // the list may be hidden below
    if (infoCloth.info[size_t(id)].stateCost) {
        outfit.dressup(typeCloth, id, 1);
    } else {
        openProductWindow();
        view::setText(textCost, hub.lng.wordPrice + ": " + std::to_string(infoCloth.info[size_t(id)].costCoin));
        view::setPicture(valutaKassa, valuta[0]);
        view::show(valutaKassa);
        view::hide(ImgKassaVideo);
        showProductWindow(tile);
    }
    if (markedNew) {
        infoCloth.info[size_t(id)].newCloth = false;
        view::hide(tile.newww);
        // Must come before checkOneTypeClothNew, which reads the catalogue from the store and not
        // from infoCloth; otherwise it would still find this garment new and the button would keep
        // its mark. For a hair style the mark goes when no style has anything new.
        writeCatalogue();
        std::string checked = isHairStyle(typeCloth) ? "hair" : typeCloth;
        int i = typeIndex(checked);
        if (i >= 0 && !checkOneTypeClothNew(checked)) view::hide(newTypeCloth[size_t(i)]);
    }
}

// Handles a locked garment: it is offered for an advert when the tile was drawn free, else for its
// crystal price.
void Wardrobe::pressClothClosed(int id) {
    currentChooseProduct = id;
    offerInCrystals = true;
    if (id < 0 || size_t(id) >= infoCloth.info.size() || size_t(id) >= classWP.size()) return;
    ClassWindowProduct& tile = *classWP[size_t(id)];
    openProductWindow();
    if (tile.freeFlag) {
        // The reward window is paid for with the same shop advert, so its button is blocked while
        // this offer is open; backFromKassa frees it.
        view::setInteractable(shop.btnGetWindowRew, false);
        flagBuyClothWatch = true;
        view::hide(valutaKassa);
        view::show(ImgKassaVideo);
        view::setText(textCost, hub.lng.wordBuyFree);
    } else {
        flagBuyClothWatch = false;
        view::setText(textCost, hub.lng.wordOpenFor + ": " + std::to_string(infoCloth.info[size_t(id)].costCrystall));
        view::setPicture(valutaKassa, valuta[1]);
        view::show(valutaKassa);
        view::hide(ImgKassaVideo);
    }
    showProductWindow(tile);
}

// The first half of opening the window. The caller then sets the price line and ends with
// showProductWindow.
void Wardrobe::openProductWindow() {
    view::hide(scrollProduct);
    view::show(kassa);
    view::setInteractable(backFromKassaBtn, true);
    view::setInteractable(buyProductBtn, true);
    view::show(pictureChooseProduct);
    view::show(luchiki);
    int i = typeIndex(isHairStyle(typeCloth) ? "hair" : typeCloth);
    if (i >= 0) view::setText(titleChooseProduct, hub.lng.nameTypeReal[size_t(i)]);
}

void Wardrobe::showProductWindow(ClassWindowProduct& tile) {
    // The picture is taken from the tile itself, so the tile must still exist, although its list
    // is hidden by now.
    view::setPicture(pictureChooseProduct, view::picture(tile.iconka));
    view::show(windowChooseProduct);
    view::show(StartWndPrdct);
    view::playEffect(StartWndPrdct);
    view::playEffect(ParticleStarWindowProduct);
    view::trigger(windowChooseProduct, "In");
}

void Wardrobe::pressBackFromHair() {
    view::hide(backFromHair);
    view::hide(scrollProduct);
    view::show(scrollTypeHair);
}

bool Wardrobe::checkOneTypeClothNew(const std::string& name) {
    if (name == "hair") {
        bool any = false;
        // The call stands before "|| any" so that every style's catalogue is read, and rewritten
        // if need be; the other way round, the first new style would end the reading.
        for (const std::string& style : nameHair()) any = checkOneTypeClothNew(style) || any;
        return any;
    }
    for (const Info& g : readCatalogue(name).info) {
        // Relies on the catalogue being ordered by level: with player level 3 and garments of
        // levels 1, 2 and 5, the search ends at the third.
        if (g.level > hub.progress.level) break;
        if (g.newCloth) return true;
    }
    return false;
}

void Wardrobe::checkNewTypeCloth() {
    const auto& types = nameTypeCloth();
    for (size_t i = 0; i < types.size() && i < flagNewType.size(); ++i) flagNewType[i] = checkOneTypeClothNew(types[i]);
    // Marks are only switched on here; pressCloth takes them off.
    for (size_t i = 0; i < flagNewType.size(); ++i)
        if (flagNewType[i]) view::show(newTypeCloth[i]);
}

void Wardrobe::closeProductWindow() {
    // Does nothing while the window is closed, so the list is not brought up by another panel's
    // opening.
    if (view::shown(kassa)) backFromKassa();
}

void Wardrobe::backFromKassa() {
    // Undoes the block set by pressClothClosed, and does no harm when the offer was not for an
    // advert.
    view::setInteractable(shop.btnGetWindowRew, true);
    view::hide(windowChooseProduct);
    view::hide(StartWndPrdct);
    view::show(scrollProduct);
    view::hide(kassa);
}

}  // namespace pirouelle
