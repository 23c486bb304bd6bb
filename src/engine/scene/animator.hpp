/// A small state machine of animations, steered by named parameters. It runs in game time, drawn or not, so it may
/// move colliders and call the rules.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/symbol.hpp"
#include "engine/scene/component.hpp"

namespace engine {

struct AnimationEvent {
    /// From 0 to 1 of the animation.
    float at = 1.f;
    std::function<void()> call;
};

struct Animation {
    Symbol name;
    /// Seconds at speed 1.
    float duration = 1.f;
    bool loops = false;
    /// Sets the pose for a moment from 0 to 1. May be empty.
    std::function<void(float)> pose;
    std::vector<AnimationEvent> events;
};

struct AnimationTransition {
    /// Empty for "from any".
    Symbol from;
    Symbol to;
    /// Taken while this parameter has `value`, which uses up a trigger. Empty for "at the end of `from`".
    Symbol parameter;
    bool value = true;
};

class Animator : public Component {
public:
    /// The first is the one that plays after every enabling.
    void AddAnimation(Animation animation) { animations.push_back(std::move(animation)); }
    /// The first that applies is taken.
    void AddTransition(AnimationTransition transition) { transitions.push_back(transition); }

    void SetBool(Symbol name, bool value);
    bool GetBool(Symbol name) const;
    /// True until a transition uses it up.
    void SetTrigger(Symbol name);

    Symbol CurrentAnimation() const { return animations.empty() ? Symbol() : animations[current].name; }

    void EnableStep() override;
    void AnimationStep() override;

    float speed = 1.f;

private:
    struct Parameter {
        Symbol name;
        bool value = false;
        bool isTrigger = false;
    };

    Parameter& ParameterNamed(Symbol name);
    bool TakeTransition(bool atEnd);
    void Play(Symbol name);
    void RaiseEvents(float until);

    std::vector<Animation> animations;
    std::vector<AnimationTransition> transitions;
    std::vector<Parameter> parameters;
    std::size_t current = 0;
    float progress = 0.f;
    float raisedUntil = -1.f;
};

}  // namespace engine
