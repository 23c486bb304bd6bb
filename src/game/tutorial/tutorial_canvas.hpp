/// The cards that explain a player's first run. Whoever shows one activates this canvas and stops the time.
#pragma once

#include "engine/ui/image.hpp"
#include "engine/ui/on_screen.hpp"
#include "engine/ui/text.hpp"
#include "game/prelude.hpp"

namespace game {

class TutorialCard : public Asset {
public:
    std::string pcText;
    std::string mobileText;
};

class TutorialCanvas : public Component {
public:
    static bool IsCardUp() { return showing != nullptr; }

    void ShowTutorial(const TutorialCard& tutorialCard, std::function<void()> onClose);
    /// Runs the close action once, and hides the canvas.
    void Close();

    Ref<Object> okButton;
    Ref<Text> text;
    /// Hidden when a card closes.
    Ref<Image> swipeBackGround;
    Ref<OnScreenJoystick> joystick1, joystick2;

private:
    void SetSticksUsable(bool usable) const;
    Routine SelectOkButton() const;

    static inline Ref<TutorialCanvas> showing;

    std::function<void()> closeAction;
};

}  // namespace game
