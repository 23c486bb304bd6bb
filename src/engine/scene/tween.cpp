/*
 * Describes tweens step by step and hands them to the world's player. Each builder method works on
 * an expiring tween and returns it by move, so calls chain until `Play` gives the whole
 * description away.
 */
#include "engine/scene/tween.hpp"

#include "engine/scene/world.hpp"

namespace engine {

TweenHandle::TweenHandle(PlayingTween& playing) : tween(playing) {}

bool TweenHandle::IsPlaying() const { return tween && tween->IsAlive(); }

void TweenHandle::Stop() {
    if (tween) tween->Stop();
}

Tween Tween::Then(Tween next) && {
    for (Tween* side : {this, &next}) {
        // A lone part takes its tween's ease with it, and the tween falls back to linear, so that
        // the same curve is not applied again to the whole sequence.
        if (side->parts.size() == 1) side->parts.front().ease = std::exchange(side->ease, Ease::Linear);
    }
    for (Part& part : next.parts) parts.push_back(std::move(part));
    return std::move(*this);
}

Tween Tween::WithEase(Ease newEase) && {
    ease = newEase;
    return std::move(*this);
}

Tween Tween::InRealTime() && {
    realTime = true;
    return std::move(*this);
}

Tween Tween::Repeating(Repeat how) && {
    repeat = how;
    return std::move(*this);
}

TweenHandle Tween::Play(const Tracked& owner) && { return World::Get().tweens.Start(owner, std::move(*this)); }

Tween TweenScale(Object& object, Vec2 scale, float duration) {
    return Tween::To(object, &Object::LocalScale, &Object::SetLocalScale, scale, duration);
}

Tween TweenLocalPosition(Object& object, Vec2 position, float duration) {
    return Tween::To(object, &Object::LocalPosition, &Object::SetLocalPosition, position, duration);
}

}  // namespace engine
