/*
 * Free functions that look up one component on an object and forward a single change or read to
 * it. A missing component is passed over just like a null object: setters then do nothing, and
 * getters return an empty string or 0, so a caller can't tell a missing element from an empty one.
 * No state is kept here between calls; it lives in the components.
 */
#include "core/view.h"

#include <algorithm>

#include "platform/anim/animator.h"
#include "platform/anim/particle_system.h"
#include "platform/audio/audio_source.h"
#include "platform/core/object.h"
#include "platform/physics/touch_area.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace pirouelle::view {

void show(eng::GameObject* o, bool on) {
    if (o) o->setActive(on);
}

bool shown(const eng::GameObject* o) { return o && o->activeInHierarchy(); }

void setText(eng::GameObject* o, const std::string& text) {
    if (!o) return;
    if (auto* t = o->get<eng::Text>()) t->setText(text);
}

std::string text(const eng::GameObject* o) {
    if (!o) return {};
    if (auto* t = o->get<eng::Text>()) return t->text;
    return {};
}

// An object that has both components gets the path on both, while picture() asks the Image first
// and reports that one.
void setPicture(eng::GameObject* o, const std::string& path) {
    if (!o) return;
    if (auto* i = o->get<eng::Image>()) i->setSprite(path);
    if (auto* s = o->get<eng::SpriteRenderer>()) s->setSprite(path);
}

std::string picture(const eng::GameObject* o) {
    if (!o) return {};
    if (auto* i = o->get<eng::Image>()) return i->sprite;
    if (auto* s = o->get<eng::SpriteRenderer>()) return s->sprite;
    return {};
}

void setFill(eng::GameObject* o, float amount) {
    if (!o) return;
    // Clamped to 0..1, so a ratio such as 5 of 4 (1.25) is stored as 1.
    if (auto* i = o->get<eng::Image>()) i->fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

float fill(const eng::GameObject* o) {
    if (!o) return 0;
    if (auto* i = o->get<eng::Image>()) return i->fillAmount;
    return 0;
}

void setInteractable(eng::GameObject* o, bool on) {
    if (!o) return;
    if (auto* b = o->get<eng::Button>()) b->interactable = on;
}

void setTouchEnabled(eng::GameObject* o, bool on) {
    if (!o) return;
    if (auto* t = o->get<eng::TouchArea>()) t->setEnabled(on);
}

void trigger(eng::GameObject* o, const std::string& name) {
    if (!o) return;
    if (auto* a = o->get<eng::Animator>()) a->setTrigger(name);
}

void playEffect(eng::GameObject* o) {
    if (!o) return;
    // Particles come first: with both components, only they play. The animator is told to play the
    // state it is already in, so the caller needs no state name.
    if (auto* p = o->get<eng::ParticleSystem>()) p->play();
    else if (auto* a = o->get<eng::Animator>()) a->play(a->currentState());
}

// Acts on a particle system only; an animation begun by playEffect() is not touched.
void stopEffect(eng::GameObject* o) {
    if (!o) return;
    if (auto* p = o->get<eng::ParticleSystem>()) p->stop();
}

void playOneShot(eng::GameObject* source, const std::string& clip) {
    if (!source) return;
    if (auto* a = source->get<eng::AudioSource>()) a->playOneShot(clip);
}

void playSource(eng::GameObject* source) {
    if (!source) return;
    if (auto* a = source->get<eng::AudioSource>()) a->play();
}

void setPitch(eng::GameObject* source, float pitch) {
    if (!source) return;
    if (auto* a = source->get<eng::AudioSource>()) a->pitch = pitch;
}

}  // namespace pirouelle::view
