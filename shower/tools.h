#pragma once
// The three tools the player drags: the washcloth and the towel follow the finger and go back to their
// place when let go; the shower head slides over the girl, its hose stretching down as the finger
// moves down, and swings back when let go.
#include <string>

#include "platform/core/math.h"
#include "platform/core/object.h"

namespace eng {
class RigidBody2D;
class SpriteRenderer;
class BoxCollider2D;
class TouchArea;
}  // namespace eng

namespace pirouelle {

class ShowerGirl;

// Shared by the washcloth and the towel: picked up, dragged, put back.
class DragTool : public eng::Component {
public:
    bool flag = false;  // being dragged
    eng::RigidBody2D* rb = nullptr;
    eng::Vec3 vrb{};         // where the drag began
    eng::Vec3 touchPoint{};  // pointer minus vrb at the touch
    ShowerGirl* scriptGirl = nullptr;

    void start() override;
    void update(float dt) override;
    void onTouchDown() override;
    void onTouchUp() override;

protected:
    virtual bool mayTake() const = 0;
    virtual bool mayRelease() const = 0;
    virtual void taken() {}
    virtual void released() {}
};

class MochalkaGo : public DragTool {
protected:
    bool mayTake() const override;
    bool mayRelease() const override;
    void taken() override;
    void released() override;
};

class PolotenceGo : public DragTool {
public:
    int count = 0;  // drops wiped
    eng::GameObject *spiral = nullptr, *lightPS = nullptr, *magic = nullptr, *kapls = nullptr;

    void onTriggerEnter(const eng::Contact& c) override;

protected:
    bool mayTake() const override;
    bool mayRelease() const override;
    void released() override;
};

class ShowerGo : public eng::Component {
public:
    bool flag = false;  // being held
    std::string state;  // "" or "back"
    eng::GameObject* rain = nullptr;  // the water, a child of the head
    eng::RigidBody2D* rb = nullptr;
    eng::SpriteRenderer* sp = nullptr;  // the hose, stretched down
    eng::BoxCollider2D* bc = nullptr;
    eng::GameObject* head = nullptr;    // the head's picture, at the collider
    eng::TouchArea* touchArea = nullptr;
    float touchPoint = 0;        // pointer x minus head x at the touch
    float touchPointHeight = 0;  // pointer y at the touch
    ShowerGirl* scriptGirl = nullptr;
    float vrb = 0;   // head x at the touch
    eng::Vec3 v{};   // last accepted head position

    void start() override;
    void update(float dt) override;
    void onTouchDown() override;
    void onTouchUp() override;

    // How far the hose hangs below its rest length (0 .. 0.95).
    float stretch() const;

private:
    void follow();
    void swingBack(float dt);
    void setStretch(float d);
};

}  // namespace pirouelle
