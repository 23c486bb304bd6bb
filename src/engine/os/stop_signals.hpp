/// While one of these lives, SIGINT and SIGTERM ask the program to stop instead of killing it.
#pragma once

namespace engine {

class StopSignals {
public:
    StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;
    ~StopSignals();

    bool Received() const;

private:
    using Handler = void (*)(int);
    Handler formerInterrupt;
    Handler formerTerminate;
};

}  // namespace engine
