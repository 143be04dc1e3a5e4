/*
 * Runs coroutines on behalf of game objects, keeping each one's frame in entries_ until it has
 * ended. The promise says what a suspended routine waits for; the tick functions pick the entries
 * whose wait is over, and resume runs one and then the parent that awaited it, if it finished.
 * Ending a routine only marks it, and sweep destroys marked frames once depth_ is back to zero.
 * Running code may add entries, so ids, not references, are carried across a resume.
 */
#include "platform/routine/routine.h"

#include <algorithm>
#include <exception>
#include <unordered_set>

#include "platform/core/log.h"
#include "platform/core/object.h"

namespace eng {

// The exception stops here and the coroutine goes on to its final suspend point, so resume sees a
// failed routine as a finished one and an awaiting parent carries on.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        logWarn(std::string("a routine failed: ") + e.what());
    } catch (...) {
        logWarn("a routine failed");
    }
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (h_) h_.destroy();
        h_ = o.h_;
        // Each frame has one owner; without this both objects would destroy it.
        o.h_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (h_) h_.destroy();
}

Scheduler::~Scheduler() {
    for (auto& e : entries_)
        if (e.h) e.h.destroy();
}

// The returned index holds only until entries_ is next swept. A parentId of 0 means nobody awaits
// the routine.
size_t Scheduler::add(uint64_t ownerId, Routine::Handle h, uint64_t parentId) {
    uint64_t id = nextId_++;
    h.promise().scheduler = this;
    h.promise().id = id;
    entries_.push_back({.id = id, .ownerId = ownerId, .h = h, .parentId = parentId,
                        .handle = std::make_shared<uint64_t>(id)});
    return entries_.size() - 1;
}

RoutineHandle Scheduler::start(GameObject& owner, Routine routine) {
    Routine::Handle h = routine.release();
    if (!h) return {};
    size_t index = add(owner.id(), h, 0);
    // Taken before the first resume, because a routine that finishes at once is swept away with
    // its entry.
    RoutineHandle handle{entries_[index].handle};
    if (std::binary_search(heldOwners_.begin(), heldOwners_.end(), owner.id())) {
        // It starts on the first frame after the release.
        entries_[index].held = true;
        // The body hasn't run yet and so has set no wait; this gives tick something to match.
        h.promise().kind = WaitKind::NextFrame;
        return handle;
    }
    resume(index);
    sweep();
    return handle;
}

bool detail::ChildWait::await_suspend(Routine::Handle parent) {
    return parent.promise().scheduler->awaitChild(parent, std::move(child));
}

// The result goes back through await_suspend: true leaves the parent suspended, false lets it
// continue at once, as when the child finished without waiting.
bool Scheduler::awaitChild(Routine::Handle parent, Routine child) {
    Routine::Handle h = child.release();
    if (!h) return false;
    uint64_t parentId = parent.promise().id, ownerId = 0;
    for (auto& e : entries_)
        if (e.id == parentId) ownerId = e.ownerId;
    size_t index = add(ownerId, h, parentId);
    uint64_t childId = entries_[index].id;
    resume(index);
    for (auto& e : entries_)
        if (e.id == childId && !e.stopped) {
            // Set only after the child's first run. Set earlier, a child finishing in that run
            // would make resume re-enter the parent while it is still inside its co_await.
            parent.promise().kind = WaitKind::Child;
            return true;
        }
    return false;
}

// Ending goes down to the awaited children, not up to the parent. Zeroing the shared id tells
// every copy of the handle.
void Scheduler::end(uint64_t id) {
    for (auto& e : entries_) {
        if (e.id != id || e.stopped) continue;
        e.stopped = true;
        *e.handle = 0;
        break;
    }
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].parentId == id && !entries_[i].stopped) end(entries_[i].id);
}

void Scheduler::resume(size_t index) {
    Routine::Handle h = entries_[index].h;
    uint64_t id = entries_[index].id;
    h.promise().kind = WaitKind::None;
    ++depth_;
    h.resume();
    --depth_;
    // The vector may have grown while the routine ran; find the entry again by id.
    uint64_t parentId = 0;
    for (auto& e : entries_)
        if (e.id == id) {
            // Stamped after the run, so a wait begun in this frame or step isn't over within it.
            e.waitFrame = frame_;
            e.waitStep = step_;
            if (e.h.done() && !e.stopped) {
                end(id);
                parentId = e.parentId;
            }
            break;
        }
    if (!parentId) return;
    // A routine awaiting this one carries on at once.
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].id == parentId) {
            // This climbs a chain: when C finishes, B resumes, and if B finishes too, A follows.
            if (!entries_[i].stopped && entries_[i].h.promise().kind == WaitKind::Child) resume(i);
            break;
        }
}

