#include "server/line.hpp"

#include <sys/socket.h>

#include <cerrno>

#include "server/limits.hpp"

namespace server {
namespace {

/// A client that has closed its end, or whose connection has failed, can read no answer.
bool ClientGone(int socket) {
    char byte = 0;
    const ssize_t count = recv(socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    return count == 0 || (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
}

}  // namespace

Line::Line(std::size_t mostWaiting, int workerCount, std::function<Answer(const Request&)> respondTo)
    : most(mostWaiting), respond(std::move(respondTo)) {
    for (int i = 0; i < workerCount; ++i) workers.emplace_back([this](std::stop_token stop) { Work(stop); });
}

Line::~Line() {
    Close();
    // All are told before any is waited for.
    for (std::jthread& worker : workers) worker.request_stop();
    workers.clear();
}

bool Line::Add(std::shared_ptr<Job> job) {
    {
        const std::scoped_lock lock(mutex);
        std::deque<std::shared_ptr<Job>>& jobs = job->request.body.size() > lightBodyBytes ? heavy : light;
        if (closed || jobs.size() >= most) return false;
        jobs.push_back(std::move(job));
    }
    added.notify_one();
    return true;
}

void Line::Close() {
    const std::scoped_lock lock(mutex);
    closed = true;
    light.clear();
    heavy.clear();
}

void Line::Work(std::stop_token stop) {
    while (true) {
        std::unique_lock lock(mutex);
        if (!added.wait(lock, stop, [this] { return !light.empty() || !heavy.empty(); })) return;
        std::deque<std::shared_ptr<Job>>& jobs = light.empty() ? heavy : light;
        const std::shared_ptr<Job> job = std::move(jobs.front());
        jobs.pop_front();
        lock.unlock();
        // Nothing is done for a request that its connection took back, or whose client can no longer read the answer.
        if (!job->Take()) continue;
        if (ClientGone(job->socket)) {
            job->deliver(std::nullopt);
            continue;
        }
        job->deliver(respond(job->request));
    }
}

}  // namespace server
