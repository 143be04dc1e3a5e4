/*
 * Reports the end of a thrown object to the controller, by tap or by fall, then removes it. The
 * gone_ flag makes sure one object is counted once.
 */
#include "games/fotoset/foto_close.h"

#include "games/fotoset/foto_model.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"

namespace pirouelle {

void FotoClose::awake() {
    if (eng::GameObject* cam = engine().scenes().findWithTag("MainCamera")) fm = cam->get<FotoModel>();
}

void FotoClose::update(float) {
    if (gone_ || !fm || object().destroyed() || object().worldPosition().y >= FotoModel::kFallenY) return;
    // A bomb that falls out costs nothing.
    if (object().compareTag("Foto")) fm->minusLive();
    leave();
}

void FotoClose::onTouchDown() {
    if (gone_ || !fm) return;
    const eng::Vec2 at = engine().input().pointerWorld();
    if (object().compareTag("Foto")) fm->lightApp(at.x, at.y, 0);
    else fm->Explsn(at.x, at.y, 0);
    leave();
}

void FotoClose::leave() {
    gone_ = true;
    fm->forget(&object());
    // The last photo needed makes lightApp clear all thrown objects, this one included, so it may
    // already be destroyed here.
    if (!object().destroyed()) engine().scenes().destroy(object());
}

}  // namespace pirouelle
