/*
 * Starts a program with fork and execvp, reads its output through a pipe and reaps it; id is
 * non-zero only until Wait has collected the child.
 */
#include "support/child_process.hpp"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <utility>

namespace support {

ChildProcess::ChildProcess(std::vector<std::string> words) {
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0 || (id = fork()) < 0) throw std::runtime_error("Cannot start " + words.front());
    if (id == 0) {
        // A test that crashes must not leave it behind.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The pipe's own ends close on exec, but copies made by dup2 do not inherit that flag, so
        // the program keeps exactly these two.
        dup2(ends[1], STDOUT_FILENO);
        dup2(ends[1], STDERR_FILENO);
        execvp(arguments.front(), arguments.data());
        _exit(127);
    }
    // While the parent held this end open, ReadLine would never see the end of the output.
    close(ends[1]);
    output = ends[0];
}

ChildProcess::~ChildProcess() {
    Stop(SIGKILL);
    close(output);
}

std::string ChildProcess::ReadLine() {
    std::string line;
    for (char letter = 0; read(output, &letter, 1) == 1 && letter != '\n';) line += letter;
    return line;
}

int ChildProcess::Wait() {
    int status = 0;
    // Clearing id keeps a later Stop from signalling a process id that the system may have given
    // away again. Without a child, status stays 0 and so does the result.
    if (id > 0) waitpid(std::exchange(id, 0), &status, 0);
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

int ChildProcess::Stop(int signal) {
    if (id > 0) kill(id, signal);
    return Wait();
}

std::string BuiltProgram(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

}  // namespace support
