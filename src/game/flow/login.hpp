/// Signs the player in anonymously. Every load of the main menu tries again until it has worked.
#pragma once

#include "game/prelude.hpp"

namespace game {

class Login : public Component {
private:
    void CreateStep() override;
};

}  // namespace game
