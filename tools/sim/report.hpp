/// What a run came to, and what it cost.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sim {

/// Frame times in a histogram, so that measuring a long run takes no more memory than a short one.
class FrameTimes {
public:
    void Add(double milliseconds);

    double Mean() const { return count ? total / static_cast<double>(count) : 0.0; }
    /// At most 1 % too high.
    double Percentile(double percent) const;
    double Max() const { return longest; }

private:
    std::vector<std::uint64_t> buckets;
    std::uint64_t count = 0;
    double total = 0.0;
    double longest = 0.0;
};

/// Memory and objects at one moment of a run.
struct Sample {
    double seconds = 0.0;
    double rssMb = 0.0;
    int objects = 0;
};

struct Report {
    /// "won" once the boss fell, else "lost" or "timeout".
    std::string outcome = "timeout";
    int wave = 0;
    int level = 0;
    int kills = 0;
    /// The level at which the hero met the boss; 0 when they never did.
    int bossLevel = 0;
    double gameSeconds = 0.0;
    double bossSeconds = 0.0;
    double endlessSeconds = 0.0;
    /// The scene of the end panel at which the run stopped, or empty.
    std::string endedIn;
    double wallSeconds = 0.0;
    /// Logged errors, broken invariants and dead ends.
    int errors = 0;
    std::uint64_t stateHash = 0;
    FrameTimes frameMs;
    int peakObjects = 0;
    double peakRssMb = 0.0;
    /// The most in one frame.
    int drawCalls = 0;
    /// The graphics driver, when the run was drawn.
    std::string renderer;
    /// Only when asked for; to tell a leak from a peak.
    std::vector<Sample> samples;
    /// The titles of the achievements whose conditions held at a wave's end or at the run's end.
    std::vector<std::string> earned;

    std::string JsonLine() const;
};

/// The most memory this process has held so far.
double PeakRssMb();
/// The memory this process holds now.
double RssMb();

}  // namespace sim
