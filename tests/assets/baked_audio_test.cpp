#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <span>

#include "engine/core/json.hpp"
#include "engine/os/files.hpp"
#include "engine/os/platform.hpp"

namespace {

using engine::Platform;
using Samples = std::span<const float>;

constexpr std::size_t samplesPerSecond = 2 * 44100;

/// Interleaved stereo, decoded by a program that shares no code with the synthesiser. Empty for a broken file.
std::vector<float> Decode(const std::filesystem::path& file, const std::string& filters = "") {
    const std::string command = "sox '" + file.string() + "' -t f32 -c 2 -r 44100 - " + filters;
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::vector<float> samples;
    float block[4096];
    while (const std::size_t count = std::fread(block, sizeof(float), std::size(block), pipe.get())) {
        samples.insert(samples.end(), block, block + count);
    }
    return samples;
}

float Peak(Samples samples) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return std::max(-lowest, highest);
}

double Decibels(Samples samples) {
    double energy = 0.0;
    for (float sample : samples) energy += sample * sample;
    return 10.0 * std::log10(energy / static_cast<double>(samples.size()));
}

TEST(BakedAudio, EveryEffectIsAudibleAndNeitherClipsNorClicks) {
    const auto table = engine::Json::Parse(engine::Files::ReadAllText(Platform::AssetFolder() / "data/sounds.json"));
    std::set<std::string> sounds;
    for (const engine::Json& row : table.At("effects").AsArray()) {
        SCOPED_TRACE(row.Dump());
        sounds.insert(row.At("sound").AsString());
        const auto clip = Decode(Platform::AssetFolder() / "sounds" / (row.At("clip").AsString() + ".wav"));
        ASSERT_GT(clip.size(), samplesPerSecond / 25);

        EXPECT_GT(Decibels(clip) + 20.0 * std::log10(row.At("volume").AsNumber()), -42.0);
        EXPECT_LT(Peak(clip), 0.9f);
        EXPECT_LT(Peak(Samples(clip).first(4)), 0.005f);
        EXPECT_LT(Peak(Samples(clip).last(64)), 0.005f);
    }
    EXPECT_EQ(sounds.size(), 83u);
}

TEST(BakedAudio, PiecesAreLongEquallyLoudAndLeaveRoomForTheFight) {
    const std::filesystem::path folder = Platform::AssetFolder() / "music";
    EXPECT_TRUE(std::filesystem::exists(folder / "Kelvaro25.ogg"));

    std::vector<double> loudness;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        SCOPED_TRACE(file.path().string());
        const auto piece = Decode(file.path());
        ASSERT_GE(piece.size(), 90 * samplesPerSecond);

        EXPECT_LT(Peak(piece), 0.5f);
        EXPECT_LT(Peak(Samples(piece).last(samplesPerSecond / 10)), 0.005f);
        loudness.push_back(Decibels(Decode(file.path(), "highpass 60 treble 4 1500")));  // As the ear weighs it.
    }
    ASSERT_GE(loudness.size(), 4u);
    const auto [quietest, loudest] = std::ranges::minmax(loudness);
    EXPECT_GT(quietest, -24.0);
    EXPECT_LT(loudest - quietest, 1.0);
}

}  // namespace
