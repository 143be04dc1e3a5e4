// Dressing the girl: each garment sets its layer's picture, remembers it under the layer's key and gets
// a touch area shaped like the picture; some garments take others off or change how they look.
#include <algorithm>
#include <optional>

#include "core/catalogue/catalogue.h"
#include "core/view.h"
#include "hub/main_scene.h"
#include "hub/outfit_path.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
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

eng::TouchArea** ScriptMainScene::touchAreaField(const eng::GameObject* layer) {
    if (!layer) return nullptr;
    const std::pair<eng::GameObject*, eng::TouchArea**> fields[] = {
        {hair_down, &pgd_hair_down}, {hair_up, &pgd_hair_up}, {up, &pgd_up},         {down, &pgd_down},
        {sviter, &pgd_sviter},       {shoes, &pgd_shoes},     {sumki, &pgd_sumki},   {ukras, &pgd_ukras},
        {ear, &pgd_ear},             {access, &pgd_access},   {pet, &pgd_pet}};
    for (auto [o, field] : fields)
        if (o == layer) return field;
    return nullptr;
}

void ScriptMainScene::clearLayer(eng::GameObject* layer) {
    view::setPicture(layer, "");
    eng::TouchArea** field = touchAreaField(layer);
    if (!field || !*field) return;
    layer->removeComponent(**field);
    *field = nullptr;
}

namespace {

// The old area goes and a new one follows the layer's current picture.
void replaceTouchArea(ScriptMainScene& hub, eng::GameObject* layer) {
    eng::TouchArea** field = hub.touchAreaField(layer);
    if (!field) return;
    if (*field) layer->removeComponent(**field);
    *field = &layer->add<eng::TouchArea>();
    (*field)->setEnabled(hub.garmentTouchOn);
}

void wear(ScriptMainScene& hub, eng::GameObject* layer, const std::string& picture) {
    view::setPicture(layer, picture);
    replaceTouchArea(hub, layer);
}

void playSparkleSound(ScriptMainScene& hub) {
    int roll = std::uniform_int_distribution<int>(1, 7)(hub.r);
    hub.playEffectsSound(roll <= 2 ? hub.bril1 : roll <= 4 ? hub.bril3 : hub.bril2);
}

}  // namespace

