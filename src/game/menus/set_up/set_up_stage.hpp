/// What the three stages before a run have in common: a camera move, a fade, and a way back.
#pragma once

#include <functional>

#include "engine/input/input_action.hpp"
#include "engine/render/camera_rig.hpp"
#include "engine/ui/image.hpp"
#include "game/widgets/object_switch.hpp"

namespace game {

/// How the menu's camera shows the hero.
struct Framing {
    float size;
    Vec2 offset;
};

namespace Framings {
inline constexpr Framing mainMenu{13.f, {-7.5f, 6.72f}};
inline constexpr Framing character{6.f, {-3.f, 3.f}};
inline constexpr Framing weapon{9.f, {-6.f, 4.f}};
inline constexpr Framing runStart{12.f, {0.f, 2.f}};
}  // namespace Framings

class SetUpStage : public Component {
public:
    using Completion = std::function<void()>;

    /// Note the order: y before x.
    Routine ZoomCamera(float targetSize, float duration, float targetOffsetY, float targetOffsetX,
                       Completion onComplete);
    virtual void BackAction() = 0;

    Ref<CameraRig> virtualCamera;
    Ref<InputAction> backAction;
    /// Covers the screen; only its alpha is changed.
    Ref<Image> fadeImage;
    float fadeDuration = 0.f;

protected:
    void EnableStep() override;
    void DisableStep() override;

    /// Takes over from a zoom that is still under way.
    void StartZoom(const Framing& framing, Completion onComplete);
    Routine FadeIn() { return Fade(1.f, 0.f, nullptr); }
    Routine FadeOut(Completion onComplete) { return Fade(0.f, 1.f, std::move(onComplete)); }

private:
    Routine Fade(float from, float to, Completion onComplete);

    RoutineHandle zoom;
};

/// A stage that leads on to another.
class ChoiceStage : public SetUpStage {
public:
    /// Forward to the next stage, or back from it.
    void ActivateObjects(bool forward);

    ObjectGroup objectsToActivate;
    /// Holds this stage's own object, so that only the stage in view hears the back action.
    ObjectGroup objectsToDeactivate;

protected:
    void Confirm();
};

}  // namespace game
