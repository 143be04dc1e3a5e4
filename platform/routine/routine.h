#pragma once
// Timed routines as C++20 coroutines:
//   eng::Routine blink() { co_await eng::seconds(1.2); ... }
//   handle = engine.routines().start(object, blink());
// A routine ends with its object and with its scene. A routine may await another:
//   co_await fadeOut();   // resumes once fadeOut() has ended
#include "platform/routine/coroutine.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace eng {

class GameObject;
class Scheduler;

enum class WaitKind { None, Seconds, NextFrame, EndOfFrame, PhysicsStep, Until, Child };

class Routine {
public:
    struct promise_type {
        WaitKind kind = WaitKind::None;
        double remaining = 0;
        std::function<bool()> until;
        Scheduler* scheduler = nullptr;  // set when started
        uint64_t id = 0;
        Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    Handle release() {
        Handle h = h_;
        h_ = nullptr;
        return h;
    }

private:
    Handle h_{};
};

namespace detail {
struct Wait {
    WaitKind kind;
    double seconds = 0;
    std::function<bool()> until;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
        h.promise().kind = kind;
        h.promise().remaining = seconds;
        h.promise().until = until;
    }
    void await_resume() const noexcept {}
};

struct ChildWait {
    Routine child;
    bool await_ready() const noexcept { return false; }
    // Runs the child at once; false (carry on) when it ended without waiting.
    bool await_suspend(Routine::Handle parent);
    void await_resume() const noexcept {}
};
}  // namespace detail

// Awaiting a routine runs it under the same object; the awaiting routine resumes when it ends.
inline detail::ChildWait operator co_await(Routine&& child) { return {std::move(child)}; }

// Resumes on the first frame at which that much game time has passed.
inline detail::Wait seconds(double s) { return {WaitKind::Seconds, s, {}}; }
inline detail::Wait nextFrame() { return {WaitKind::NextFrame, 0, {}}; }
// Resumes after this frame has been drawn.
inline detail::Wait endOfFrame() { return {WaitKind::EndOfFrame, 0, {}}; }
inline detail::Wait nextPhysicsStep() { return {WaitKind::PhysicsStep, 0, {}}; }
// Resumes on the first frame at which the condition holds.
inline detail::Wait waitUntil(std::function<bool()> cond) { return {WaitKind::Until, 0, std::move(cond)}; }

// Reads as empty once its routine has ended or been stopped; copies share that.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit operator bool() const { return id() != 0; }
    uint64_t id() const { return id_ ? *id_ : 0; }

private:
    friend class Scheduler;
    explicit RoutineHandle(std::shared_ptr<uint64_t> id) : id_(std::move(id)) {}
    std::shared_ptr<uint64_t> id_;
};

class Scheduler {
public:
    Scheduler() = default;
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Runs the routine at once up to its first wait.
    RoutineHandle start(GameObject& owner, Routine routine);
    void stop(RoutineHandle& h);
    bool running(RoutineHandle h) const;
    void stopAllOf(GameObject& owner, bool includeChildren);
    size_t count() const;
    // The routines of these owners (also those started while held) wait where they are, their
    // time not passing, until release.
    void hold(std::vector<uint64_t> owners);
    void release();

    // Called at the start of every frame, before anything else runs.
    void beginFrame() { ++frame_; }
    void tickFrame(double dt);
    void tickPhysics();
    void tickEndOfFrame();

private:
    friend struct detail::ChildWait;
    bool awaitChild(Routine::Handle parent, Routine child);
    struct Entry {
        uint64_t id;
        uint64_t ownerId;
        Routine::Handle h;
        bool stopped = false;
        bool held = false;
        uint64_t waitFrame = 0;  // frame in which the current wait began
        uint64_t waitStep = 0;   // physics step count when the current wait began
        uint64_t parentId = 0;   // the routine awaiting this one
        std::shared_ptr<uint64_t> handle;
    };
    size_t add(uint64_t ownerId, Routine::Handle h, uint64_t parentId);
    // Marks the routine and those it awaits as ended; their handles read as empty.
    void end(uint64_t id);
    void resume(size_t index);
    void tick(WaitKind kind, double dt);
    void sweep();

    std::vector<Entry> entries_;
    uint64_t nextId_ = 1;
    int depth_ = 0;
    uint64_t frame_ = 0;
    uint64_t step_ = 0;
    std::vector<uint64_t> heldOwners_;
};

}  // namespace eng
