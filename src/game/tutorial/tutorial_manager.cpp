/*
 * Runs the lesson as one long routine, `RunTutorial`, which shows a line and then waits for a time
 * or a condition. The conditions are met from outside it: `FrameStep` notes the directions moved,
 * input events set the dash and range flags, and the chosen weapon appears in `GameSettings`.
 * Alongside, each frame moves the guide and then places the speech bubble near it, off the hero
 * and the visible HUD. Once the player object is gone, the routines stop and the bubble is hidden.
 */
#include "game/tutorial/tutorial_manager.hpp"

#include "engine/os/screen.hpp"
#include "engine/ui/canvas.hpp"

#include "game/enemies/enemy.hpp"
#include "game/enemies/enemy_health.hpp"
#include "game/flow/game_manager.hpp"
#include "game/run/game_settings.hpp"
#include "game/services/audio_manager.hpp"
#include "game/services/map_manager.hpp"
#include "game/tutorial/speech_place.hpp"

namespace game {
namespace {

constexpr float fadeSeconds = 0.5f;
// Both the length of the test and the start of its displayed count come from this value.
constexpr float dodgeSeconds = 15.f;
/// Draws of a direction before an enemy settles for less than its full distance.
constexpr int spawnTries = 100;

/// At `radius` from `centre` in a random direction that stays in the arena. Where none was drawn, as far away as the
/// walls let it be.
Vec2 SpawnPointAround(Vec2 centre, float radius) {
    // Starts at distance zero, so the first bounded point away from the centre replaces it. If
    // there is none, the centre itself is returned.
    Vec2 farthest = centre;
    for (int attempt = 0; attempt < spawnTries; ++attempt) {
        // Normalizing moves the random point from inside the circle onto its edge, so the enemy
        // appears at the full radius.
        const Vec2 wanted = centre + radius * Random::InsideUnitCircle().Normalized();
        if (!MapManager::OutOfBounds(wanted, 0.f, 0.f)) return wanted;
        const Vec2 bounded = MapManager::BoundPoint(wanted);
        if ((bounded - centre).Length() > (farthest - centre).Length()) farthest = bounded;
    }
    return farthest;
}

/// Canvas units that the speech keeps from the edges of the screen and from the hero.
constexpr float screenMargin = 12.f;
constexpr float heroGap = 10.f;

}  // namespace

void TutorialManager::EnableStep() {
    teleportInput->performed.Subscribe(*this, &TutorialManager::OnTeleportPerformed);
    toggleRangeInput->performed.Subscribe(*this, &TutorialManager::OnToggleRange);
    teleportInput->Enable();
    toggleRangeInput->Enable();
}

// The next scene starts with all actions enabled again.
void TutorialManager::DisableStep() {
    // `movementInput` is only read by this class, so it is neither enabled nor disabled here.
    for (InputAction* action : {teleportInput, toggleRangeInput}) {
        action->performed.Unsubscribe(*this);
        action->Disable();
    }
}

void TutorialManager::Prepare() {
    // The last wait of the lesson ends as soon as a weapon is selected. One left from an earlier
    // run would end it before the player reaches the altar.
    GameSettings::Instance().selectedWeapon = nullptr;
    mainCamera = Camera::Main();
    // `HandleFriendMovement` sets the guide's position from this base, so it has to hold the
    // guide's starting place before the first frame.
    friendBasePosition = targetCharacterTransform->Position();
    tutorialText->Host().SetActive(true);
    StartRoutine(RunTutorial());
}

void TutorialManager::FrameStep() {
    // Must come before everything below, which reads the player's position.
    if (!playerTransform) {
        StopAllRoutines();
        speechBubble->Host().SetActive(false);
        return;
    }
    HandleFriendMovement();

    const Vec2 move = movementInput->Value();
    // The flags only gather here and stay set after the key is let go, so the four directions may
    // be pressed one after another. `RunTutorial` clears them.
    pressedUp |= move.y > 0.1f;
    pressedDown |= move.y < -0.1f;
    pressedLeft |= move.x < -0.1f;
    pressedRight |= move.x > 0.1f;
}

void TutorialManager::HandleFriendMovement() {
    Object& guide = *targetCharacterTransform;
    if (friendIsWalkingToAltar) {
        guide.SetPosition(MoveTowards(guide.Position(), altarTargetPosition, friendMoveSpeed * Time::Delta()));
        if (Distance(guide.Position(), altarTargetPosition) < 0.1f) {
            friendIsWalkingToAltar = false;
            // The floating below starts from the base, so without this the guide would jump back
            // to where it stood before the walk.
            friendBasePosition = guide.Position();
        }
    } else {
        const Vec2 restingPlace = playerTransform->Position() + friendOffset;
        // Inside this distance the base stays put and the guide only bobs, so small steps of the
        // player do not drag it along.
        if (Distance(guide.Position(), restingPlace) > maxDistanceFromPlayer) {
            // Covers a share of the remaining way: at 60 frames a second and a speed of 3 that is
            // 5% a frame. The clamp keeps a long frame from overshooting.
            friendBasePosition = Lerp(friendBasePosition, restingPlace, Clamp01(Time::Delta() * followSpeed));
        }
        guide.SetPosition(friendBasePosition + Vec2{0.f, floatAmplitude * std::sin(Time::Now() * floatFrequency)});
    }
    PlaceSpeechBubble();
}

void TutorialManager::PlaceSpeechBubble() {
    const Vec2 wish = mainCamera->WorldToScreen(targetCharacterTransform->Position() + offset);
    speechBubble->MoveToScreenPoint(wish);
    // Where the wish would put the whole bubble. Its laid-out rectangle may already have been held on the screen, and
    // so no longer moves with the point that it hangs from.
    const Vec2 size = speechBubble->ScreenRect().Size();
    // The offset from the bubble's minimum corner to the point it hangs from. A size of 200 by 80
    // with a pivot of (0.5, 0) gives (100, 0). The last line adds it again to turn the placed
    // corner back into a hanging point.
    const Vec2 hangsFrom = size * speechBubble->pivot;
    const Rect bubble{wish - hangsFrom, wish - hangsFrom + size};

    const Vec2 player = playerTransform->Position();
    const Rect hero{mainCamera->WorldToScreen(player + heroExtent.min),
                    mainCamera->WorldToScreen(player + heroExtent.max)};
    // `PlaceSpeech` works in pixels, so margins in canvas units are scaled first: at a scale of 2,
    // the 12 units become 24 pixels.
    const Rect screen = Rect{{}, Screen::Size()}.Grown(-screenMargin * Canvas::Scale());

    std::vector<Rect> keepClear{hero.Grown(heroGap * Canvas::Scale())};
    for (const Ref<UiRect>& part : hud) {
        // A hidden part of the HUD takes up no room for the speech.
        if (part && part->Host().IsActive()) keepClear.push_back(part->ScreenRect().Grown(heroGap * Canvas::Scale()));
    }
    const Rect placed = PlaceSpeech(bubble, keepClear, screen);
    speechBubble->MoveToScreenPoint(placed.min + hangsFrom);
}

void TutorialManager::WalkToAltar() {
    const Vec2 altar = altarTransform->Position();
    // Stops 1.5 short of the altar on the guide's line to it, then shifts by (2, 3). From (0, 0)
    // to an altar at (10, 0) that is (8.5, 0), and so (10.5, 3). The target is fixed when the walk
    // starts.
    altarTargetPosition = altar - 1.5f * Direction(targetCharacterTransform->Position(), altar) + Vec2{2.f, 3.f};
    friendIsWalkingToAltar = true;
}

Routine TutorialManager::RunTutorial() {
    co_await Say("Hey, you absolute LEGEND! Are you ready to defend the valmora?", 3.f);

    co_await SetTextWithFade("Use WASD to move.");
    // Cleared after the fade, so that movement made before the text was readable does not count.
    pressedUp = pressedDown = pressedLeft = pressedRight = false;
    co_await Until([this] { return pressedUp && pressedDown && pressedLeft && pressedRight; });
    co_await Seconds(1.f);

    co_await SetTextWithFade("Great! Now teleport with left click.");
    teleportPressed = false;
    co_await Until([this] { return teleportPressed; });
    co_await Seconds(1.f);
    co_await Say("Use your dashes wisely to close the distance or to dodge projectiles - your stamina is limited", 5.f);

    co_await SetTextWithFade("Press ALT to toggle your dash and attack range ON and OFF.");
    isRangeActive = false;
    co_await Until([this] { return isRangeActive; });
    co_await Seconds(1.f);
    co_await SetTextWithFade("Great! Now turn it OFF by pressing ALT again.");
    // The flag is not reset for this step, because it has to carry over from the one before. A
    // press during the pause or the fade already counts as turning it off.
    co_await Until([this] { return !isRangeActive; });
    co_await Seconds(1.f);

    co_await Say("Let's test your skills! Dodge all projectiles! Here come some enemies.", 4.f);
    co_await DodgeTestRoutine();

    co_await SetTextWithFade(
        "Well done! Let's continue. Follow me to the altar and grab a weapon by standing next to it.");
    WalkToAltar();
    co_await Until([] { return GameSettings::Instance().selectedWeapon != nullptr; });
    co_await Say("Well done. Each weapon has special abilities and requires a unique playstyle.", 4.f);
    GameManager::Instance->GoToMainMenu();
}

Routine TutorialManager::SetTextWithFade(std::string text) {
    tutorialText->text = std::move(text);
    tutorialText->color.a = 0.f;
    for (float elapsed = 0.f; elapsed < fadeSeconds;) {
        // Time is added before the alpha is set, so the last pass reaches 1 exactly and the text
        // never stays slightly transparent.
        elapsed += Time::Delta();
        tutorialText->color.a = Clamp01(elapsed / fadeSeconds);
        co_await NextFrame();
    }
}

Routine TutorialManager::Say(std::string text, float seconds) {
    co_await SetTextWithFade(std::move(text));
    // Counted from the end of the fade, so a line takes half a second more than `seconds` in all.
    co_await Seconds(seconds);
}

Routine TutorialManager::DodgeTestRoutine() {
    while (true) {
        co_await Countdown(3);
        AudioManager::Instance->Play(Sound::Spawn1);
        SpawnRangeEnemies();

        // Read anew for each attempt, after the countdown, so damage from a failed attempt does
        // not fail the next one.
        const int healthBefore = GameSettings::Instance().healthPoints;
        RoutineHandle countdown = StartRoutine(SurviveCountdown(dodgeSeconds));
        bool hit = false;
        for (float elapsed = 0.f; elapsed < dodgeSeconds; elapsed += Time::Delta()) {
            hit = GameSettings::Instance().healthPoints < healthBefore;
            if (hit) break;
            co_await NextFrame();
        }
        // On a hit the count is still running, and would write its next number over the message
        // below.
        countdown.Stop();
        // Done before either outcome, so no enemy is left while the player reads on or waits for
        // the next attempt.
        DespawnEnemies();

        if (!hit) co_return;
        co_await Say("You got hit! Try again.", 3.f);
    }
}

Routine TutorialManager::Countdown(int from) {
    for (int number = from; number > 0; --number) co_await Say(std::to_string(number), 1.f);
}

// With its fade each number takes a second and a half, so the test ends before this does.
Routine TutorialManager::SurviveCountdown(float duration) {
    // For 15 seconds the count starts at 12. Ten texts of 1.5 seconds fill the test, so the last
    // one shown in full is 3.
    for (int left = CeilToInt(duration) - 3; left > 0; --left) {
        co_await Say(Format("Survive for {} seconds", left), 1.f);
    }
}

void TutorialManager::SpawnRangeEnemies() {
    // Clears what an earlier call left, so there are at most `numberOfEnemies` at once.
    DespawnEnemies();
    for (int i = 0; i < numberOfEnemies; ++i) {
        const Vec2 position = SpawnPointAround(playerTransform->Position(), spawnRadius);

        Object& enemy = Instantiate(rangeEnemyTemplate, position);
        // These enemies are instantiated here and destroyed by `DespawnEnemies`, not taken from a
        // pool.
        enemy.Require<EnemyHealth>().pooled = false;
        enemy.Require<Enemy>().Init(position);
        spawnedEnemies.emplace_back(enemy);
    }
}

void TutorialManager::DespawnEnemies() {
    for (Object* enemy : spawnedEnemies) Destroy(enemy);
    spawnedEnemies.clear();
}

}  // namespace game
