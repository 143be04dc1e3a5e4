// The washcloth and the towel: dragged by the finger in their own step of the wash.
#include "core/view.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/physics/rigid_body.h"
#include "platform/store/store.h"
#include "shower/shower_girl.h"
#include "shower/shower_places.h"
#include "shower/tools.h"

namespace pirouelle {

namespace {
void stopSound(eng::GameObject& o) {
    if (auto* a = o.get<eng::AudioSource>()) a->stop();
}
}  // namespace

void DragTool::start() { rb = object().get<eng::RigidBody2D>(); }

void DragTool::onTouchDown() {
    if (!scriptGirl || !mayTake()) return;
    view::playSource(&object());
    view::hide(scriptGirl->finger);
    // The resting place, to which onTouchUp returns the tool.
    vrb = object().localPosition();
    const eng::Vec2 p = engine().input().pointerWorld();
    // Keeps the grip where the finger landed: pointer x 3 on a tool at x 2 stores 1, so moving the
    // pointer to 5 puts the tool at 4 and it does not jump to the finger.
    touchPoint = {p.x - vrb.x, p.y - vrb.y, 0};
    flag = true;
    taken();
}

void DragTool::update(float) {
    if (!flag) return;
    const eng::Vec2 p = engine().input().pointerWorld();
    object().setLocalPosition(eng::Vec2{p.x - touchPoint.x, p.y - touchPoint.y});
}

void DragTool::onTouchUp() {
    // Only a tool that was picked up goes back, and only in its own step.
    if (!scriptGirl || !flag || !mayRelease()) return;
    stopSound(object());
    view::show(scriptGirl->finger);
    flag = false;
    object().setLocalPosition(vrb);
    // Called last, so that the step's own code can move the finger hint or change the state after
    // the tool is back in place.
    released();
}

// An unfinished wash stays in "mochalka", so the washcloth can be taken again.
bool MochalkaGo::mayTake() const { return scriptGirl->state == "start" || scriptGirl->state == "mochalka"; }
bool MochalkaGo::mayRelease() const { return scriptGirl->state == "mochalka"; }
void MochalkaGo::taken() { scriptGirl->state = "mochalka"; }

void MochalkaGo::released() {
    // Too little foam leaves the state and count1 as they are, so several rubs add up to
    // kFoamSteps.
    if (scriptGirl->count1 < shower::kFoamSteps) return;
    const eng::Vec3 h = shower::kHintShower;
    scriptGirl->stateFingerPos(h.x, h.y, h.z);
    scriptGirl->state = "dush";
}

bool PolotenceGo::mayTake() const { return scriptGirl->state == "polotence"; }
bool PolotenceGo::mayRelease() const { return scriptGirl->state == "polotence"; }

void PolotenceGo::released() {
    // Drops wiped so far stay counted, and the towel can be picked up again for the rest.
    if (count != shower::kDrops) return;
    scriptGirl->state = "start";
    count = 0;
    const eng::Vec3 h = shower::kHintWashcloth;
    scriptGirl->stateFingerPos(h.x, h.y, h.z);
    view::show(scriptGirl->finger);
}

void PolotenceGo::onTriggerEnter(const eng::Contact& c) {
    if (c.other.tag() != "kaplya" || !scriptGirl) return;
    ++count;
    // A wiped drop is switched off so that it cannot be counted twice.
    c.other.setActive(false);
    if (count == shower::kDropsDripStops) view::stopEffect(kapls);
    if (count != shower::kDrops) return;
    // Must be asked before final(), which stores "clear" and would make this false.
    if (scriptGirl->isDirty())
        for (eng::GameObject* fx : {spiral, lightPS, magic}) view::playEffect(fx);
    scriptGirl->final();
}

}  // namespace pirouelle
