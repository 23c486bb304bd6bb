/// Another program, running for as long as this object lives.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace support {

class ChildProcess {
public:
    /// The first word is a path, or a name on the PATH.
    explicit ChildProcess(std::vector<std::string> words);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    /// From its standard output and standard error, without the line feed. Empty once both are closed.
    std::string ReadLine();
    /// Waits for its end. Returns the exit status, or 128 plus the signal that killed it.
    int Wait();
    int Stop(int signal);
    /// Its process id, while it runs.
    pid_t Id() const { return id; }

private:
    pid_t id = 0;
    int output = -1;
};

/// One of the programs that are built with the tests.
std::string BuiltProgram(const std::string& name);

}  // namespace support
