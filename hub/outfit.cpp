// Dressing the girl: each garment sets its layer's picture, remembers it under the layer's key and gets
// a touch area shaped like the picture; some garments take others off or change how they look.
#include <algorithm>
#include <optional>

#include "core/catalogue/catalogue.h"
#include "core/state/outfit_path.h"
#include "core/view.h"
#include "frame/doll/doll_face.h"
#include "hub/outfit.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/resources/resources.h"
#include "platform/store/store.h"

namespace pirouelle {

namespace {

bool oneOf(const std::string& s, std::initializer_list<const char*> names) {
    return std::any_of(names.begin(), names.end(), [&](const char* n) { return s == n; });
}

bool isDownHair(const std::string& style, int num) {
    return oneOf(style, {"dlin", "kare", "lopatki", "puchok", "puchki"}) || (style == "other" && num == 0);
}

bool isUpHair(const std::string& style, int num) {
    return oneOf(style, {"kosa", "kosichki", "hvost", "kudr"}) || (style == "other" && num >= 1 && num <= 4);
}

bool isBottom(const std::string& type) { return oneOf(type, {"jince", "jubka", "shorts", "kupa", "platya"}); }

bool isHairStyle(const std::string& type) {
    const auto& styles = nameHair();
    return std::find(styles.begin(), styles.end(), type) != styles.end();
}

// The picture a garment puts on its main layer; empty for a type the girl cannot wear.
std::string garmentPicture(const std::string& type, int n) {
    const std::string num = std::to_string(n);
    if (type == "eye") return "eye/Happy/" + num;
    if (isHairStyle(type)) return "hair/" + type + "/" + num;
    if (oneOf(type, {"girl", "blusa", "sviter", "kurtka", "shoes", "sumki", "ukras", "access", "pet"}) || isBottom(type))
        return type + "/" + num;
    return {};
}

// A sweater, or any jacket but jacket 2, is worn over the under-sweater blouse picture.
bool coversBlouse(const std::string& type, int num) { return type == "sviter" || (type == "kurtka" && num != 1); }

bool shows(const eng::GameObject* layer) { return !view::picture(layer).empty(); }

}  // namespace

eng::TouchArea** Outfit::touchAreaField(const eng::GameObject* layer) {
    if (!layer) return nullptr;
    const std::pair<eng::GameObject*, eng::TouchArea**> fields[] = {
        {hair_down, &pgd_hair_down}, {hair_up, &pgd_hair_up}, {up, &pgd_up},         {down, &pgd_down},
        {sviter, &pgd_sviter},       {shoes, &pgd_shoes},     {sumki, &pgd_sumki},   {ukras, &pgd_ukras},
        {ear, &pgd_ear},             {access, &pgd_access},   {pet, &pgd_pet}};
    for (auto [o, field] : fields)
        if (o == layer) return field;
    return nullptr;
}

void Outfit::clearLayer(eng::GameObject* layer) {
    view::setPicture(layer, "");
    eng::TouchArea** field = touchAreaField(layer);
    if (!field || !*field) return;
    layer->removeComponent(**field);
    *field = nullptr;
}

namespace {

// The old area goes and a new one follows the layer's current picture.
void replaceTouchArea(Outfit& outfit, eng::GameObject* layer) {
    eng::TouchArea** field = outfit.touchAreaField(layer);
    if (!field) return;
    if (*field) layer->removeComponent(**field);
    *field = &layer->add<eng::TouchArea>();
    (*field)->setEnabled(outfit.hub.garmentTouchOn);
}

void wear(Outfit& outfit, eng::GameObject* layer, const std::string& picture) {
    view::setPicture(layer, picture);
    replaceTouchArea(outfit, layer);
}

void playSparkleSound(HubCommon& hub) {
    int roll = std::uniform_int_distribution<int>(1, 7)(hub.r);
    hub.playEffectsSound(roll <= 2 ? hub.bril1 : roll <= 4 ? hub.bril3 : hub.bril2);
}

// The blouse picture a sweater or jacket leaves showing under it; empty when the blouse stays as it is.
std::string blouseUnder(const std::string& wornBlouse, const std::string& top, int num) {
    const auto parts = outfit_path::split(wornBlouse);
    const auto k = outfit_path::number(parts.back());
    if (!k) return {};
    if (parts.size() == 2 && outfit_path::hasUnderSweater(*k) && coversBlouse(top, num))
        return "blusa/blusa2/" + std::to_string(*k);
    if (parts.size() == 3) return (coversBlouse(top, num) ? "blusa/blusa2/" : "blusa/") + std::to_string(*k);
    return {};
}

// One garment put on: the player's choice sparkles, a restored one does not. A saved look follows the
// player's rules but is worn in one frame and sparkles once as a whole.
struct Dressing {
    Outfit& outfit;
    eng::Store& store;
    bool player;    // sparkles, and a dress comes on after its sparkle
    bool excludes;  // a dress takes the blouse off

