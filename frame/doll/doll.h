#pragma once
// One doll for every scene that shows the girl: her layers on the doll's canvas in one order, and at
// a scene's choice her dirty look and her idle breath and blink. Each scene builds her with one call:
//   Doll d = buildDoll(holder, {.height = 6.0f, .dress = DollDress::Bath, .dirtyLook = true, .idle = times});
// The scene dresses her afterwards (`cloth`, or its own rules) and adds what only it has (touch areas,
// the pet, a pose).
#include <optional>

#include "frame/doll/dirty_look.h"
#include "frame/doll/doll_canvas.h"
#include "frame/doll/doll_idle.h"
#include "frame/outfit_display.h"

namespace pirouelle {

enum class DollDress {
    Outfit,  // every garment layer
    Bath,    // body, eyes, lips and one hair layer, "hair"
};

struct DollNames {
    const char* body = "girl";
    const char* smell = "zapah";
};

struct DollOptions {
    float height = 6.25f;  // world units of the canvas, drawn centred on the holder
    int sortingOrder = 0;  // added to every layer's order
    DollDress dress = DollDress::Outfit;
    bool dirtyLook = false;
    std::optional<DollIdleTimes> idle{};  // on the holder; none: she stands still
    DollNames names{};
};

struct Doll {
    OutfitLayers layers;
    eng::GameObject* hair = nullptr;  // the bath doll's one hair layer
    DirtyLook dirt;                   // set with the dirty look
    DollIdle* idle = nullptr;
};

Doll buildDoll(eng::GameObject& holder, const DollOptions& options = {});

// The outfit layers back to front with their orders; a bath doll has those marked bath.
struct DollLayer {
    const char* name;
    int order;
    eng::GameObject* OutfitLayers::*field;
    bool bath;
};
extern const DollLayer kDollLayers[14];

}  // namespace pirouelle
