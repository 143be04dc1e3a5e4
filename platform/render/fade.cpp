/*
 * Multiplies the fades from an object up through its parents, stopping once the product is 0,
 * which no ancestor can raise.
 */
#include "platform/render/fade.h"

namespace eng {

float inheritedFade(const GameObject& object) {
    float alpha = 1;
    for (const GameObject* o = &object; o && alpha > 0; o = o->parent())
        if (const Fadeable* f = o->get<Fadeable>()) alpha *= f->fade();
    return alpha;
}

Color faded(Color c, const GameObject& object) { return {c.r, c.g, c.b, c.a * inheritedFade(object)}; }

}  // namespace eng
