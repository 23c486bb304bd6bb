/// Small pieces for introducing a new player.
#pragma once

#include "engine/ui/text.hpp"
#include "game/prelude.hpp"

namespace game {

/// Shows blocks of text one after the other, and then a button that leads on.
class IntroductionText : public Component {
public:
    void Next();

    std::vector<Ref<Object>> textBlocks;
    Ref<Object> nextButton;
    Ref<Object> nextObject;
    /// Seconds between blocks.
    float textBlockAppearance = 2.f;

private:
    void EnableStep() override;
    Routine ShowBlocks();
};

/// Turns a text white at once and opaque ever faster.
class FadeInText : public Component {
public:
    Ref<Text> textComponent;
    /// Seconds for each step.
    float typingSpeed = 0.05f;

private:
    void EnableStep() override { StartRoutine(Brighten()); }
    Routine Brighten();
};

/// Hides its object from a player who has seen the cards of the first run.
class TutorialOnly : public Component {
    void EnableStep() override;
};

}  // namespace game