    void effect(eng::GameObject* fx) const {
        if (player) view::playEffect(fx);
    }
    void worn(eng::GameObject* layer, const std::string& picture, const char* key) const {
        wear(outfit, layer, picture);
        store.setString(key, picture);
    }
    void takeOff(eng::GameObject* layer, const char* key) const {
        outfit.clearLayer(layer);
        store.setString(key, "");
    }

    void face(const std::string& type, int n) const {
        using doll_face::Mood;
        const Mood mood = store.getString("shower") == "clear" ? Mood::Happy : Mood::Sad;
        const std::string num = std::to_string(n);
        if (type == "girl") {
            view::setPicture(outfit.GIRL, "girl/" + num);
            view::setPicture(outfit.lips, doll_face::lips(mood, num));
            store.setString("PathGirl", "girl/" + num);
            return;
        }
        const std::string picture = doll_face::eye(mood, num);
        view::setPicture(outfit.eye, picture);
        view::setPicture(outfit.closeEye, doll_face::closedEye(picture));
        view::setPicture(outfit.lips, doll_face::lips(mood, outfit_path::part(outfit_path::stored(store, "PathGirl"), 1)));
        store.setString("PathEye", picture);
    }

    // One hair layer at a time.
    void hair(bool downGroup, const std::string& picture) const {
        eng::GameObject* shown = downGroup ? outfit.hair_down : outfit.hair_up;
        eng::GameObject* other = downGroup ? outfit.hair_up : outfit.hair_down;
        view::hide(other);
        takeOff(other, downGroup ? "PathHairUp" : "PathHairDown");
        view::show(shown);
        worn(shown, picture, downGroup ? "PathHairDown" : "PathHairUp");
        effect(outfit.effectHair);
    }

    // A swimsuit takes a blouse off, shorts 7 always do, a dress does half a second later. The outfit is
    // stored as it will be then, so leaving the room in that half second keeps the dress.
    void bottom(const std::string& type, int num) const {
        const std::string path = type + "/" + std::to_string(num + 1);
        if ((type == "kupa" && shows(outfit.up)) || (type == "shorts" && num == 6)) takeOff(outfit.up, "PathUp");
        store.setString("PathDown", path);
        if (type == "platya") {
            if (excludes) store.setString("PathUp", "");
            if (player) {
                outfit.hub.engine().routines().start(outfit.hub.object(), outfit.dressPlatyaEffect(type, num));
                return;
            }
            if (excludes) outfit.clearLayer(outfit.up);
            wear(outfit, outfit.down, path);
            return;
        }
        wear(outfit, outfit.down, path);
        effect(type == "jince" ? outfit.effectJince : type == "kupa" ? outfit.effectDressUp : outfit.effectShortJubka);
    }

    void top(const std::string& type, int num) const {
        if (shows(outfit.up)) {
            const std::string blouse = blouseUnder(outfit_path::stored(store, "PathUp"), type, num);
            if (!blouse.empty()) {
                view::setPicture(outfit.up, blouse);
                store.setString("PathUp", blouse);
            }
        }
        worn(outfit.sviter, type + "/" + std::to_string(num + 1), "PathSviter");
        effect(outfit.effectDressUp);
    }

