/*
 * Turns the stored switch and a colour index into a visible or hidden shape on a holder's "symbol"
 * child. A missing holder or child is skipped.
 */
#include "games/rings/ring_symbols.h"

#include "core/state/keys.h"
#include "platform/core/object.h"
#include "platform/render/sprite_renderer.h"
#include "platform/store/store.h"

namespace pirouelle::rings {

bool symbolsOn(const eng::Store& store) { return isOn(store.getString("Symbols")); }

std::string symbolSprite(int colour) { return std::string("games/rings/symbol/") + symbolName[size_t(colour)]; }

void showSymbol(eng::GameObject* holder, int colour, bool on) {
    eng::GameObject* symbol = holder ? holder->child("symbol") : nullptr;
    if (!symbol) return;
    // An index outside the table hides the shape; symbolSprite does no range check of its own.
    const bool shown = on && colour >= 0 && colour < int(symbolName.size());
    if (shown)
        if (auto* s = symbol->get<eng::SpriteRenderer>()) s->setSprite(symbolSprite(colour));
    symbol->setActive(shown);
}

}  // namespace pirouelle::rings
