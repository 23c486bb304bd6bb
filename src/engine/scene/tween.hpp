/// A value that travels to a target over time. Describe it, then play it:
///
///     TweenScale(card, Vec2::All(1.1f), 0.5f).WithEase(Ease::OutBack).InRealTime().Play(card);
#pragma once

#include <functional>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/vec2.hpp"
#include "engine/scene/ease.hpp"

namespace engine {

class Object;
class PlayingTween;

/// A playing tween. Dropping the handle does not stop it.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(PlayingTween& playing);

    bool IsPlaying() const;
    /// Leaves the value where it is.
    void Stop();

private:
    Ref<PlayingTween> tween;
};

class [[nodiscard]] Tween {
public:
    enum class Repeat { Never, Yoyo };

    /// From whatever `get(target)` gives when this part begins, through `set(target, value)`. Both may be methods.
    template <class Target, class Get, class Set, class Value>
    static Tween To(Target& target, Get get, Set set, Value end, float duration) {
        const auto apply = [&target, get, set, end, start = end, begun = false](float t) mutable {
            if (!begun) start = std::invoke(get, target);
            begun = true;
            std::invoke(set, target, t == 1.f ? end : Lerp(start, end, t));
        };
        return Tween({duration, Ease::Linear, target, apply});
    }

    /// A gap in a sequence.
    static Tween Pause(float duration) { return Tween({duration, Ease::Linear, nullptr, nullptr}); }

    /// Appends the parts of `next`. Each part keeps the ease it had on its own.
    Tween Then(Tween next) &&;
    /// For a sequence, this bends the time of the whole.
    Tween WithEase(Ease newEase) &&;
    Tween InRealTime() &&;
    /// Without end.
    Tween Repeating(Repeat how) &&;

    /// Plays beside any earlier tween of the same value, and after it. It ends when `owner` is destroyed.
    TweenHandle Play(const Tracked& owner) &&;

private:
    friend class PlayingTween;

    struct Part {
        float duration;
        Ease ease;
        Ref<const Tracked> target;
        std::function<void(float)> apply;
    };

    explicit Tween(Part part) { parts.push_back(std::move(part)); }

    std::vector<Part> parts;
    Ease ease = Ease::Linear;
    Repeat repeat = Repeat::Never;
    bool realTime = false;
};

Tween TweenScale(Object& object, Vec2 scale, float duration);
Tween TweenLocalPosition(Object& object, Vec2 position, float duration);

}  // namespace engine
