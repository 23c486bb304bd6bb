/*
 * Plays through its hands: the fighter acts while no menu is up, and WorkMenu presses one control
 * at a time when one is. In a menu it waits until the controls have stayed the same for the
 * reading time, then looks for a set-up choice, a card and a label that leads on, in that order.
 * The time in seenSince serves both the reading and the judgement that it is stuck.
 */
#include "sim/player.hpp"

#include "engine/ui/event_system.hpp"
#include "engine/ui/text.hpp"
#include "game/menus/end_game_panel.hpp"
#include "game/menus/item_choice/item_card.hpp"
#include "game/menus/set_up/character_selection.hpp"
#include "game/menus/set_up/difficulty_selection.hpp"
#include "game/menus/set_up/weapon_selection.hpp"
#include "sim/card_judge.hpp"
#include "sim/screens.hpp"

namespace sim {

using namespace game;

namespace {

constexpr double readingTime = 0.9;
constexpr double pressInterval = 0.15;
constexpr double patience = 10.0;

/// The labels that lead onwards, the best first.
constexpr std::string_view onwardLabels[] = {"Start Ranked", "Boss",    "Next",  "OK",     "Agree",
                                             "Play",         "Confirm", "Start", "Resume", "Back"};

// The labels form the outer loop, so their rank decides and not the order of the controls. With
// "Back" and "Play" in view, "Play" wins.
Selectable* Onward(const std::vector<Selectable*>& controls) {
    for (std::string_view wanted : onwardLabels) {
        for (Selectable* control : controls) {
            const Text* label = control->Host().GetInChildren<Text>();
            if (label && label->text == wanted) return control;
        }
    }
    return nullptr;
}

// Null when there is no card: other controls are worth minus infinity, which never beats the start
// value. Of equal cards the first stays.
Selectable* BestCard(const std::vector<Selectable*>& controls) {
    Selectable* best = nullptr;
    float mostWorth = -infinity;
    for (Selectable* control : controls) {
        const auto* card = control->Host().Get<ItemCard>();
        const float worth = card ? CardWorth(*card->item) : -infinity;
        if (worth <= mostWorth) continue;
        best = control;
        mostWorth = worth;
    }
    return best;
}

}  // namespace

// Keeps a reference to the options, which must outlive the player. The fighter in turn uses the
// hands, which are declared before it and so destroyed after it.
Player::Player(const Options& options) : options(options), hands(Hands::For(options.device)) {
    if (options.pilot == PilotKind::Play) fighter.emplace(*hands);
}

void Player::Act() {
    hands->BeginFrame();
    if (IsInMenu()) {
        if (fighter) fighter->Rest();
        WorkMenu();
    } else {
        // Fighting keeps the clock fresh, so IsStuck measures only time in menus, and a menu that
        // opens is read from its start.
        seenSince = Time::PreciseRealNow();
        if (fighter) fighter->Act();
    }
}

// For an owner that is about to drop the player: ends taps as well as what the fighter holds.
void Player::LetGo() {
    hands->BeginFrame();
    if (fighter) fighter->Rest();
}

bool Player::IsStuck() const { return Time::HasReachedReal(seenSince + patience); }

void Player::WorkMenu() {
    if (!Time::HasReachedReal(nextPress)) return;
    nextPress = Time::PreciseRealNow() + pressInterval;

    const std::vector<Selectable*> controls = FrontControls();
    std::vector<int> numbers;
    for (const Selectable* control : controls) numbers.push_back(control->InstanceNumber());
    // New controls restart the reading. If they change at 20.0, nothing is pressed before 20.9,
    // and from then on at most once in 0.15 seconds.
    if (std::exchange(seenControls, numbers) != numbers) seenSince = Time::PreciseRealNow();
    if (!Time::HasReachedReal(seenSince + readingTime)) return;

    Selectable* choice = ChooseSetUp(controls);
    if (!choice) choice = BestCard(controls);
    if (!choice) choice = Onward(controls);

    if (choice) {
        // May only move the selection a step, so the same choice is worked again at the next press
        // until the screen changes.
        hands->Work(*choice);
    } else if (controls.empty()) {
        hands->PressAnyKey();
    } else {
        // Reached only when there are controls but none to choose. An end panel then means the run
        // is over; on another screen the player stays put until IsStuck tells.
        done = !Shown<EndGamePanel>().empty();
    }
}

Selectable* Player::ChooseSetUp(const std::vector<Selectable*>& controls) const {
    const auto isWanted = [&](const Selectable* control) {
        const Object& button = control->Host();
        if (const auto* it = button.Get<CharacterButton>()) return it->characterType->name == options.character;
        if (const auto* it = button.Get<WeaponButton>())
            return WeaponTypeName(it->altar->weapon->weaponType) == options.weapon;
        if (const auto* it = button.Get<DifficultyButton>()) return it->difficulty == options.difficulty;
        return false;
    };
    const auto wanted = std::ranges::find_if(controls, isWanted);
    if (wanted == controls.end()) return nullptr;

    // On a phone a tap only chooses, and a button of its own confirms.
    const bool chosen = options.device == DeviceChoice::Touch && EventSystem::Selected() == &(*wanted)->Host();
    // Null sends WorkMenu on to Onward, which finds the confirming button by its label.
    return chosen ? nullptr : *wanted;
}

}  // namespace sim
