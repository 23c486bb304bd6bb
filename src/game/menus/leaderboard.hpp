/// The leaderboard screen: ten ranked rows and below them the player's own, fetched anew whenever it is shown.
#pragma once

#include "engine/online/online.hpp"
#include "game/widgets/custom_button.hpp"
#include "game/widgets/object_switch.hpp"

namespace game {

class Leaderboard : public Component {
public:
    static constexpr int rankedRows = 10;
    /// The name in a row that nobody has reached yet.
    static constexpr const char* vacant = "TBD";
    static constexpr const char* blank = "-";

    void CloseLeaderboardMenu() { CloseScreen(Host(), gameObjectsToActivate); }
    void CreateRow(const std::string& playerName, const std::string& rank, const std::string& score,
                   const std::string& level, const std::string& weapon, const std::string& character,
                   bool useOwnTemplates);

    ObjectGroup gameObjectsToActivate;
    /// A row is one child in each. Every template has a text on it or below it.
    Ref<Object> nameListContainer, scoreListContainer, rankListContainer, levelListContainer, weaponListContainer,
        characterListContainer;
    Template nameTextTemplate, rankTextTemplate, scoreTextTemplate, levelTextTemplate, weaponTextTemplate,
        characterTextTemplate;
    Template ownNameTextTemplate, ownRankTextTemplate, ownScoreTextTemplate, ownLevelTextTemplate,
        ownWeaponTextTemplate, ownCharacterTextTemplate;
    /// May be empty.
    Ref<CustomButton> defaultButton;

private:
    void EnableStep() override;
    Routine SelectDefaultButton();

    // The steps of a fill. They are continuations and not a routine, because a fill goes on behind a closed screen.
    template <class T>
    void When(const Future<T>& answer, void (Leaderboard::*step)(const Future<T>&));
    void ShowRanking(const Future<LeaderboardPage>& answer);
    void ShowOwnEntry(const Future<LeaderboardEntry>& answer);
    void ShowZeroEntry(const Future<LeaderboardEntry>& answer);
    void AddEntry(const LeaderboardEntry& entry, bool own);

    /// Owns the steps of the newest fill, so replacing it ends the older one.
    std::optional<Tracked> fill;
};

}  // namespace game
