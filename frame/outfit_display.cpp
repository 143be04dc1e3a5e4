// The girl of a play scene or of a saved look, dressed from outfit keys in the hub's layer order.
#include "frame/outfit_display.h"

#include <vector>

#include "core/layout/ui_build.h"
#include "core/state/outfit_path.h"
#include "core/view.h"
#include "frame/doll/doll.h"
#include "frame/doll/doll_face.h"
#include "platform/ui/image.h"
#include "platform/resources/resources.h"
#include "platform/store/store.h"

namespace pirouelle {

namespace {
std::vector<std::string> parts(const std::string& path) {
    std::vector<std::string> out(1);
    for (char c : path) {
        if (c == '/') out.emplace_back();
        else out.back() += c;
    }
    return out;
}

// A stored path is outside input: anything unsafe shows nothing. An image without a picture would be a
// plain box, so it is hidden instead.
void setSprite(eng::GameObject* o, const std::string& path) {
    if (!o) return;
    const std::string safe = eng::Resources::isSafePath(path) ? path : "";
    view::setPicture(o, safe);
    if (o->get<eng::Image>()) view::show(o, !safe.empty());
}

std::string replaceAll(std::string s, const std::string& from, const std::string& to) {
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}
}  // namespace

OutfitLayers buildOutfitImages(eng::GameObject& parent) {
    auto image = [&parent](const char* name) {
        auto* o = &ui::image(parent, name, "", eng::UiRect::stretch());
        o->setActive(false);
        return o;
    };
    // Interface images draw in the order they were made: back to front as in the hub.
    OutfitLayers l;
    l.pet = image("pet");
    l.petEye = image("petEye");
    l.petTail = image("petTail");
    // An image panel has no blink.
    for (const DollLayer& layer : kDollLayers)
        if (layer.field != &OutfitLayers::closeEye) l.*layer.field = image(layer.name);
    return l;
}

void cloth(const OutfitLayers& l, const eng::Store& store, OutfitVariant variant) {
    cloth(l, [&store](const std::string& key) { return outfit_path::stored(store, key); }, variant);
}

void cloth(const OutfitLayers& l, const OutfitReader& read, OutfitVariant variant) {
    for (eng::GameObject* o : {l.down, l.up, l.sviter, l.shoes, l.sumki, l.hair_down, l.hair_up, l.ear, l.ukras,
                               l.access, l.pet, l.petEye, l.petTail})
        if (o && o->get<eng::Image>()) setSprite(o, "");
    const std::string girl = read("PathGirl");
    std::string eye = read("PathEye");
    if (variant == OutfitVariant::Photo) eye = replaceAll(eye, "Sad", "Happy");

    setSprite(l.girl, girl);
    setSprite(l.eye, eye);
    if (variant == OutfitVariant::Play) setSprite(l.closeEye, doll_face::closedEye(eye));
    setSprite(l.lips, doll_face::lips(doll_face::Mood::Happy, outfit_path::part(girl, 1)));

    const std::string hairDown = read("PathHairDown");
    const std::string hairUp = read("PathHairUp");
    if (!hairDown.empty()) {
        setSprite(l.hair_down, hairDown);
        setSprite(l.hair_up, "");
    }
    if (!hairUp.empty()) {
        setSprite(l.hair_up, hairUp);
        setSprite(l.hair_down, "");
    }

    const std::pair<const char*, eng::GameObject*> worn[] = {{"PathUp", l.up},         {"PathDown", l.down},
                                                             {"PathSviter", l.sviter}, {"PathUkras", l.ukras},
                                                             {"PathAccess", l.access}, {"PathShoes", l.shoes},
                                                             {"PathSumki", l.sumki}};
    for (auto [key, o] : worn) {
        const std::string path = read(key);
        if (!path.empty()) setSprite(o, path);
    }
    const std::string ukras = read("PathUkras");
    if (!ukras.empty()) {
        const auto p = parts(ukras);
        setSprite(l.ear, p.size() >= 2 ? p[0] + "/ear/" + p[1] : "");
    }
    // Pet 1 is the cat, any other the dog, as in the hub.
    const std::string pet = read("PathPet");
    if (!pet.empty() && l.pet) {
        const bool cat = outfit_path::part(pet, 1) == "1";
        setSprite(l.pet, pet);
        setSprite(l.petEye, cat ? "pet/cat_eye" : "pet/dog_eye");
        setSprite(l.petTail, cat ? "pet/cat_tail" : "pet/dog_tail");
    }
}

}  // namespace pirouelle
