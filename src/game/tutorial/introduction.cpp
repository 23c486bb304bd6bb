/*
 * Introduces a new player with text blocks that lead to a button, a text that fades in, and
 * objects that stay only while the save asks for the tutorial.
 */
#include "game/tutorial/introduction.hpp"

#include "engine/ui/event_system.hpp"
#include "game/services/persistent_data.hpp"

namespace game {

void IntroductionText::EnableStep() {
    PersistentDataManager::Load();  // a first start leaves its save behind
    nextObject->SetActive(false);
    StartRoutine(ShowBlocks());
}

Routine IntroductionText::ShowBlocks() {
    for (const Ref<Object>& block : textBlocks) {
        block->SetActive(true);
        co_await Seconds(textBlockAppearance);
    }
    nextButton->SetActive(true);
    co_await Seconds(0.5f);
    EventSystem::Select(nextButton);
}

void IntroductionText::Next() {
    nextObject->SetActive(true);
    Host().SetActive(false);
}

Routine FadeInText::Brighten() {
    for (int step = 0; step < 255; ++step) {
        co_await Seconds(typingSpeed);
        // The alpha adds up: steps 0 to 23 sum to 276/255, so a text that starts transparent is
        // opaque after 24 steps, 1.2 seconds at the default speed.
        textComponent->color = textComponent->color + Color::White().WithAlpha(static_cast<float>(step) / 255.f);
    }
}

void TutorialOnly::EnableStep() {
    if (!PersistentDataManager::Load().showTutorial) Host().SetActive(false);
}

}  // namespace game
