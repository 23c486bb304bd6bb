/*
 * Runs posted jobs on one thread, which takes them from a locked queue and runs each with the lock
 * released, so that Post need not wait for a running job.
 */
#include "engine/online/worker.hpp"

#include <condition_variable>
#include <deque>
#include <mutex>

namespace engine::online {

/// An empty job ends the thread.
struct Worker::Queue {
    std::function<void()> Take() {
        std::unique_lock lock(mutex);
        filled.wait(lock, [this] { return !jobs.empty(); });
        std::function<void()> job = std::move(jobs.front());
        jobs.pop_front();
        return job;
    }

    std::mutex mutex;
    std::condition_variable filled;
    std::deque<std::function<void()>> jobs;
};

Worker::Worker(std::chrono::milliseconds patience) : patienceAtEnd(patience), queue(std::make_shared<Queue>()) {
    // The thread shares ownership of the queue and does not capture the Worker, because once
    // detached it may outlive it.
    std::packaged_task<void()> work([jobs = queue] {
        while (const std::function<void()> job = jobs->Take()) job();
    });
    ended = work.get_future();
    thread = std::thread(std::move(work));
}

Worker::~Worker() {
    // The empty job goes in last, so jobs posted earlier still run first.
    Post(nullptr);
    ended.wait_for(patienceAtEnd) == std::future_status::ready ? thread.join() : thread.detach();
}

void Worker::Post(std::function<void()> job) {
    const std::scoped_lock lock(queue->mutex);
    queue->jobs.push_back(std::move(job));
    queue->filled.notify_one();
}

}  // namespace engine::online
