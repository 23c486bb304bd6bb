/// The scripted lesson: a guide floats beside the player and teaches moving, dashing, dodging and taking a weapon.
#pragma once

#include "engine/core/rect.hpp"
#include "engine/input/input_action.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/text.hpp"
#include "game/prelude.hpp"

namespace game {

class TutorialManager : public Component {
public:
    Ref<Text> tutorialText;
    /// What follows the guide on the screen: the text's own rectangle, or one around it.
    Ref<UiRect> speechBubble;
    /// From the guide to its speech.
    Vec2 offset{1.5f, 2.f};
    /// The hero's figure around the player's position, in world units. The speech never covers it.
    Rect heroExtent = Rect::Around({0.f, 1.3f}, {2.4f, 3.4f});
    /// What of the HUD the speech never covers either.
    std::vector<Ref<UiRect>> hud;

    /// The guide.
    Ref<Object> targetCharacterTransform;
    Ref<Object> playerTransform;
    Ref<Object> altarTransform;
    /// From the player to where the guide likes to be.
    Vec2 friendOffset{-1.5f, 0.f};
    float maxDistanceFromPlayer = 3.f;
    float followSpeed = 3.f;
    float floatAmplitude = 0.25f;
    /// Radians a second.
    float floatFrequency = 1.f;
    float friendMoveSpeed = 2.f;

    Ref<InputAction> movementInput, teleportInput, toggleRangeInput;

    Template rangeEnemyTemplate;
    int numberOfEnemies = 3;
    float spawnRadius = 15.f;

private:
    void EnableStep() override;
    void Prepare() override;
    void FrameStep() override;
    void DisableStep() override;

    void OnTeleportPerformed(const InputContext&) { teleportPressed = true; }
    void OnToggleRange(const InputContext&) { isRangeActive = !isRangeActive; }
    void HandleFriendMovement();
    void PlaceSpeechBubble();
    void WalkToAltar();

    Routine RunTutorial();
    Routine SetTextWithFade(std::string text);
    /// Fades the text in and leaves it for so many seconds.
    Routine Say(std::string text, float seconds);

    /// Repeats until the player has passed.
    Routine DodgeTestRoutine();
    Routine Countdown(int from);
    Routine SurviveCountdown(float duration);
    void SpawnRangeEnemies();
    void DespawnEnemies();

    Ref<Camera> mainCamera;
    std::vector<Ref<Object>> spawnedEnemies;
    Vec2 altarTargetPosition;
    Vec2 friendBasePosition;
    bool friendIsWalkingToAltar = false;

    bool pressedUp = false, pressedDown = false, pressedLeft = false, pressedRight = false;
    bool teleportPressed = false;
    bool isRangeActive = false;
};

}  // namespace game
