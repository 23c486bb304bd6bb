#include "engine/scene/tween_player.hpp"

#include "engine/scene/time.hpp"

namespace engine {

PlayingTween::PlayingTween(const Tracked& tweenOwner, Tween played) : owner(tweenOwner), tween(std::move(played)) {
    for (const Tween::Part& each : tween.parts) duration += each.duration;
}

void PlayingTween::Advance() {
    const float step = tween.realTime ? Time::RealDelta() : Time::Delta();
    if (!IsAlive() || step == 0.f) return;
    try {
        AdvanceBy(step);
    } catch (const std::exception& error) {
        LogFailureOf(owner, error);
        Stop();
    }
}

void PlayingTween::AdvanceBy(float step) {
    elapsed += step;
    if (tween.repeat == Tween::Repeat::Yoyo && duration > 0.f) {
        // Left to grow, the sum would after some hours be too coarse for a frame's step.
        elapsed = std::fmod(elapsed, 2.f * duration);
        Seek(Eased(tween.ease, PingPong(elapsed / duration, 1.f)) * duration);
    } else if (elapsed < duration) {
        Seek(Eased(tween.ease, elapsed / duration) * duration);
    } else {
        for (; part < tween.parts.size(); ++part) Apply(1.f);
        Stop();
    }
}

// A part that the time skips over is still left at its exact end.
void PlayingTween::Seek(float time) {
    while (part + 1 < tween.parts.size() && time >= partStart + tween.parts[part].duration) {
        Apply(1.f);
        partStart += tween.parts[part++].duration;
    }
    while (part > 0 && time < partStart) {
        Apply(0.f);
        partStart -= tween.parts[--part].duration;
    }

    const Tween::Part& current = tween.parts[part];
    const float t = current.duration > 0.f ? (time - partStart) / current.duration : 1.f;
    // An unshaped part passes on the overshoot of the whole.
    Apply(current.ease == Ease::Linear ? t : Eased(current.ease, t));
}

void PlayingTween::Apply(float t) {
    if (const Tween::Part& current = tween.parts[part]; current.target) current.apply(t);
}

TweenHandle TweenPlayer::Start(const Tracked& owner, Tween tween) {
    return TweenHandle(*playing.emplace_back(std::make_unique<PlayingTween>(owner, std::move(tween))));
}

void TweenPlayer::Run() {
    for (std::size_t i = 0, count = playing.size(); i < count; ++i) playing[i]->Advance();
    std::erase_if(playing, [](const auto& tween) { return !tween->IsAlive(); });
}

}  // namespace engine
