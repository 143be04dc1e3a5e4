#pragma once
// Scenes by name, the active scene, objects found by tag, templates, objects that survive loads.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/object.h"

namespace eng {

class Scene {
public:
    Scene(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {}
    ~Scene();
    const std::string& name() const { return name_; }
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

private:
    friend class SceneManager;
    friend class GameObject;
    Engine& engine_;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

// Builds an object's components and children into a fresh root.
using Template = std::function<void(GameObject& root)>;
using SceneBuilder = std::function<void(Engine&)>;

// What the facilities above the scenes do when objects stop or a scene starts loading; the engine,
// which composes them, fills these in.
struct SceneHooks {
    std::function<void(GameObject& root)> stopRoutines;  // the subtree went inactive or away
    std::function<void(const std::string& scene)> loading;  // its pictures can start decoding
};

class SceneManager {
public:
    SceneManager(Engine& engine, SceneHooks hooks);
    ~SceneManager();

    void registerScene(const std::string& name, SceneBuilder builder);
    bool has(const std::string& name) const;
    std::vector<std::string> sceneNames() const;

    // Loads a scene at the end of the current frame; an unknown name is logged and changes nothing.
    bool load(const std::string& name);
    // Runs a pending load now (the frame loop calls this at the end of a frame).
    void applyPendingLoad();
    bool loadPending() const { return !pending_.empty(); }

    const std::string& activeName() const;
    Scene* active() const { return active_.get(); }

    // Creates an object in the active scene, or under a parent.
    GameObject& create(std::string name, GameObject* parent = nullptr);
    // Builds a copy of a template; its components are awake when this returns.
    GameObject& instantiate(const Template& t, std::string name, GameObject* parent = nullptr);
    // The object and its children go at the end of the frame.
    void destroy(GameObject& obj);
    // Moves a root object to the list that survives scene loads.
    void dontDestroyOnLoad(GameObject& obj);

    GameObject* findWithTag(const std::string& tag) const;
    std::vector<GameObject*> findAllWithTag(const std::string& tag) const;
    // Active objects by name; the first found in tree order.
    GameObject* find(const std::string& name) const;
    std::vector<GameObject*> findAllByName(const std::string& name, bool includeInactive = false) const;
    GameObject* findPath(const std::string& path) const;

    // Every object of the persistent list and the active scene, parents before children.
    std::vector<GameObject*> allObjects(bool includeInactive = true) const;

    // Frame passes, called by the engine's loop.
    void awakePending();
    void updatePass(float dt);
    void lateUpdatePass(float dt);
    void fixedUpdatePass(float dt);
    void flushDestroyed();
    void markDestroyed() { hasDestroyed_ = true; }
    void stopRoutines(GameObject& root) {
        if (hooks_.stopRoutines) hooks_.stopRoutines(root);
    }
    Engine& engine() const { return engine_; }

    void awakeTree(GameObject& root);

    // Holds every root of the active scene but the live ones (or releases them all): held objects'
    // components get no start or update. Returns the ids of every held object.
    std::vector<uint64_t> holdRoots(const std::vector<const GameObject*>& live);
    void releaseRoots();

private:
    void destroyScene(std::unique_ptr<Scene> s);
    void removeDestroyed(std::vector<std::unique_ptr<GameObject>>& list);
    template <class F>
    void forEachLiveComponent(F&& f);

    Engine& engine_;
    SceneHooks hooks_;
    std::map<std::string, SceneBuilder> builders_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::string pending_;
    bool hasDestroyed_ = false;
};

}  // namespace eng
