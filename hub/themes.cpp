// Hub operations whose full behaviour belongs to the wardrobe, the shop and the game menu. Until those
// panels exist these keep the hub consistent: the first outfit is stored and shown, the current type is
// remembered, and panels close.
#include "core/view.h"
#include "hub/main_scene.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/store/store.h"

namespace pirouelle {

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
    restoreLayers();
}

void ScriptMainScene::restoreLayers() {
    auto& store = engine().store();
    auto find = [this](const char* name) { return engine().scenes().find(name); };
    std::string girl = store.getString("PathGirl");
    std::string eyePath = store.getString("PathEye");
    bool clean = store.getString("shower") == "clear";
    view::setPicture(GIRL, girl);
    view::setPicture(eye, eyePath);
    std::string n = eyePath.substr(eyePath.find_last_of('/') + 1);
    view::setPicture(closeEye, eyePath + "/" + n);
    view::setPicture(lips, std::string(clean ? "lips/Happy/" : "lips/Sad/") + (girl == "girl/1" ? "1" : "2"));
    const std::pair<const char*, const char*> layers[] = {
        {"hair_down", "PathHairDown"}, {"hair_up", "PathHairUp"}, {"up", "PathUp"},     {"down", "PathDown"},
        {"sviter", "PathSviter"},      {"shoes", "PathShoes"},    {"sumki", "PathSumki"}, {"access", "PathAccess"},
        {"ukras", "PathUkras"},        {"pet", "PathPet"}};
    for (auto& [layer, key] : layers) view::setPicture(find(layer), store.getString(key));
    std::string ukras = store.getString("PathUkras");
    view::setPicture(find("ear"), ukras.empty() ? "" : "ukras/ear/" + ukras.substr(ukras.find_last_of('/') + 1));
}

void ScriptMainScene::checkNewTypeCloth() {}
void ScriptMainScene::ChooseTypeCloth(const std::string& type) { typeCloth = type; }
void ScriptMainScene::backFromKassa() {}
void ScriptMainScene::closeShop() { closePanel(shopWindow); }
void ScriptMainScene::closeGame() { closePanel(gameWindow); }
void ScriptMainScene::afterRewardCloseShop() {}
void ScriptMainScene::afterRewardCloseGame() {}
void ScriptMainScene::outWindowProduct() {}
void ScriptMainScene::appearRewardPresentData() {}
void ScriptMainScene::PlayCirclePress1() {}
void ScriptMainScene::PlayCirclePress2() {}

}  // namespace pirouelle
