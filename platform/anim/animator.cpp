/*
 * Runs a graph of states, each playing a clip on the owning object. In advance(), nextTransition()
 * picks the earliest transition due, moveTo() plays up to it or to the end of the frame, and
 * take() enters the next state, so one long frame can cross several states. The pose is applied
 * before events are called, and firedUpTo_ keeps an event from being called twice for the same
 * pass of the clip. Handlers may change state or hide the object midway; enter() raises
 * generation_ so the interrupted pass can notice and end.
 */
#include "platform/anim/animator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/anim/anim_targets.h"

namespace eng {

namespace {
// Bounds the states one update may pass through (a chain of zero-length states could cycle).
constexpr int kMaxHops = 32;
// Bounds the loops of a looping clip one update may pass through.
constexpr double kMaxLoops = 1000;
}  // namespace

Animator& Animator::addState(const std::string& name, AnimationClip clip) {
    return addState(name, std::make_shared<const AnimationClip>(std::move(clip)));
}

Animator& Animator::addState(const std::string& name, std::shared_ptr<const AnimationClip> clip) {
    // The first state under a name wins; a later clip for it is dropped.
    if (findState(name) >= 0) return *this;
    states_.push_back({name, std::move(clip)});
    if (default_.empty()) default_ = name;
    return *this;
}

Animator& Animator::setDefaultState(const std::string& name) {
    default_ = name;
    return *this;
}

Animator& Animator::addTransition(const std::string& from, const std::string& to, const std::string& trigger,
                                  float exitTime) {
    transitions_.push_back({from, to, trigger, exitTime});
    return *this;
}

Animator& Animator::addExitTransition(const std::string& from, const std::string& to, float exitTime) {
    // A negative exit time means "no exit time" to nextTransition(), so it is raised to 0.
    return addTransition(from, to, "", std::max(0.0f, exitTime));
}

Animator& Animator::addAnyStateTransition(const std::string& to, const std::string& trigger) {
    return addTransition("", to, trigger);
}

void Animator::setTrigger(const std::string& name) { triggers_.insert(name); }
void Animator::resetTrigger(const std::string& name) { triggers_.erase(name); }

int Animator::findState(const std::string& name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return int(i);
    return -1;
}

const std::string& Animator::currentState() const {
    // Static, so a reference can be returned while no state is active.
    static const std::string none;
    return current_ >= 0 ? states_[size_t(current_)].name : none;
}

std::vector<const AnimationClip*> Animator::clips() const {
    std::vector<const AnimationClip*> out;
    for (const State& s : states_) out.push_back(s.clip.get());
    return out;
}

const AnimationClip* Animator::currentClip() const {
    return current_ >= 0 ? states_[size_t(current_)].clip.get() : nullptr;
}

float Animator::normalizedTime() const {
    const AnimationClip* c = currentClip();
    if (!c) return 0;
    return c->length > 0 ? float(time_ / c->length) : 1.0f;
}

// The pose is applied at once, without waiting for the next update. A start at 0 sets firedUpTo_
// to -1, because events must lie strictly after it and one at time 0 would otherwise be missed.
void Animator::enter(int state, double stateTime) {
    current_ = state;
    time_ = stateTime;
    // Starting part-way skips the events before the start.
    firedUpTo_ = stateTime > 0 ? stateTime : -1;
    ++generation_;
    stopped_ = false;
    if (const AnimationClip* c = currentClip()) c->apply(object(), c->localTime(time_));
}

void Animator::play(const std::string& state, float normalizedTime) {
    int i = findState(state);
    if (i < 0) return;
    const AnimationClip& c = *states_[size_t(i)].clip;
    enter(i, double(std::max(0.0f, normalizedTime)) * c.length);
}

// As a panel is shown, its animation begins again from the default state with no triggers left over.
void Animator::restart() {
    // Cleared even if the default state is unknown; advance() keeps looking for it while current_
    // is below 0.
    needsRestart_ = false;
    triggers_.clear();
    int i = findState(default_);
    if (i >= 0) enter(i, 0);
}

void Animator::onHierarchyActiveChanged(bool active) {
    // Only marks the need; the restart happens in onEnable() or the next advance() while active,
    // whichever comes first.
    if (!active) needsRestart_ = true;
}

void Animator::onEnable() {
    if (needsRestart_) restart();
}

void Animator::update(float dt) { advance(dt * speed); }

Animator::Candidate Animator::nextTransition() const {
    Candidate best;
    const std::string& here = currentState();
    const AnimationClip* clip = currentClip();
    double length = clip ? clip->length : 0;
    auto consider = [&](const AnimatorTransition& t) {
        if (t.from.empty() && t.trigger.empty()) return;  // would fire every frame
        if (!t.trigger.empty() && !triggers_.count(t.trigger)) return;
        if (findState(t.to) < 0) return;
        // An exit time is turned into state time: 0.75 of a 2-second clip is 1.5. With a trigger
        // it can't lie before now; without one it stays as it is, so at 1.8 the overdue 1.5 still
        // beats a trigger due at 1.8.
        double at = t.exitTime >= 0 ? std::max(double(t.exitTime) * length, t.trigger.empty() ? 0.0 : time_) : time_;
        // The strict comparison lets the first one considered win a tie.
        if (!best.transition || at < best.at) best = {&t, at};
    };
    // Transitions from any state come first, as they win ties.
    for (auto& t : transitions_)
        if (t.from.empty()) consider(t);
    for (auto& t : transitions_)
        if (t.from == here) consider(t);
    return best;
}

void Animator::take(const AnimatorTransition& t) {
    if (!t.trigger.empty()) triggers_.erase(t.trigger);
    enter(findState(t.to), 0);
}

void Animator::advance(float dt) {
    if (needsRestart_ && object().activeInHierarchy()) restart();
    // States may be added after the object was enabled; until the default one exists, nothing
    // runs.
    if (current_ < 0) {
        if (findState(default_) < 0) return;
        restart();
    }
    if (stopped_) return;
    double remaining = std::max(0.0f, dt);
    for (int hop = 0; hop < kMaxHops; ++hop) {
        Candidate next = nextTransition();
        // A trigger cuts the state short; a state left at its exit time first plays up to it.
        if (next.transition && !next.transition->trigger.empty() && next.at <= time_) {
            take(*next.transition);
            continue;
        }
        // An overdue exit time becomes now, so state time never runs backwards. If a state exits
        // at 1.0 and stands at 0.9, a step of 0.3 plays 0.1 here and carries 0.2 into the next
        // state.
        double target = next.transition ? std::max(next.at, time_) : std::numeric_limits<double>::infinity();
        double stepTo = std::min(time_ + remaining, target);
        remaining -= stepTo - time_;
        // The second test lets a state just entered fire its events at time 0 even when no time is
        // left.
        if (stepTo > time_ || firedUpTo_ < stepTo) {
            // Read before moveTo(), whose handlers may enter another state. In that case the rest
            // of the frame is given up.
            uint64_t gen = generation_;
            moveTo(stepTo);
            if (!stillRunning(gen)) return;
        }
        if (!next.transition || stepTo < target) return;
        take(*next.transition);
    }
}

bool Animator::stillRunning(uint64_t generation) const {
    // Comparing the counter rather than the state index also catches a handler that restarted the
    // same state.
    return generation == generation_ && enabled() && !stopped_ && object().activeInHierarchy() &&
           !object().destroyed();
}

void Animator::moveTo(double stateTime) {
    const AnimationClip& clip = *states_[size_t(current_)].clip;
    time_ = stateTime;
    clip.apply(object(), clip.localTime(time_));
    uint64_t gen = generation_;
    double from = firedUpTo_;
    // Moved on before any handler runs: a handler that calls play() resets it for the new state,
    // and a later write here would undo that.
    firedUpTo_ = std::max(firedUpTo_, stateTime);
    double length = clip.length;
    if (!clip.loop || length <= 0) {
        for (auto& e : clip.events) {
            // Events placed beyond the clip's end are called at the end: 1.2 in a 1-second clip
            // fires at 1.
            double at = std::min(double(e.time), std::max(0.0, length));
            if (at > from && at <= stateTime && !dispatch(e.name, gen)) return;
        }
        return;
    }
    // Starts one loop early as a margin, and the at > from test drops what has been called. For
    // length 2, moving from 3.5 to 4.5, an event at 0.5 is tried at 0.5, 2.5 and 4.5, and only 4.5
    // fires.
    double firstLoop = std::max(0.0, std::floor(std::max(0.0, from) / length) - 1);
    double lastLoop = std::min(std::floor(stateTime / length), firstLoop + kMaxLoops);
    for (double k = firstLoop; k <= lastLoop; ++k)
        for (auto& e : clip.events) {
            double at = k * length + std::clamp(double(e.time), 0.0, length);
            if (at > from && at <= stateTime && !dispatch(e.name, gen)) return;
        }
}

// False once a handler has moved the animation on (a new state, hidden or destroyed object).
bool Animator::dispatch(const std::string& event, uint64_t generation) {
    std::vector<AnimationEventReceiver*> receivers = object().getAll<AnimationEventReceiver>();
    for (AnimationEventReceiver* r : receivers) {
        r->onAnimationEvent(event);
        // The remaining receivers are skipped, so they don't hear an event of a state already
        // left.
        if (!stillRunning(generation)) return false;
    }
    return true;
}

}  // namespace eng
