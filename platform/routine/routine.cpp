#include "platform/routine/routine.h"

#include <algorithm>
#include <exception>
#include <unordered_set>

#include "platform/core/log.h"
#include "platform/core/object.h"

namespace eng {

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

RoutineHandle Scheduler::start(GameObject& owner, Routine routine) {
    Routine::Handle h = routine.release();
    if (!h) return {};
    uint64_t id = nextId_++;
    entries_.push_back({id, owner.id(), h});
    if (std::binary_search(heldOwners_.begin(), heldOwners_.end(), owner.id())) {
        // It starts on the first frame after the release.
        entries_.back().held = true;
        h.promise().kind = WaitKind::NextFrame;
        return {id};
    }
    resume(entries_.size() - 1);
    sweep();
    return {id};
}

void Scheduler::resume(size_t index) {
    Routine::Handle h = entries_[index].h;
    uint64_t id = entries_[index].id;
    h.promise().kind = WaitKind::None;
    ++depth_;
    h.resume();
    --depth_;
    // The vector may have grown while the routine ran; find the entry again by id.
    for (auto& e : entries_)
        if (e.id == id) {
            if (e.h.done()) e.stopped = true;
            e.waitFrame = frame_;
            e.waitStep = step_;
            break;
        }
}

void Scheduler::stop(RoutineHandle& handle) {
    for (auto& e : entries_)
        if (e.id == handle.id) e.stopped = true;
    handle.id = 0;
    sweep();
}

bool Scheduler::running(RoutineHandle handle) const {
    for (auto& e : entries_)
        if (e.id == handle.id) return !e.stopped;
    return false;
}

size_t Scheduler::count() const {
    return std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.stopped; });
}

void Scheduler::stopAllOf(GameObject& owner, bool includeChildren) {
    std::unordered_set<uint64_t> ids;
    if (includeChildren) forEachObject(owner, [&](GameObject& o) { ids.insert(o.id()); });
    else ids.insert(owner.id());
    for (auto& e : entries_)
        if (ids.count(e.ownerId)) e.stopped = true;
    sweep();
}

void Scheduler::tick(WaitKind kind, double dt) {
    // Routines started during this tick are not resumed again until the next one.
    std::vector<uint64_t> due;
    for (auto& e : entries_) {
        if (e.stopped || e.held) continue;
        auto& p = e.h.promise();
        if (p.kind != kind) continue;
        if (kind == WaitKind::PhysicsStep ? e.waitStep >= step_ : e.waitFrame >= frame_ && kind != WaitKind::EndOfFrame)
            continue;
        if (kind == WaitKind::Seconds) {
            p.remaining -= dt;
            if (p.remaining > 1e-9) continue;
        }
        due.push_back(e.id);
    }
    for (uint64_t id : due) {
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
    tick(WaitKind::NextFrame, dt);
    // Conditions are checked after the other waits so a condition set this frame is seen this frame.
    std::vector<uint64_t> due;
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
