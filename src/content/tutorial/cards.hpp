/// The three cards of a player's first run: their texts from tutorial_cards.json, and the canvas that shows them.
#pragma once

#include "content/scenes/fight.hpp"
#include "game/tutorial/tutorial_canvas.hpp"

namespace content {

void LoadTutorialCards();
/// From 1 to 3.
const TutorialCard& TutorialCardNumber(int number);

/// Hidden until a card is shown.
TutorialCanvas& AddTutorialCanvas(Scene& scene, const Fight& fight);

}  // namespace content
