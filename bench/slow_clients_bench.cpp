// Honest players on a server that 1,000 slow clients keep busy, each from a loopback address of its own and each
// sending a byte every 3 seconds, and opening again whenever the server has closed it. Then the server is asked to
// stop while they are all still there.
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
    auto slow = std::make_unique<support::SlowClients>(backEnd.port, slowCount);
    std::jthread dripping([&slow](std::stop_token stop) {
        for (Clock::time_point next = Clock::now() + dripEvery; !stop.stop_requested();) {
            std::this_thread::sleep_for(50ms);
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
    state.counters["slow_open"] = slow->OpenCount();
    state.counters["slow_reopened"] = slow->Reopened();

    const Clock::time_point asked = Clock::now();
    const int status = backEnd.server->Stop(SIGTERM);
    state.counters["stop_ms"] = Milliseconds(Clock::now() - asked);
    state.counters["exit_status"] = status;
}

BENCHMARK(SlowClientsBesideHonestOnes)->Iterations(requestCount)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine::online