void ScriptMainScene::dressup(const std::string& type, int num, int start) {
    const int n = num + 1;
    const std::string main = garmentPicture(type, n);
    // Only garments the wardrobe can hold, with a picture among the assets, are worn.
    if (num < 0 || num > 998 || main.empty() || !engine().resources().spriteFile(main)) return;
    auto& store = engine().store();
    const bool player = start == 1;
    if (player) playSparkleSound(*this);
    const std::string path = type + "/" + std::to_string(n);
    auto effect = [&](eng::GameObject* fx) {
        if (player) view::playEffect(fx);
    };

    if (type == "access") {
        wear(*this, access, path);
        store.setString("PathAccess", path);
    } else if (type == "girl") {
        view::setPicture(GIRL, path);
        const bool clean = store.getString("shower") == "clear";
        view::setPicture(lips, std::string(clean ? "lips/Happy/" : "lips/Sad/") + (n == 1 ? "1" : "2"));
        store.setString("PathGirl", path);
    } else if (type == "eye") {
        const std::string mood = store.getString("shower") == "clear" ? "Happy" : "Sad";
        const std::string picture = "eye/" + mood + "/" + std::to_string(n);
        view::setPicture(eye, picture);
        view::setPicture(closeEye, picture + "/" + std::to_string(n));
        const bool girlOne = outfit_path::part(store.getString("PathGirl"), 1) == "1";
        view::setPicture(lips, "lips/" + mood + "/" + (girlOne ? "1" : "2"));
        store.setString("PathEye", picture);
    } else if (isDownHair(type, num) || isUpHair(type, num)) {
        const bool downGroup = isDownHair(type, num);
        eng::GameObject* worn = downGroup ? hair_down : hair_up;
        eng::GameObject* other = downGroup ? hair_up : hair_down;
        view::hide(other);
        clearLayer(other);
        store.setString(downGroup ? "PathHairUp" : "PathHairDown", "");
        view::show(worn);
        wear(*this, worn, main);
        store.setString(downGroup ? "PathHairDown" : "PathHairUp", main);
        effect(effectHair);
    } else if (isBottom(type)) {
        if ((type == "kupa" && shows(up)) || (type == "shorts" && num == 6)) {
            clearLayer(up);
            store.setString("PathUp", "");
        }
        store.setString("PathDown", path);
        if (type == "platya") {
            // The player sees the dress appear through its sparkles; a restored one is simply there.
            if (player) engine().routines().start(object(), dressPlatyaEffect(type, num));
            else wear(*this, down, path);
        } else {
            wear(*this, down, path);
            effect(type == "jince" ? effectJince : type == "kupa" ? effectDressUp : effectShortJubka);
        }
    } else if (type == "sviter" || type == "kurtka") {
        if (shows(up)) {
            const std::string worn = store.getString("PathUp");
            const auto parts = outfit_path::split(worn);
            const std::optional<int> k = parts.empty() ? std::nullopt : outfit_path::number(parts.back());
            std::string blouse;
            if (k && parts.size() == 2 && outfit_path::hasUnderSweater(*k) && coversBlouse(type, num))
                blouse = "blusa/blusa2/" + std::to_string(*k);
            else if (k && parts.size() == 3)
                blouse = (coversBlouse(type, num) ? "blusa/blusa2/" : "blusa/") + std::to_string(*k);
            if (!blouse.empty()) {
                view::setPicture(up, blouse);
                store.setString("PathUp", blouse);
            }
        }
        wear(*this, sviter, path);
        store.setString("PathSviter", path);
        effect(effectDressUp);
    } else if (type == "shoes") {
        wear(*this, shoes, path);
        store.setString("PathShoes", path);
        effect(effectObuv);
    } else if (type == "sumki") {
        wear(*this, sumki, path);
        store.setString("PathSumki", path);
    } else if (type == "ukras") {
        wear(*this, ukras, path);
        wear(*this, ear, "ukras/ear/" + std::to_string(n));
        store.setString("PathUkras", path);
    } else if (type == "pet") {
        const bool dog = num != 0;
        for (eng::GameObject* part : {eyeDog, hvostDog}) view::show(part, dog);
        for (eng::GameObject* part : {eyeCat, hvostCat}) view::show(part, !dog);
        wear(*this, pet, path);
        store.setString("PathPet", path);
        effect(effectPet);
    } else if (type == "blusa") {
        const std::string bottom = store.getString("PathDown");
        const std::string bottomType = outfit_path::part(bottom, 0);
        if (bottomType == "platya" || bottomType == "kupa" || bottom == "shorts/7") {
            clearLayer(down);
            store.setString("PathDown", "");
        }
        const bool underSweater = shows(sviter) && outfit_path::hasUnderSweater(n) &&
                                  store.getString("PathSviter") != "kurtka/2";
        const std::string picture = underSweater ? "blusa/blusa2/" + std::to_string(n) : path;
        wear(*this, up, picture);
        store.setString("PathUp", picture);
        effect(effectDressUp);
    }
}

eng::Routine ScriptMainScene::dressPlatyaEffect(std::string type, int num) {
    view::playEffect(effectPlatya);
    co_await eng::seconds(0.5);
    clearLayer(up);
    engine().store().setString("PathUp", "");
    wear(*this, down, type + "/" + std::to_string(num + 1));
}

void ScriptMainScene::restateBlusa(const std::string& s) {
    const auto k = outfit_path::number(s);
    if (!k) return;
    const std::string picture = "blusa/" + std::to_string(*k);
    view::setPicture(up, picture);
    engine().store().setString("PathUp", picture);
}

void ScriptMainScene::offHvostEye() {
    for (eng::GameObject* part : {eyeCat, hvostCat, eyeDog, hvostDog}) view::hide(part);
}

void ScriptMainScene::initCloth() {
    auto& store = engine().store();
    if (!store.has("PathGirl")) {
        store.setString("PathGirl", "girl/1");
        store.setString("PathEye", "eye/Happy/1");
        store.setString("PathHairDown", "hair/lopatki/1");
        for (const char* key : {"PathPet", "PathHairUp", "PathUp", "PathDown", "PathSviter", "PathUkras", "PathAccess",
                                "PathShoes", "PathSumki"})
            store.setString(key, "");
    }
    // A stored value that is not a garment's picture leaves its layer bare.
    for (const char* key : {"PathGirl", "PathEye", "PathHairDown", "PathHairUp", "PathSviter", "PathUp", "PathDown",
                            "PathUkras", "PathAccess", "PathShoes", "PathSumki", "PathPet"}) {
        const auto garment = outfit_path::parse(key, store.getString(key));
        if (garment && engine().resources().spriteFile(store.getString(key))) dressup(garment->type, garment->num, 0);
    }
}

}  // namespace pirouelle
