/*
 * Plays one animation at a time and moves between them by transitions. Each step first looks for a
 * transition steered by a parameter, then advances `progress`, sets the pose and raises the events
 * passed. Only at the end are transitions without a parameter considered too, and a loop wraps if
 * none is taken. `Play` resets the state that all of this shares.
 */
#include "engine/scene/animator.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/scene/time.hpp"

namespace engine {

void Animator::SetBool(Symbol name, bool value) { ParameterNamed(name) = {name, value, false}; }
void Animator::SetTrigger(Symbol name) { ParameterNamed(name) = {name, true, true}; }

bool Animator::GetBool(Symbol name) const {
    const auto found = std::ranges::find(parameters, name, &Parameter::name);
    return found != parameters.end() && found->value;
}

// Adds an unknown parameter as false, so a transition that waits for false applies to one never
// set. Adding may move the others, so don't keep the reference.
Animator::Parameter& Animator::ParameterNamed(Symbol name) {
    const auto found = std::ranges::find(parameters, name, &Parameter::name);
    return found != parameters.end() ? *found : parameters.emplace_back(Parameter{name});
}

void Animator::EnableStep() {
    if (!animations.empty()) Play(animations.front().name);
}

void Animator::AnimationStep() {
    if (animations.empty() || Time::Delta() == 0.f) return;
    TakeTransition(false);

    const Animation& animation = animations[current];
    const float reached = progress + Time::Delta() * std::max(speed, 0.f) / animation.duration;
    // The pose and events stop at exactly 1, even if the step went past it. An animation that
    // doesn't loop stays there and keeps setting its last pose.
    progress = std::min(reached, 1.f);
    if (animation.pose) animation.pose(progress);
    RaiseEvents(progress);

    if (reached >= 1.f && !TakeTransition(true) && animation.loops) {
        // Keeps the surplus: a step that reached 1.1 goes on from 0.1. Events before 0.1 come in
        // the next step, as `raisedUntil` starts again below 0.
        progress = reached - std::floor(reached);
        raisedUntil = -1.f;
    }
}

bool Animator::TakeTransition(bool atEnd) {
    for (const AnimationTransition& transition : transitions) {
        if (transition.from != Symbol() && transition.from != CurrentAnimation()) continue;

        if (transition.parameter == Symbol()) {
            if (!atEnd) continue;
        } else {
            Parameter& parameter = ParameterNamed(transition.parameter);
            // Only a trigger starts the playing animation over; a bool would do so in every frame.
            const bool restarts = transition.to == CurrentAnimation();
            if (parameter.value != transition.value || (restarts && !parameter.isTrigger)) continue;
            // Used up before `Play`, so that one trigger starts one transition.
            if (parameter.isTrigger) parameter.value = false;
        }
        Play(transition.to);
        return true;
    }
    return false;
}

void Animator::Play(Symbol name) {
    const auto found = std::ranges::find(animations, name, &Animation::name);
    if (found == animations.end()) throw std::logic_error("no animation named " + name.Text());
    current = static_cast<std::size_t>(found - animations.begin());
    progress = 0.f;
    // Below 0, so that an event at 0 is raised as well.
    raisedUntil = -1.f;
}

void Animator::RaiseEvents(float until) {
    // The range leaves out its start and includes its end: going from 0.4 to 0.6 raises an event
    // at 0.6 now and not again in the next step.
    const float since = std::exchange(raisedUntil, until);
    for (const AnimationEvent& event : animations[current].events) {
        if (event.at > since && event.at <= until) event.call();
    }
}

}  // namespace engine
