// The girl of a play scene, dressed from the stored outfit keys in the hub's layer order.
#include "frame/outfit_display.h"

#include <vector>

#include "core/state/outfit_path.h"
#include "platform/render/sprite_renderer.h"
#include "platform/resources/resources.h"
#include "platform/store/store.h"

namespace pirouelle {

namespace {
// Back to front as in the hub: body, lips, eyes, bottoms, tops, sweater, shoes, bag, hair, ear, earrings,
// accessory. The pet layer has no place here.
eng::GameObject* layer(eng::GameObject& parent, const char* name, int order, const OutfitPlacement& p) {
    auto& o = parent.createChild(name);
    auto& s = o.add<eng::SpriteRenderer>();
    s.size = {p.height / 2, p.height};
    s.sortingOrder = p.sortingOrder + order;
    return &o;
}

std::vector<std::string> parts(const std::string& path) {
    std::vector<std::string> out(1);
    for (char c : path) {
        if (c == '/') out.emplace_back();
        else out.back() += c;
    }
    return out;
}

// A stored path is outside input: anything unsafe shows nothing.
void setSprite(eng::GameObject* o, const std::string& path) {
    if (!o) return;
    if (auto* s = o->get<eng::SpriteRenderer>()) s->setSprite(eng::Resources::isSafePath(path) ? path : "");
}

std::string replaceAll(std::string s, const std::string& from, const std::string& to) {
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}
}  // namespace

OutfitLayers buildOutfitLayers(eng::GameObject& parent, const OutfitPlacement& p) {
    OutfitLayers l;
    l.girl = layer(parent, "girl", 2, p);
    l.lips = layer(parent, "lips", 4, p);
    l.eye = layer(parent, "eye", 5, p);
    l.closeEye = layer(parent, "closeEye", 5, p);
    l.closeEye->setActive(false);
    l.down = layer(parent, "down", 7, p);
    l.up = layer(parent, "up", 8, p);
    l.sviter = layer(parent, "sviter", 9, p);
    l.shoes = layer(parent, "shoes", 10, p);
    l.sumki = layer(parent, "sumki", 11, p);
    l.hair_down = layer(parent, "hair_down", 12, p);
    l.hair_up = layer(parent, "hair_up", 12, p);
    l.ear = layer(parent, "ear", 13, p);
    l.ukras = layer(parent, "ukras", 14, p);
    l.access = layer(parent, "access", 15, p);
    return l;
}

void cloth(const OutfitLayers& l, const eng::Store& store, OutfitVariant variant) {
    const std::string girl = outfit_path::stored(store, "PathGirl");
    std::string eye = outfit_path::stored(store, "PathEye");
    if (variant == OutfitVariant::Photo) eye = replaceAll(eye, "Sad", "Happy");

    setSprite(l.girl, girl);
    setSprite(l.eye, eye);
    if (variant == OutfitVariant::Play) {
        const auto eyeParts = parts(eye);
        setSprite(l.closeEye, eyeParts.size() >= 3 ? eye + "/" + eyeParts[2] : "");
    }
    const auto girlParts = parts(girl);
    setSprite(l.lips, std::string("lips/Happy/") + (girlParts.size() >= 2 && girlParts[1] == "1" ? "1" : "2"));

    const std::string hairDown = outfit_path::stored(store, "PathHairDown");
    const std::string hairUp = outfit_path::stored(store, "PathHairUp");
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
        const std::string path = outfit_path::stored(store, key);
        if (!path.empty()) setSprite(o, path);
    }
    const std::string ukras = outfit_path::stored(store, "PathUkras");
    if (!ukras.empty()) {
        const auto p = parts(ukras);
        setSprite(l.ear, p.size() >= 2 ? p[0] + "/ear/" + p[1] : "");
    }
}

}  // namespace pirouelle
