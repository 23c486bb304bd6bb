/// A thread that does jobs one after the other, in the order given.
#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <thread>

namespace engine::online {

class Worker {
public:
    /// On destruction the jobs that are left get `patience` to finish. After that the thread is left to itself, so a
    /// job must own whatever it uses.
    explicit Worker(std::chrono::milliseconds patience);
    ~Worker();

    /// The job must not throw.
    void Post(std::function<void()> job);

private:
    struct Queue;

    const std::chrono::milliseconds patienceAtEnd;
    const std::shared_ptr<Queue> queue;
    std::future<void> ended;
    std::thread thread;
};

}  // namespace engine::online
