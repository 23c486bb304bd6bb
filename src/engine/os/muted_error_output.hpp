/// While one of these lives, standard error goes nowhere. The system's sound and display libraries complain there of
/// every device that they try in vain, which would bury the one line that tells the player what is wrong.
#pragma once

namespace engine {

class MutedErrorOutput {
public:
    MutedErrorOutput();
    MutedErrorOutput(const MutedErrorOutput&) = delete;
    MutedErrorOutput& operator=(const MutedErrorOutput&) = delete;
    ~MutedErrorOutput();

private:
    int original;
};

}  // namespace engine
