/*
 * Runs the life cycle of objects in two scenes: a persistent one that lasts as long as the
 * manager, and an active one replaced on each load. New components are awoken, started before
 * their first update, and then called by the frame passes. Loads and destruction are only noted
 * when requested: applyPendingLoad and flushDestroyed carry them out later, so pointers gathered
 * for a pass stay usable while callbacks run. Searches go through the persistent scene first, then
 * the active one.
 */
#include "platform/core/scene.h"

#include <algorithm>

#include "platform/core/log.h"

namespace eng {

namespace {
// Notifies the whole subtree before anything in it is freed, so onDestroy can still reach the
// object's parents, children and sibling components.
void destroyComponents(GameObject& root) {
    forEachObject(root, [](GameObject& o) {
        for (auto& c : o.components())
            if (c) c->onDestroy();
    });
}
}  // namespace

Scene::~Scene() = default;

SceneManager::SceneManager(Engine& engine, SceneHooks hooks)
    : engine_(engine), hooks_(std::move(hooks)), persistent_(std::make_unique<Scene>(engine, "DontDestroyOnLoad")) {}

SceneManager::~SceneManager() {
    // The active scene goes first, so its onDestroy callbacks can still use persistent objects.
    // Moving the pointer out empties active_ before those callbacks run.
    if (active_) destroyScene(std::move(active_));
    if (persistent_) destroyScene(std::move(persistent_));
}

void SceneManager::registerScene(const std::string& name, SceneBuilder builder) { builders_[name] = std::move(builder); }

bool SceneManager::has(const std::string& name) const { return builders_.count(name) > 0; }

std::vector<std::string> SceneManager::sceneNames() const {
    std::vector<std::string> out;
    for (auto& [k, v] : builders_) out.push_back(k);
    return out;
}

bool SceneManager::load(const std::string& name) {
    if (!has(name)) {
        logWarn("scene \"" + name + "\" does not exist; staying in \"" + activeName() + "\"");
        return false;
    }
    // There is a single slot, so a later request in the same frame replaces an earlier one.
    pending_ = name;
    return true;
}

const std::string& SceneManager::activeName() const {
    // Gives the returned reference something lasting to refer to when no scene is active.
    static const std::string none;
    return active_ ? active_->name() : none;
}

void SceneManager::destroyScene(std::unique_ptr<Scene> s) {
    // All roots get their callbacks before any is freed, so one root's onDestroy may still look at
    // another.
    for (auto& r : s->roots_) {
        stopRoutines(*r);
        destroyComponents(*r);
    }
    s->roots_.clear();
}

void SceneManager::applyPendingLoad() {
    if (pending_.empty()) return;
    // The slot is emptied before any callback, so a load requested by the builder or an awake is
    // kept for the next call instead of being wiped.
    std::string name = std::move(pending_);
    pending_.clear();
    if (hooks_.loading) hooks_.loading(name);
    flushDestroyed();
    if (active_) destroyScene(std::move(active_));
    // Must exist before the builder runs, because create puts parentless objects into active_.
    active_ = std::make_unique<Scene>(engine_, name);
    builders_.at(name)(engine_);
    // The size is read again each turn, so roots added by an awake are awoken here too.
    for (size_t i = 0; i < active_->roots_.size(); ++i) awakeTree(*active_->roots_[i]);
}

GameObject& SceneManager::create(std::string name, GameObject* parent) {
    if (parent) return parent->createChild(std::move(name));
    // Objects can be created before the first load; they then live in an unnamed scene, which the
    // next load destroys.
    if (!active_) active_ = std::make_unique<Scene>(engine_, "");
    auto obj = std::make_unique<GameObject>(*this, std::move(name));
    obj->scene_ = active_.get();
    GameObject& ref = *obj;
    active_->roots_.push_back(std::move(obj));
    return ref;
}

GameObject& SceneManager::instantiate(const Template& t, std::string name, GameObject* parent) {
    GameObject& obj = create(std::move(name), parent);
    // The template fills in the whole subtree before awakeTree, so an awake can find components
    // and children built beside it.
    t(obj);
    awakeTree(obj);
    return obj;
}

void SceneManager::awakeTree(GameObject& root) {
    // Collected up front because an awake may add objects or components. Those are not in this
    // list and wait for a later awakeTree call.
    std::vector<Component*> list;
    forEachObject(root, [&](GameObject& o) {
        for (auto& c : o.components_)
            if (!c->awoken_) list.push_back(c.get());
    });
    for (Component* c : list) {
        if (c->awoken_ || c->removed_ || c->owner_->destroyed_) continue;
        // Set before the call, so a nested awakeTree over the same tree does not awake this
        // component twice. Components on inactive objects are awoken as well, but get onEnable
        // only once shown.
        c->awoken_ = true;
        c->awake();
        if (c->owner_->activeInHierarchy() && c->enabled_) c->onEnable();
    }
}

void SceneManager::destroy(GameObject& obj) {
    if (obj.destroyed_) return;
    stopRoutines(obj);
    // The whole subtree is flagged at once, so searches and passes skip it from here on, though
    // its memory stays until flushDestroyed.
    forEachObject(obj, [](GameObject& o) { o.destroyed_ = true; });
    hasDestroyed_ = true;
}

void SceneManager::dontDestroyOnLoad(GameObject& obj) {
    // Only roots can move, since a child is owned by its parent. The move changes neither activity
    // nor awake state, so no callbacks run.
    if (obj.parent_ || obj.scene_ == persistent_.get() || !obj.scene_) return;
    auto& from = obj.scene_->roots_;
    auto it = std::find_if(from.begin(), from.end(), [&](auto& u) { return u.get() == &obj; });
    if (it == from.end()) return;
    std::unique_ptr<GameObject> self = std::move(*it);
    from.erase(it);
    self->setSceneRecursive(persistent_.get());
    persistent_->roots_.push_back(std::move(self));
}

std::vector<GameObject*> SceneManager::allObjects(bool includeInactive) const {
    std::vector<GameObject*> out;
    auto walk = [&](const Scene* s) {
        if (!s) return;
        for (auto& r : s->roots_) {
            forEachObject(*r, [&](GameObject& o) {
                if (o.destroyed_) return;
                if (includeInactive || o.activeInHierarchy()) out.push_back(&o);
            });
        }
    };
    walk(persistent_.get());
    walk(active_.get());
    return out;
}

GameObject* SceneManager::findWithTag(const std::string& tag) const {
    for (GameObject* o : allObjects(false))
        if (o->tag_ == tag) return o;
    return nullptr;
}

std::vector<GameObject*> SceneManager::findAllWithTag(const std::string& tag) const {
    std::vector<GameObject*> out;
    for (GameObject* o : allObjects(false))
        if (o->tag_ == tag) out.push_back(o);
    return out;
}

GameObject* SceneManager::find(const std::string& name) const {
    for (GameObject* o : allObjects(false))
        if (o->name_ == name) return o;
    return nullptr;
}

std::vector<GameObject*> SceneManager::findAllByName(const std::string& name, bool includeInactive) const {
    std::vector<GameObject*> out;
    for (GameObject* o : allObjects(includeInactive))
        if (o->name_ == name) out.push_back(o);
    return out;
}

// Unlike find, this also returns inactive objects. For "a/b/c" it looks for roots named "a" and
// asks each for "b/c"; roots may share a name, so a failed search goes on to the next.
GameObject* SceneManager::findPath(const std::string& path) const {
    size_t slash = path.find('/');
    std::string first = path.substr(0, slash);
    for (const Scene* s : {persistent_.get(), active_.get()}) {
        if (!s) continue;
        for (auto& r : s->roots_) {
            if (r->destroyed_ || r->name_ != first) continue;
            if (slash == std::string::npos) return r.get();
            if (GameObject* found = r->findPath(path.substr(slash + 1))) return found;
        }
    }
    return nullptr;
}

template <class F>
void SceneManager::forEachLiveComponent(F&& f) {
    // The pass works on a snapshot: components added by a callback wait for the next pass, and
    // destroyed ones stay in memory, so the pointers hold.
    std::vector<Component*> list;
    for (GameObject* o : allObjects(false))
        for (auto& c : o->components_)
            if (c->enabled_ && !c->removed_) list.push_back(c.get());
    for (Component* c : list) {
        // A component may have been switched off or its object destroyed by an earlier call this pass.
        if (!c->enabled_ || c->removed_ || c->owner_->destroyed_ || !c->owner_->activeInHierarchy() ||
            c->owner_->heldInHierarchy())
            continue;
        f(*c);
    }
}

std::vector<uint64_t> SceneManager::holdRoots(const std::vector<const GameObject*>& live) {
    std::vector<uint64_t> held;
    if (!active_) return held;
    for (auto& root : active_->roots_) {
        // Only the root carries the flag; descendants find it through heldInHierarchy. A root
        // listed as live keeps the flag it had, since only releaseRoots clears it. Persistent
        // roots are not held.
        if (std::find(live.begin(), live.end(), root.get()) != live.end()) continue;
        root->held_ = true;
        forEachObject(*root, [&](GameObject& o) { held.push_back(o.id()); });
    }
    return held;
}

void SceneManager::releaseRoots() {
    if (active_)
        for (auto& root : active_->roots_) root->held_ = false;
}

void SceneManager::awakePending() {
    for (const Scene* s : {persistent_.get(), active_.get()}) {
        if (!s) continue;
        for (size_t i = 0; i < s->roots_.size(); ++i) awakeTree(*s->roots_[i]);
    }
}

void SceneManager::updatePass(float dt) {
    awakePending();
    // Every start in this pass comes before the first update, so an update can rely on what other
    // components set up in start.
    forEachLiveComponent([&](Component& c) {
        if (!c.started_) {
            c.started_ = true;
            c.start();
        }
    });
    forEachLiveComponent([&](Component& c) {
        // A component that became live during the start pass has not started yet; it waits for the
        // next updatePass.
        if (c.started_) c.update(dt);
    });
}

void SceneManager::lateUpdatePass(float dt) {
    forEachLiveComponent([&](Component& c) {
        if (c.started_) c.lateUpdate(dt);
    });
}

void SceneManager::fixedUpdatePass(float dt) {
    forEachLiveComponent([&](Component& c) {
        if (c.started_) c.fixedUpdate(dt);
    });
}

void SceneManager::removeDestroyed(std::vector<std::unique_ptr<GameObject>>& list) {
    for (auto it = list.begin(); it != list.end();) {
        GameObject& o = **it;
        if (o.destroyed_) {
            // Callbacks come before the erase, which frees the subtree. Children need no visit of
            // their own, as destroy flagged them along with their parent.
            destroyComponents(o);
            it = list.erase(it);
            continue;
        }
        auto& comps = o.components_;
        for (auto c = comps.begin(); c != comps.end();) {
            if ((*c)->removed_) {
                (*c)->onDestroy();
                c = comps.erase(c);
            } else {
                ++c;
            }
        }
        // Survivors are searched further down, since a destroyed child or a removed component may
        // sit under a living parent.
        removeDestroyed(o.children_);
        ++it;
    }
}

void SceneManager::flushDestroyed() {
    if (!hasDestroyed_) return;
    // Cleared before the walk, so that a destroy or removeComponent made inside an onDestroy
    // raises it again and the next flush picks up whatever this one missed.
    hasDestroyed_ = false;
    for (Scene* s : {persistent_.get(), active_.get()})
        if (s) removeDestroyed(s->roots_);
}

}  // namespace eng
