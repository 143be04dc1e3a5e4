#pragma once
// On a garment layer of the girl: touching the garment takes it off.
#include "platform/core/object.h"

namespace pirouelle {

class ScriptMainScene;

class CloseCloth : public eng::Component {
public:
    ScriptMainScene* mc = nullptr;  // the hub, on the object tagged "MainCamera"

    void start() override;
    void onTouchDown() override;
    // Forgets the garment under the stored key that the layer's tag names.
    void parseDel();

private:
    ScriptMainScene* hub();
};

}  // namespace pirouelle
