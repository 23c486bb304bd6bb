/// The machinery that plays tweens.
#pragma once

#include <memory>

#include "engine/scene/tween.hpp"

namespace engine {

class PlayingTween : public Tracked {
public:
    PlayingTween(const Tracked& tweenOwner, Tween played);

    bool IsAlive() const { return owner != nullptr; }
    void Stop() { owner = nullptr; }
    /// By this frame's time. A setter that throws is logged and ends the tween.
    void Advance();

private:
    void AdvanceBy(float step);
    void Seek(float time);
    void Apply(float t);

    Ref<const Tracked> owner;
    Tween tween;
    float duration = 0.f;
    float elapsed = 0.f;
    std::size_t part = 0;
    float partStart = 0.f;
};

class TweenPlayer {
public:
    TweenHandle Start(const Tracked& owner, Tween tween);
    /// Advances all, oldest first.
    void Run();
    void Clear() { playing.clear(); }

private:
    std::vector<std::unique_ptr<PlayingTween>> playing;
};

}  // namespace engine
