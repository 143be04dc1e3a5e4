// The girl: one sprite layer per part, all on the same canvas, stacked in the art guide's order.
#include "hub/layout/hub_layout.h"
#include "hub/main_scene.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/render/sprite_renderer.h"

namespace pirouelle {

namespace {
// The doll's 512 x 1024 canvas drawn so that she stands in the room's lit arch with her feet on the rug.
constexpr eng::Vec2 kGirlSize{3.125f, 6.25f};
constexpr eng::Vec2 kGirlPosition{0.0f, 0.594f};

eng::GameObject& layer(eng::GameObject& girl, const char* name, const char* tag, int order) {
    auto& o = girl.createChild(name);
    if (*tag) o.setTag(tag);
    auto& s = o.add<eng::SpriteRenderer>();
    s.size = kGirlSize;
    s.sortingOrder = order;
    return o;
}
}  // namespace

void buildGirl(eng::Engine& e, ScriptMainScene& hub) {
    auto& girl = e.scenes().create("Girl");
    girl.setLocalPosition(kGirlPosition);
    auto& pet = layer(girl, "pet", "pet", 1);
    for (auto [name, tag] : {std::pair{"eyeCat", "eyecat"}, {"hvostCat", "hvostcat"}, {"eyeDog", "eyedog"},
                             {"hvostDog", "hvostdog"}}) {
        auto& part = layer(girl, name, tag, 1);
        part.transform.localPosition.z = -0.1f;
        part.setActive(false);
    }
    hub.GIRL = &layer(girl, "GIRL", "", 2);
    hub.dirty = &layer(girl, "dirty", "", 3);
    hub.dirty->get<eng::SpriteRenderer>()->setSprite("dirty/overlay");
    hub.dirty->setActive(false);
    hub.lips = &layer(girl, "lips", "", 4);
    hub.eye = &layer(girl, "eye", "", 5);
    hub.closeEye = &layer(girl, "closeEye", "", 5);
    hub.closeEye->setActive(false);
    hub.sleza1 = &layer(girl, "sleza1", "", 6);
    hub.sleza1->get<eng::SpriteRenderer>()->setSprite("dirty/tears");
    hub.sleza1->setActive(false);
    hub.sleza2 = hub.sleza1;
    auto& down = layer(girl, "down", "down", 7);
    auto& up = layer(girl, "up", "up", 8);
    auto& sviter = layer(girl, "sviter", "sviter", 9);
    auto& shoes = layer(girl, "shoes", "shoes", 10);
    auto& sumki = layer(girl, "sumki", "sumki", 11);
    layer(girl, "hair_down", "", 12);
    layer(girl, "hair_up", "", 12);
    auto& ear = layer(girl, "ear", "ukras", 13);
    auto& ukras = layer(girl, "ukras", "ukras", 14);
    auto& access = layer(girl, "access", "access", 15);
    hub.zapah = &layer(girl, "zapah", "", 16);
    hub.zapah->get<eng::SpriteRenderer>()->setSprite("dirty/smell");
    hub.zapah->setActive(false);
    hub.garmentLayers = {&pet, &down, &up, &sviter, &shoes, &sumki, &ear, &ukras, &access};
}

}  // namespace pirouelle
