/// One bar for each statistic of the run, measured against the largest. Built anew whenever it is shown.
#pragma once

#include "game/prelude.hpp"

namespace game {

class DamagePanel : public Component {
public:
    /// Its first text takes the statistic's name; it also holds a `Bar`.
    Template labeledBarTemplate;

private:
    void EnableStep() override;
};

}  // namespace game