void Scheduler::stop(RoutineHandle& handle) {
    if (uint64_t id = handle.id()) end(id);
    handle = {};
    // Does nothing when called from inside a routine; the start or tick that is running it sweeps
    // later.
    sweep();
}

bool Scheduler::running(RoutineHandle handle) const {
    uint64_t id = handle.id();
    for (auto& e : entries_)
        if (id && e.id == id) return !e.stopped;
    return false;
}

size_t Scheduler::count() const {
    return std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.stopped; });
}

void Scheduler::stopAllOf(GameObject& owner, bool includeChildren) {
    std::unordered_set<uint64_t> ids;
    if (includeChildren) forEachObject(owner, [&](GameObject& o) { ids.insert(o.id()); });
    else ids.insert(owner.id());
    std::vector<uint64_t> ending;
    for (auto& e : entries_)
        if (ids.count(e.ownerId)) ending.push_back(e.id);
    for (uint64_t id : ending) end(id);
    sweep();
}

void Scheduler::tick(WaitKind kind, double dt) {
    // Routines started during this tick are not resumed again until the next one.
    std::vector<uint64_t> due;
    for (auto& e : entries_) {
        // Held routines are skipped before the countdown, so they keep their remaining seconds.
        if (e.stopped || e.held) continue;
        auto& p = e.h.promise();
        if (p.kind != kind) continue;
        // An end-of-frame wait may end in the frame it began; the others need a later frame or
        // step.
        if (kind == WaitKind::PhysicsStep ? e.waitStep >= step_ : e.waitFrame >= frame_ && kind != WaitKind::EndOfFrame)
            continue;
        if (kind == WaitKind::Seconds) {
            p.remaining -= dt;
            // Absorbs rounding: ten ticks of 0.1 taken from 1.0 leave about 1.4e-16, which must
            // count as over.
            if (p.remaining > 1e-9) continue;
        }
        due.push_back(e.id);
    }
    for (uint64_t id : due) {
        // Looked up afresh each time, as an earlier routine in the list may have stopped this one
        // or grown entries_.
        for (size_t i = 0; i < entries_.size(); ++i) {
            if (entries_[i].id != id) continue;
            if (!entries_[i].stopped) resume(i);
            break;
        }
    }
    sweep();
}

void Scheduler::tickFrame(double dt) {
    tick(WaitKind::Seconds, dt);
    // A routine woken by the line above that now waits for the next frame is stamped with this
    // one, so it isn't resumed twice.
    tick(WaitKind::NextFrame, dt);
    // Conditions are checked after the other waits so a condition set this frame is seen this frame.
    std::vector<uint64_t> due;
    // Conditions are called while entries_ is being walked, so they must not start or stop
    // routines. An empty condition counts as met.
    for (auto& e : entries_)
        if (!e.stopped && !e.held && e.h.promise().kind == WaitKind::Until && e.waitFrame < frame_ &&
            (!e.h.promise().until || e.h.promise().until()))
            due.push_back(e.id);
    for (uint64_t id : due)
        for (size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i].id == id) {
                if (!entries_[i].stopped) resume(i);
                break;
            }
    sweep();
}

void Scheduler::hold(std::vector<uint64_t> owners) {
    // Sorted for the binary searches here and in start.
    std::sort(owners.begin(), owners.end());
    heldOwners_ = std::move(owners);
    for (auto& e : entries_)
        if (std::binary_search(heldOwners_.begin(), heldOwners_.end(), e.ownerId)) e.held = true;
}

void Scheduler::release() {
    heldOwners_.clear();
    for (auto& e : entries_) {
        if (!e.held) continue;
        e.held = false;
        // A wait for the next frame or step means one after the release.
        e.waitFrame = frame_;
        e.waitStep = step_;
    }
}

void Scheduler::tickPhysics() {
    // Raised before the tick, so a wait stamped at step 4 is due when step_ becomes 5.
    ++step_;
    tick(WaitKind::PhysicsStep, 0);
}
void Scheduler::tickEndOfFrame() { tick(WaitKind::EndOfFrame, 0); }

void Scheduler::sweep() {
    // Frames are destroyed only when no routine is running, so a routine can stop itself safely.
    if (depth_ > 0) return;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->stopped) {
            it->h.destroy();
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace eng
