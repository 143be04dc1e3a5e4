/*
 * Maintains the object tree: who owns whom, which objects count as active, and where each one
 * stands in the world. World values are not cached; each query walks the parent links, so a change
 * to an ancestor shows at once. A change of activity is found by comparing activeInHierarchy
 * before and after, then notifyActive passes it down to the components. Removing a component only
 * marks it here, and the scene manager frees it later.
 */
#include "platform/core/object.h"

#include <algorithm>
#include <atomic>

#include "platform/core/scene.h"

namespace eng {

namespace {
// Ids start at 1 and grow across all scenes, so a new object does not take over the id of a freed
// one.
uint64_t nextObjectId() {
    static std::atomic<uint64_t> next{1};
    return next++;
}
}  // namespace

Engine& Component::engine() const { return owner_->engine(); }

// The callback runs only on a real change and while the owner is active in the tree. Otherwise
// just the flag changes, and notifyActive consults it when the object is next shown.
void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (owner_ && owner_->activeInHierarchy()) {
        if (on) onEnable();
        else onDisable();
    }
}

GameObject::GameObject(SceneManager& scenes, std::string name)
    : scenes_(&scenes), id_(nextObjectId()), name_(std::move(name)) {}

Engine& GameObject::engine() const { return scenes_->engine(); }

GameObject::~GameObject() {
    // Children go first, so their components are destroyed while this object's own components
    // still exist.
    children_.clear();
    components_.clear();
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return true;
}

bool GameObject::heldInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (o->held_) return true;
    return false;
}

void GameObject::setActive(bool on) {
    if (active_ == on) return;
    // Must be read before the flag changes: under a hidden parent both readings are false, and
    // notifyActive then does nothing.
    bool was = activeInHierarchy();
    active_ = on;
    notifyActive(was);
}

void GameObject::notifyActive(bool wasActive) {
    bool now = activeInHierarchy();
    if (now == wasActive) return;
    // This object (shown or hidden itself, or through a parent) and every descendant reached through
    // active children; a child that is itself inactive stays inactive, and so does what lies under it.
    auto visit = [&](auto& self, GameObject& o) -> void {
        for (auto& c : o.components_) {
            // This call reaches disabled and not yet awoken components too; onEnable and onDisable
            // need both flags set.
            c->onHierarchyActiveChanged(now);
            if (c->enabled_ && c->awoken_) {
                if (now) c->onEnable();
                else c->onDisable();
            }
        }
        // Walks by index because a callback may add children, which can move the vector's storage.
        for (size_t i = 0; i < o.children_.size(); ++i)
            if (o.children_[i]->active_) self(self, *o.children_[i]);
    };
    visit(visit, *this);
    if (!now) scenes_->stopRoutines(*this);
}

Affine GameObject::localMatrix() const {
    return Affine::trs(transform.localPosition.xy(), transform.localRotation, transform.localScale);
}

Affine GameObject::worldMatrix() const {
    Affine m = localMatrix();
    // Each ancestor multiplies from the left, so the innermost transform applies first.
    for (const GameObject* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
    return m;
}

Vec3 GameObject::worldPosition() const {
    Affine m = worldMatrix();
    // Depth is a plain sum up the tree; scale and rotation do not touch it.
    float z = transform.localPosition.z;
    for (const GameObject* p = parent_; p; p = p->parent_) z += p->transform.localPosition.z;
    return {m.tx, m.ty, z};
}

void GameObject::setWorldPosition(Vec3 p) {
    if (!parent_) {
        transform.localPosition = p;
        return;
    }
    // With an unrotated parent at x = 10 and scale 2, world x 14 becomes local 14 * 0.5 - 5 = 2.
    // Depth is solved by subtraction, matching the sum in worldPosition.
    Affine inv = parent_->worldMatrix().inverse();
    Vec2 local = inv.apply({p.x, p.y});
    float parentZ = parent_->worldPosition().z;
    transform.localPosition = {local.x, local.y, p.z - parentZ};
}

float GameObject::worldRotation() const {
    float r = transform.localRotation;
    // The sum is not wrapped: 350 under a parent at 20 gives 370.
    for (const GameObject* p = parent_; p; p = p->parent_) r += p->transform.localRotation;
    return r;
}

void GameObject::setWorldRotation(float deg) {
    transform.localRotation = deg - (parent_ ? parent_->worldRotation() : 0.0f);
}

// The child's components are not awake yet; instantiate or the next awakePending sees to that. The
// reference survives growth of the list, since the list holds pointers.
GameObject& GameObject::createChild(std::string name) {
    auto obj = std::make_unique<GameObject>(*scenes_, std::move(name));
    obj->parent_ = this;
    obj->scene_ = scene_;
    GameObject& ref = *obj;
    children_.push_back(std::move(obj));
    return ref;
}

GameObject* GameObject::child(const std::string& name) const {
    for (auto& c : children_)
        if (c->name_ == name && !c->destroyed_) return c.get();
    return nullptr;
}

GameObject* GameObject::findPath(const std::string& path) const {
    const GameObject* cur = this;
    size_t start = 0;
    // For "panel/window" the first turn takes "panel" and moves start to 6; the second finds no
    // slash, takes "window" and ends. A missing part makes cur null and stops the walk.
    while (cur && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        cur = cur->child(part);
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<GameObject*>(cur);
}

std::string GameObject::path() const {
    std::string p = name_;
    for (const GameObject* o = parent_; o; o = o->parent_) p = o->name_ + "/" + p;
    return p;
}

void GameObject::setSceneRecursive(Scene* s) {
    forEachObject(*this, [&](GameObject& o) { o.scene_ = s; });
}

void GameObject::setParent(GameObject* newParent, bool keepWorld) {
    if (newParent == parent_) return;
    for (GameObject* p = newParent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    // Pose and activity are taken while the old parent is still linked; after the move they could
    // no longer be worked out.
    Vec3 wp = worldPosition();
    float wr = worldRotation();
    bool wasActive = activeInHierarchy();

    std::vector<std::unique_ptr<GameObject>>& from = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(from.begin(), from.end(), [&](auto& u) { return u.get() == this; });
    if (it == from.end()) return;
    // Ownership moves to a local first, as erasing the entry while it still owned this object
    // would delete it.
    std::unique_ptr<GameObject> self = std::move(*it);
    from.erase(it);

    parent_ = newParent;
    if (newParent) {
        setSceneRecursive(newParent->scene_);
        newParent->children_.push_back(std::move(self));
    } else {
        scene_->roots_.push_back(std::move(self));
    }
    // Only position and rotation are restored; the local scale is kept, so the apparent size
    // follows the new parent.
    if (keepWorld) {
        setWorldPosition(wp);
        setWorldRotation(wr);
    }
    // Comes last so that callbacks see the object in its new place.
    notifyActive(wasActive);
}

void GameObject::attach(std::unique_ptr<Component> c) {
    c->owner_ = this;
    components_.push_back(std::move(c));
}

void GameObject::removeComponent(Component& c) {
    if (c.owner_ != this || c.removed_) return;
    // Marking rather than erasing lets a component be removed during a pass: later calls skip it,
    // and removeDestroyed runs onDestroy and frees it.
    c.removed_ = true;
    c.enabled_ = false;
    scenes_->markDestroyed();
}

}  // namespace eng
