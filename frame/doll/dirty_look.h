#pragma once
// The girl while she is dirty: the dirt over her body, tears on her face with a drip from each eye, and
// a smell with a stink cloud rising from her. Built hidden; each effect streams while shown.
#include "frame/doll/doll_canvas.h"
#include "platform/core/object.h"

namespace pirouelle {

struct DirtyLook {
    eng::GameObject *dirty = nullptr, *sleza1 = nullptr, *sleza2 = nullptr, *smell = nullptr;
};

// Under the object holding the doll's layers; `smellName` names the smell layer as its scene knows it.
DirtyLook buildDirtyLook(eng::GameObject& doll, const DollCanvas& canvas, int sortingOrder, const char* smellName);

}  // namespace pirouelle
