// Honest players on a server that 1,000 slow clients keep busy, all from 127.0.0.1 or each from an address of its own,
// each sending a byte every 3 seconds, and connecting again whenever the server has answered or closed it. Then the
// server is asked to stop while they are all still there.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <thread>

#include "engine/online/remote_service.hpp"
#include "support/back_end.hpp"
#include "support/slow_clients.hpp"

namespace engine::online {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int slowCount = 1000;
constexpr int requestCount = 1500;
constexpr auto pause = 10ms;
constexpr auto dripEvery = 3s;

double Milliseconds(Clock::duration duration) { return std::chrono::duration<double, std::milli>(duration).count(); }

void SlowClientsBesideHonestOnes(benchmark::State& state) {
    // A thousand sockets of our own, besides the server's.
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);

    support::BackEnd backEnd(support::BackEndKind::Server);
    // From 127.0.0.1 itself, beside the honest player, or each from an address of its own.
    const bool fromOwnAddress = state.range(0) == 1;
    auto slow = std::make_unique<support::SlowClients>(backEnd.port, slowCount, 0, fromOwnAddress);
    // How many were held open, counted every 50 ms before those that were answered connect again.
    double openSum = 0;
    int openCounts = 0;
    std::jthread dripping([&](std::stop_token stop) {
        for (Clock::time_point next = Clock::now() + dripEvery; !stop.stop_requested();) {
            std::this_thread::sleep_for(50ms);
            openSum += slow->OpenCount();
            ++openCounts;
            slow->Replace();
            if (Clock::now() < next) continue;
            slow->Drip();
            next += dripEvery;
        }
    });

    // As patient as the game is with an exchange.
    RemoteService player(backEnd.Address(), 8s);
    const std::string token = player.CreatePlayer().token;
    std::vector<double> latencies;
    int failed = 0, request = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        try {
            if (++request % 2 == 0) {
                player.AddScore(token, "Highscore", request, {});
            } else {
                benchmark::DoNotOptimize(player.TopScores("Highscore", {}));
            }
        } catch (const OnlineError&) {
            ++failed;
        }
        const Clock::duration took = Clock::now() - start;
        state.SetIterationTime(std::chrono::duration<double>(took).count());
        latencies.push_back(Milliseconds(took));
        std::this_thread::sleep_for(pause);
    }
    dripping = {};

    std::ranges::sort(latencies);
    const auto quantile = [&](double share) {
        return latencies[static_cast<std::size_t>(share * (latencies.size() - 1))];
    };
    state.counters["p50_ms"] = quantile(0.5);
    state.counters["p99_ms"] = quantile(0.99);
    state.counters["max_ms"] = latencies.back();
    state.counters["failed"] = failed;
    state.counters["slow_open_mean"] = openSum / std::max(openCounts, 1);
    state.counters["slow_reopened"] = slow->Reopened();
    state.counters["slow_open_at_stop"] = slow->OpenCount();

    const Clock::time_point asked = Clock::now();
    const int status = backEnd.server->Stop(SIGTERM);
    state.counters["stop_ms"] = Milliseconds(Clock::now() - asked);
    state.counters["exit_status"] = status;
}

BENCHMARK(SlowClientsBesideHonestOnes)
    ->Arg(1)
    ->Arg(slowCount)
    ->Iterations(requestCount)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine::online