    // A blouse takes off a dress, a swimsuit and shorts 7, and hides under a sweater or jacket.
    void blouse(int n) const {
        const std::string bottomWorn = outfit_path::stored(store, "PathDown");
        const std::string bottomType = outfit_path::part(bottomWorn, 0);
        if (bottomType == "platya" || bottomType == "kupa" || bottomWorn == "shorts/7")
            takeOff(outfit.down, "PathDown");
        const bool underTop = shows(outfit.sviter) && outfit_path::hasUnderSweater(n) &&
                              outfit_path::stored(store, "PathSviter") != "kurtka/2";
        worn(outfit.up, (underTop ? "blusa/blusa2/" : "blusa/") + std::to_string(n), "PathUp");
        effect(outfit.effectDressUp);
    }

    void pet(int num) const {
        const bool dog = num != 0;
        for (eng::GameObject* part : {outfit.eyeDog, outfit.hvostDog}) view::show(part, dog);
        for (eng::GameObject* part : {outfit.eyeCat, outfit.hvostCat}) view::show(part, !dog);
        worn(outfit.pet, "pet/" + std::to_string(num + 1), "PathPet");
        effect(outfit.effectPet);
    }
};

}  // namespace

void Outfit::dressup(const std::string& type, int num, int start) {
    const int n = num + 1;
    const std::string main = garmentPicture(type, n);
    // Only garments the wardrobe can hold, with a picture among the assets, are worn.
    if (num < 0 || num > 998 || main.empty() || !hub.engine().resources().spriteFile(main)) return;
    if (start == 1) playSparkleSound(hub);
    const Dressing d{*this, hub.engine().store(), start == 1, start != 0};

    if (type == "girl" || type == "eye") d.face(type, n);
    else if (isDownHair(type, num) || isUpHair(type, num)) d.hair(isDownHair(type, num), main);
    else if (isBottom(type)) d.bottom(type, num);
    else if (type == "sviter" || type == "kurtka") d.top(type, num);
    else if (type == "blusa") d.blouse(n);
    else if (type == "pet") d.pet(num);
    else if (type == "ukras") {
        d.worn(ukras, main, "PathUkras");
        wear(*this, ear, "ukras/ear/" + std::to_string(n));
    } else if (type == "shoes") {
        d.worn(shoes, main, "PathShoes");
        d.effect(effectObuv);
    } else if (type == "sumki") {
        d.worn(sumki, main, "PathSumki");
    } else if (type == "access") {
        d.worn(access, main, "PathAccess");
    }
}

eng::Routine Outfit::dressPlatyaEffect(std::string type, int num) {
    const std::string path = type + "/" + std::to_string(num + 1);
    view::playEffect(effectPlatya);
    co_await eng::seconds(0.5);
    // The stored outfit already holds the dress; another choice in the half second wins.
    if (hub.engine().store().getString("PathDown") != path) co_return;
    if (hub.engine().store().getString("PathUp").empty()) clearLayer(up);
    wear(*this, down, path);
}

void Outfit::restateBlusa(const std::string& s) {
    const auto k = outfit_path::number(s);
    if (!k) return;
    const std::string picture = "blusa/" + std::to_string(*k);
    view::setPicture(up, picture);
    hub.engine().store().setString("PathUp", picture);
}

void Outfit::offHvostEye() {
    for (eng::GameObject* part : {eyeCat, hvostCat, eyeDog, hvostDog}) view::hide(part);
}

void Outfit::initCloth() {
    auto& store = hub.engine().store();
    if (!store.has("PathGirl")) {
        store.setString("PathGirl", "girl/1");
        store.setString("PathEye", "eye/Happy/1");
        store.setString("PathHairDown", "hair/lopatki/1");
        for (const char* key : {"PathPet", "PathHairUp", "PathUp", "PathDown", "PathSviter", "PathUkras", "PathAccess",
                                "PathShoes", "PathSumki"})
            store.setString(key, "");
    }
    // A stored value that names no garment falls back to the first body and eye, or leaves its layer bare.
    for (const char* key : {"PathGirl", "PathEye", "PathHairDown", "PathHairUp", "PathSviter", "PathUp", "PathDown",
                            "PathUkras", "PathAccess", "PathShoes", "PathSumki", "PathPet"}) {
        const std::string path = outfit_path::stored(store, key);
        if (path != store.getString(key)) store.setString(key, path);
        if (const auto garment = outfit_path::parse(key, path)) dressup(garment->type, garment->num, 0);
    }
}

}  // namespace pirouelle
