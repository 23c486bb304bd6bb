/*
 * Gathers frame times and memory figures and writes a run's results as one line of JSON. Frame
 * times are counted in buckets that each reach 1% further than the last, so a long run needs no
 * list of its frames and a percentile is still close.
 */
#include "sim/report.hpp"

#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

#include "engine/core/format.hpp"
#include "engine/core/json.hpp"
#include "engine/core/maths.hpp"

namespace sim {
namespace {

using engine::Json;
using engine::RoundToDecimals;

constexpr double shortestMs = 0.001;
constexpr double bucketRatio = 1.01;

}  // namespace

// The logarithm gives the bucket: 16.7 ms is 16700 times the shortest, which falls in bucket 977.
// Times below the shortest are raised to it, as a negative logarithm could not become an index.
void FrameTimes::Add(double milliseconds) {
    const auto bucket =
        static_cast<std::size_t>(std::log(std::max(milliseconds / shortestMs, 1.0)) / std::log(bucketRatio));
    if (bucket >= buckets.size()) buckets.resize(bucket + 1);
    ++buckets[bucket];
    ++count;
    total += milliseconds;
    longest = std::max(longest, milliseconds);
}

// Counts frames off from the fastest bucket up. Of 200 frames, 99 percent asks for 198; if 197 lie
// in lower buckets, the next one that holds a frame answers.
double FrameTimes::Percentile(double percent) const {
    double wanted = static_cast<double>(count) * percent / 100.0;
    for (std::size_t bucket = 0; bucket < buckets.size(); ++bucket) {
        wanted -= static_cast<double>(buckets[bucket]);
        // Gives the bucket's upper edge, at most about 1% too high, and never more than the
        // longest frame. For bucket 977 the edge is about 16.84 ms.
        if (wanted <= 0.0)
            return std::min(shortestMs * std::pow(bucketRatio, static_cast<double>(bucket + 1)), longest);
    }
    return longest;
}

std::string Report::JsonLine() const {
    const Json::Members frames = {{"mean", RoundToDecimals(frameMs.Mean(), 3)},
                                  {"p99", RoundToDecimals(frameMs.Percentile(99.0), 3)},
                                  {"max", RoundToDecimals(frameMs.Max(), 3)}};
    Json::Array earnedTitles;
    for (const std::string& title : earned) earnedTitles.emplace_back(title);
    // The hash goes out as text of 16 hex digits, since many JSON readers keep numbers as doubles,
    // which cannot hold all 64 bits.
    Json::Members line = {
        {"outcome", outcome},
        {"wave", wave},
        {"level", level},
        {"kills", kills},
        {"bossLevel", bossLevel},
        {"endedIn", endedIn},
        {"gameSeconds", RoundToDecimals(gameSeconds, 1)},
        {"bossSeconds", RoundToDecimals(bossSeconds, 1)},
        {"endlessSeconds", RoundToDecimals(endlessSeconds, 1)},
        {"wallSeconds", RoundToDecimals(wallSeconds, 2)},
        {"errors", errors},
        {"stateHash", engine::Format("{:016x}", stateHash)},
        {"frameMs", frames},
        {"peakObjects", peakObjects},
        {"peakRssMb", RoundToDecimals(peakRssMb, 1)},
        {"drawCalls", drawCalls},
        {"earned", earnedTitles},
    };
    // The renderer and the samples are left out when empty, so a reader of the line must not count
    // on these keys.
    if (!renderer.empty()) line.emplace_back("renderer", renderer);
    if (!samples.empty()) {
        Json::Array memory;
        for (const Sample& sample : samples) {
            memory.push_back(Json::Members{{"seconds", RoundToDecimals(sample.seconds, 1)},
                                           {"rssMb", RoundToDecimals(sample.rssMb, 1)},
                                           {"objects", sample.objects}});
        }
        line.emplace_back("samples", std::move(memory));
    }
    return Json(line).Dump();
}

double PeakRssMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this peak in kilobytes, hence a single division.
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

double RssMb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    // The resident pages are the second number, so the first is read only to get past it. With
    // pages of 4096 bytes, 25600 of them make 100. If the file cannot be read, the result is 0.
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

}  // namespace sim
