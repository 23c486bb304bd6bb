/*
 * Turns a click or a stick flick into a teleport. Both ways meet in AttemptDash, which checks and
 * pays the stamina, picks a target, draws the line, moves the object and finally tells the
 * selected character. The direction is read each frame and once more on a click. The fading line
 * lives on in its own routine.
 */
#include "game/player/dash.hpp"

#include "engine/render/camera.hpp"
#include "game/combat/jagged_line.hpp"
#include "game/run/game_settings.hpp"
#include "game/services/audio_manager.hpp"
#include "game/services/persistent_data.hpp"

namespace game {
namespace {

constexpr float lineFadeSeconds = 0.4f;
constexpr Vec2 lineLift{0.f, 1.f};

float DashDistance() { return static_cast<float>(GameSettings::Instance().dashDistance); }

}  // namespace

void Dash::EnableStep() {
    // In the menu a click is meant for a button.
    if (Scene::ActiveName() != "MainMenu") {
        dashExecutionInput->started.Subscribe(*this, [this](const InputContext&) {
            // The pointer may have moved in the very frame of the click.
            ReadDirection();
            AttemptDash();
        });
    }
    flickAction->Enable();
}

void Dash::DisableStep() {
    dashExecutionInput->started.Unsubscribe(*this);
    flickAction->Disable();
}

void Dash::Prepare() { adaptiveDashActive = PersistentDataManager::Load().adaptiveDash; }

void Dash::FrameStep() {
    ReadDirection();
    GameSettings::Instance().selectedCharacter->OnDashUpdate();
    WatchForFlick();
}

void Dash::ReadDirection() {
    dashDirection = dashDirectionInput->Value();
    dashDirectionActiveControl = dashDirectionInput->ActiveControl();
}

void Dash::WatchForFlick() {
    const Vec2 stick = flickAction->Value();
    const float deflection = stick.Length();
    // With thresholds of 0.5 and 0.2, a deflection of 0.6 fires once, 0.4 stays blocked, and 0.2
    // arms the next flick. The flick is used up even if AttemptDash refuses.
    if (dashReady && deflection >= flickThreshold) {
        flickDirection = stick.Normalized();
        flickMagnitude = deflection;
        AttemptDash();
        dashReady = false;
    }
    if (deflection <= returnThreshold) dashReady = true;
}

void Dash::AttemptDash() {
    GameSettings& run = GameSettings::Instance();
    // Refuses before anything is spent or played, both while time stands still and when stamina is
    // short.
    if (Time::Scale() <= 0.f || run.staminaPoints < staminaCost) return;
    run.SetStaminaPoints(run.staminaPoints - staminaCost);
    AudioManager::Instance->Play(Sound::Dash);

    // The control behind the direction input decides the target, whichever of click and flick led
    // here.
    const bool byPointer = dashDirectionActiveControl && IsPointer(*dashDirectionActiveControl);
    const Vec2 target = byPointer ? PointerTarget() : FlickTarget();
    // Has to come before the teleport, while the centre still marks the starting point.
    DrawDashLine(center->Position(), target);
    Host().Teleport(target);
    Instantiate(arrivalParticles, target, 0.f, center);
    run.selectedCharacter->OnDash();
}

Vec2 Dash::PointerTarget() const {
    const Camera* camera = Camera::Main();
    const Vec2 start = center->Position();
    // A pointer within range is reached exactly; a farther one gives a point at full distance on
    // the way to it.
    return camera ? MoveTowards(start, camera->ScreenToWorld(dashDirection), DashDistance()) : start;
}

Vec2 Dash::FlickTarget() const {
    // Maps the range from threshold to full deflection onto zero to full distance. With a
    // threshold of 0.5 and a distance of 10, a deflection of 0.75 gives 0.25 * 10 / 0.5 = 5. The
    // threshold must stay below 1.
    const float distance = adaptiveDashActive
                               ? (flickMagnitude - flickThreshold) * DashDistance() / (1.f - flickThreshold)
                               : DashDistance();
    return center->Position() + flickDirection * distance;
}

void Dash::DrawDashLine(Vec2 start, Vec2 end) {
    LineRenderer& line = Instantiate(dashLineRenderer, start + lineLift, 0.f, center).Require<LineRenderer>();
    line.startWidth *= 2.f;
    line.endWidth *= 2.f;
    line.points = JaggedLine(start + lineLift, end + lineLift);
    StartRoutine(FadeLine(line));
}

Routine Dash::FadeLine(Ref<LineRenderer> line) {
    // Both colours are read before the loop, which overwrites them. Each frame fades from these
    // originals: after 0.1 of 0.4 seconds an alpha of 0.8 is 0.6.
    const Color start = line->color.At(0.f);
    const Color end = line->color.At(1.f);
    for (float elapsed = 0.f; elapsed < lineFadeSeconds; elapsed += Time::Delta()) {
        const float left = 1.f - elapsed / lineFadeSeconds;
        line->color = {start.WithAlpha(start.a * left), end.WithAlpha(end.a * left)};
        co_await NextFrame();
    }
    Destroy(line->Host());
}

}  // namespace game
