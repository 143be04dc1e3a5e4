#pragma once
// Short calls the controllers use on their scene objects: show and hide, texts, pictures, fills,
// animator triggers, effects and sounds. A null object is ignored, so a scene without an optional
// element still runs.
#include <string>

namespace eng {
class GameObject;
}

namespace pirouelle::view {

void show(eng::GameObject* o, bool on = true);
inline void hide(eng::GameObject* o) { show(o, false); }
bool shown(const eng::GameObject* o);  // active in the hierarchy

void setText(eng::GameObject* o, const std::string& text);
std::string text(const eng::GameObject* o);
// The picture of an interface image or of a world sprite, whichever the object has.
void setPicture(eng::GameObject* o, const std::string& path);
std::string picture(const eng::GameObject* o);
void setFill(eng::GameObject* o, float amount);
float fill(const eng::GameObject* o);
void setInteractable(eng::GameObject* o, bool on);
// Turns the object's touch area on or off; an object without one is skipped.
void setTouchEnabled(eng::GameObject* o, bool on);

void trigger(eng::GameObject* o, const std::string& name);
void playEffect(eng::GameObject* o);  // a particle effect or an animation
void stopEffect(eng::GameObject* o);  // stops emitting; live particles finish

// Sound on the audio source of an object.
void playOneShot(eng::GameObject* source, const std::string& clip);
void playSource(eng::GameObject* source);
void setPitch(eng::GameObject* source, float pitch);

}  // namespace pirouelle::view
