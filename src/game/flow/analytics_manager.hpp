/// Starts the online services, once for the whole program, and reports the start and the end of each run. Reports
/// leave the game only after the player has consented.
#pragma once

#include "game/prelude.hpp"

namespace game {

class AnalyticsManager : public Component {
public:
    static void RecordStartRunData();
    /// Does nothing while the services are not initialised.
    static void RecordEndRunData();

private:
    void CreateStep() override;

    /// The manager outlives scenes, so the operation does too.
    static void Begin(std::string operation, Routine routine);

    static inline Ref<AnalyticsManager> Instance;
};

}  // namespace game
