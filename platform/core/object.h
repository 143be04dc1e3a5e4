#pragma once
// Scene objects: a name, a tag, an active flag, a transform and components, in a tree.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace eng {

class Engine;
class GameObject;
class Scene;
class SceneManager;

// What a physics callback reports: the other object and where the bodies meet.
struct Contact {
    GameObject& other;
    Vec2 point{};
    Vec2 normal{};
};

class Component {
public:
    virtual ~Component() = default;
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& object() const { return *owner_; }
    Engine& engine() const;

    // A disabled component gets no update calls and draws nothing.
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);

    // Called once after the object (or the whole scene it belongs to) is built.
    virtual void awake() {}
    // Called once before the first update of an active component.
    virtual void start() {}
    virtual void update(float dt) {}
    virtual void lateUpdate(float dt) {}
    virtual void fixedUpdate(float dt) {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    virtual void onTriggerEnter(const Contact&) {}
    virtual void onTriggerStay(const Contact&) {}
    virtual void onTriggerExit(const Contact&) {}
    virtual void onCollisionEnter(const Contact&) {}
    virtual void onCollisionStay(const Contact&) {}
    virtual void onCollisionExit(const Contact&) {}

    // Pointer pressed and released on this object's touch area.
    virtual void onTouchDown() {}
    virtual void onTouchUp() {}

    // Called when the object becomes active or inactive in the hierarchy.
    virtual void onHierarchyActiveChanged(bool active) {}

private:
    friend class GameObject;
    friend class SceneManager;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool removed_ = false;
};

struct Transform {
    Vec3 localPosition{};
    float localRotation = 0;  // degrees about z
    Vec2 localScale{1, 1};
};

class GameObject {
public:
    GameObject(SceneManager& scenes, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    Engine& engine() const;
    uint64_t id() const { return id_; }

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }
    bool compareTag(const std::string& t) const { return tag_ == t; }

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void setActive(bool on);
    bool destroyed() const { return destroyed_; }
    // Held (itself or through a parent): time stands still for it (see Engine::holdWorld).
    bool heldInHierarchy() const;

    // Transform.
    Transform transform;
    Vec3 localPosition() const { return transform.localPosition; }
    void setLocalPosition(Vec3 p) { transform.localPosition = p; }
    void setLocalPosition(Vec2 p) { transform.localPosition = {p.x, p.y, transform.localPosition.z}; }
    Affine localMatrix() const;
    Affine worldMatrix() const;
    Vec3 worldPosition() const;
    void setWorldPosition(Vec3 p);
    void setWorldPosition(Vec2 p) { setWorldPosition(Vec3{p.x, p.y, worldPosition().z}); }
    float worldRotation() const;
    void setWorldRotation(float deg);

    // Hierarchy. The parent owns its children.
    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    GameObject& createChild(std::string name);
    GameObject* child(const std::string& name) const;
    // Finds a descendant by a path such as "panel/window/btn".
    GameObject* findPath(const std::string& path) const;
    // Moves this object under another parent (nullptr: a root of its scene), keeping its world position.
    void setParent(GameObject* newParent, bool keepWorld = true);
    std::string path() const;
    Scene* scene() const { return scene_; }

    // Components.
    template <class T, class... Args>
    T& add(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        attach(std::move(c));
        return ref;
    }
    template <class T>
    T* get() const {
        for (auto& c : components_)
            if (auto* p = dynamic_cast<T*>(c.get())) return p;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getAll() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* p = dynamic_cast<T*>(c.get())) out.push_back(p);
        return out;
    }
    template <class T>
    T* getInChildren() const {
        if (auto* p = get<T>()) return p;
        for (auto& ch : children_)
            if (auto* p = ch->getInChildren<T>()) return p;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    void removeComponent(Component& c);  // goes at the end of the frame

private:
    friend class SceneManager;
    friend class Scene;
    void attach(std::unique_ptr<Component> c);
    void notifyActive(bool wasActive);
    void setSceneRecursive(Scene* s);

    SceneManager* scenes_;
    uint64_t id_;
    std::string name_;
    std::string tag_;
    bool active_ = true;
    bool destroyed_ = false;
    bool held_ = false;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

// Calls f on every object of a subtree, parents before children.
template <class F>
void forEachObject(GameObject& root, F&& f) {
    f(root);
    for (size_t i = 0; i < root.children().size(); ++i) forEachObject(*root.children()[i], f);
}

}  // namespace eng
