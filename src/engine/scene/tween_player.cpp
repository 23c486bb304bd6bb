#include "engine/scene/tween_player.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/time.hpp"

namespace engine {

PlayingTween::PlayingTween(const Tracked& tweenOwner, Tween played) : owner(tweenOwner), tween(std::move(played)) {
    for (const Tween::Part& each : tween.parts) duration += each.duration;
}

void PlayingTween::Advance() {
    const float step = tween.realTime ? Time::RealDelta() : Time::Delta();
    if (step == 0.f) return;
    elapsed += step;

    float progress = duration > 0.f ? elapsed / duration : 1.f;
    if (tween.repeat == Tween::Repeat::Yoyo) progress = PingPong(progress, 1.f);
    if (tween.repeat == Tween::Repeat::Restart) progress -= std::floor(progress);

    if (tween.repeat == Tween::Repeat::Never && progress >= 1.f) {
        for (; part < tween.parts.size(); ++part) Apply(1.f);
        Stop();
    } else {
        Seek(Eased(tween.ease, progress) * duration);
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
    for (std::size_t i = 0, count = playing.size(); i < count; ++i) {
        try {
            if (playing[i]->IsAlive()) playing[i]->Advance();
        } catch (const std::exception& error) {
            playing[i]->Stop();
            Log::Error(error.what());
        }
    }
    std::erase_if(playing, [](const auto& tween) { return !tween->IsAlive(); });
}

}  // namespace engine
