// The server under the loads that a busy proxy or an unfriendly client brings, each from 127.0.0.1 alone, as behind a
// proxy, and again from many addresses (127.0.0.2 and up). Every loop is bounded in count and in time, and only
// loopback is a target. Where an honest player is named, one player on 127.0.0.1 asks for a score or the top ten by
// turns, 10 ms apart, with the game's patience, while the load lasts.
#include <benchmark/benchmark.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "engine/online/remote_service.hpp"
#include "support/back_end.hpp"
#include "support/crowd.hpp"
#include "support/slow_clients.hpp"

namespace engine::online {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using support::CrowdOptions;
using support::CrowdOutcome;

class HonestPlayer {
public:
    explicit HonestPlayer(const std::string& address)
        : service(address, 8s), token(service.CreatePlayer().token), playing([this](std::stop_token stop) {
              for (int request = 0; !stop.stop_requested() && request < 100'000; ++request) {
                  const Clock::time_point start = Clock::now();
                  try {
                      if (request % 2 == 0) {
                          service.AddScore(token, "Highscore", request, {});
                      } else {
                          benchmark::DoNotOptimize(service.TopScores("Highscore", {}));
                      }
                  } catch (const OnlineError&) {
                      ++failed;
                  }
                  latencies.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
                  std::this_thread::sleep_for(10ms);
              }
          }) {}

    void Report(benchmark::State& state) {
        playing = {};
        std::ranges::sort(latencies);
        state.counters["honest_requests"] = static_cast<double>(latencies.size());
        state.counters["honest_failed"] = failed;
        state.counters["honest_p50_ms"] = support::Quantile(latencies, 0.5);
        state.counters["honest_p99_ms"] = support::Quantile(latencies, 0.99);
        state.counters["honest_max_ms"] = latencies.empty() ? 0 : latencies.back();
    }

private:
    RemoteService service;
    const std::string token;
    std::vector<double> latencies;
    int failed = 0;
    std::jthread playing;
};

/// The most memory that the server has held so far, in MB.
double PeakMegabytes(pid_t server) {
    std::ifstream status("/proc/" + std::to_string(server) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

void Report(benchmark::State& state, const CrowdOutcome& outcome) {
    state.counters["ok"] = outcome.ok;
    state.counters["busy_503"] = outcome.busy;
    state.counters["busy_without_retry_after"] = outcome.busy - outcome.busyWithRetryAfter;
    state.counters["refused_other"] = outcome.refused;
    state.counters["of_them_408"] = outcome.tooSlow;
    state.counters["broken"] = outcome.broken;
    state.counters["unanswered"] = outcome.unanswered;
    state.counters["answered_per_s"] = outcome.Answered() / std::max(outcome.seconds, 1e-9);
    state.counters["p99_ms"] = support::Quantile(outcome.milliseconds, 0.99);
}

/// The argument is the number of addresses: 1 for 127.0.0.1 alone.
int Addresses(const benchmark::State& state) { return static_cast<int>(state.range(0)); }

void ClientsThatSendOneAfterAnother(benchmark::State& state) {
    support::RaiseOpenFileLimit();
    support::BackEnd backEnd(support::BackEndKind::Server);
    for (auto _ : state) {
        Report(state,
               support::RunCrowd(backEnd.port, {.clients = 200,
                                                .requestsEach = 100,
                                                .addresses = Addresses(state),
                                                .limit = 240s,
                                                .request = [](int, int) { return support::TopScoresRequest(); }}));
    }
}

void NewPlayers(benchmark::State& state) {
    support::RaiseOpenFileLimit();
    support::BackEnd backEnd(support::BackEndKind::Server);
    const auto spread = std::chrono::milliseconds(state.range(1));
    for (auto _ : state) {
        Report(state,
               support::RunCrowd(backEnd.port, {.clients = 10'000,
                                                .addresses = Addresses(state),
                                                .spread = spread,
                                                .limit = spread + 120s,
                                                .request = [](int, int) { return support::NewPlayerRequest(); }}));
    }
}

void LargeBodiesBesideAnHonestPlayer(benchmark::State& state) {
    support::RaiseOpenFileLimit();
    support::BackEnd backEnd(support::BackEndKind::Server);
    const std::string token = backEnd.Connect()->CreatePlayer().token;
    for (auto _ : state) {
        HonestPlayer honest(backEnd.Address());
        const CrowdOutcome outcome = support::RunCrowd(
            backEnd.port,
            {.clients = 4096, .addresses = Addresses(state), .limit = 120s, .request = [&](int client, int) {
                 return support::ScoreRequest(token, client, 256 * 1024);
             }});
        honest.Report(state);
        Report(state, outcome);
        state.counters["server_peak_MB"] = PeakMegabytes(backEnd.server->Id());
    }
}

/// Connections that each send a tiny header every 10 ms, so that their heads are never whole within their time, and
/// connect again whenever the server has answered or closed them.
void DrippingHeadsBesideAnHonestPlayer(benchmark::State& state) {
    support::RaiseOpenFileLimit();
    support::BackEnd backEnd(support::BackEndKind::Server);
    const int addresses = Addresses(state);
    for (auto _ : state) {
        support::SlowClients dripping(backEnd.port, 1024, addresses, addresses == 1);
        std::jthread drip([&](std::stop_token stop) {
            for (int round = 0; !stop.stop_requested() && round < 10'000; ++round) {
                dripping.DripHeader();
                if (round % 5 == 0) dripping.Replace();
                std::this_thread::sleep_for(10ms);
            }
        });
        HonestPlayer honest(backEnd.Address());
        std::this_thread::sleep_for(15s);
        honest.Report(state);
        drip = {};
        state.counters["dripping_reopened"] = dripping.Reopened();
    }
}

BENCHMARK(ClientsThatSendOneAfterAnother)->Arg(1)->Arg(200)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(NewPlayers)
    ->Args({1, 0})
    ->Args({10'000, 0})
    ->Args({1, 60'000})
    ->Args({10'000, 60'000})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(DrippingHeadsBesideAnHonestPlayer)->Arg(1)->Arg(1024)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(LargeBodiesBesideAnHonestPlayer)->Arg(1)->Arg(4096)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine::online
