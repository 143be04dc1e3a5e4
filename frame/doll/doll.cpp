/*
 * Creates the girl's layers from one table and collects the handles a scene uses later.
 * buildDoll() walks kDollLayers, makes a sprite object for each row it keeps and stores the
 * pointer in the OutfitLayers member that row names. The dirty look and the idle component follow,
 * and the blink is tied to the eyes last, since those layers must exist by then. The layer
 * renderers get a size and an order here but no picture.
 */
#include "frame/doll/doll.h"

#include "platform/render/sprite_renderer.h"

namespace pirouelle {

using namespace doll_order;

const DollLayer kDollLayers[14] = {
    {"girl", kBody, &OutfitLayers::girl, true},        {"lips", kLips, &OutfitLayers::lips, true},
    {"eye", kEyes, &OutfitLayers::eye, true},          {"closeEye", kEyes, &OutfitLayers::closeEye, true},
    {"down", kDown, &OutfitLayers::down, false},       {"up", kUp, &OutfitLayers::up, false},
    {"sviter", kSviter, &OutfitLayers::sviter, false}, {"shoes", kShoes, &OutfitLayers::shoes, false},
    {"sumki", kSumki, &OutfitLayers::sumki, false},    {"hair_down", kHair, &OutfitLayers::hair_down, false},
    {"hair_up", kHair, &OutfitLayers::hair_up, false}, {"ear", kEar, &OutfitLayers::ear, false},
    {"ukras", kUkras, &OutfitLayers::ukras, false},    {"access", kAccess, &OutfitLayers::access, false},
};

namespace {
eng::GameObject* layer(eng::GameObject& holder, const char* name, int order, eng::Vec2 size) {
    auto& o = holder.createChild(name);
    auto& s = o.add<eng::SpriteRenderer>();
    s.size = size;
    s.sortingOrder = order;
    return &o;
}
}  // namespace

Doll buildDoll(eng::GameObject& holder, const DollOptions& options) {
    const DollCanvas canvas{options.height};
    const bool bath = options.dress == DollDress::Bath;
    Doll d;
    for (const DollLayer& l : kDollLayers) {
        if (bath && !l.bath) continue;
        // Of the table's layers only the body can be renamed by a scene.
        const char* name = l.field == &OutfitLayers::girl ? options.names.body : l.name;
        d.layers.*l.field = layer(holder, name, options.sortingOrder + l.order, canvas.size());
    }
    // Both eye layers have the same order, so the shut one starts hidden.
    d.layers.closeEye->setActive(false);
    if (bath) d.hair = layer(holder, "hair", options.sortingOrder + kHair, canvas.size());
    if (options.dirtyLook) d.dirt = buildDirtyLook(holder, canvas, options.sortingOrder, options.names.smell);
    // Canvas y 985 is taken as the line of her soles; at height 6.25 that is about 2.89 below the
    // holder's centre.
    if (options.idle) d.idle = &holder.add<DollIdle>(*options.idle, canvas.at(0, 985).y);
    if (d.idle) d.idle->blink().setEyes(d.layers.eye, d.layers.closeEye);
    return d;
}

}  // namespace pirouelle
