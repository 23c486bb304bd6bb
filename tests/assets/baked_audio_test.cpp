/*
 * Checks the baked sounds and music by decoding the files and measuring them. The effect tests
 * walk the rows of the sound table, each of which names a sound, its clip and a volume, and add
 * the volume in decibels to the clip's own level, so they judge what is played and not the bare
 * file. One test looks at every clip alone, one compares warnings with frequent sounds, and one
 * compares sounds of a kind with each other. The last measures the pieces of music, first singly
 * and then against each other.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "engine/core/json.hpp"
#include "engine/os/files.hpp"
#include "engine/os/platform.hpp"
#include "meter/meter.hpp"

namespace {

using engine::Platform;
using Samples = std::span<const float>;

// Both channels count, as the samples are interleaved: 88200 for each second.
constexpr std::size_t samplesPerSecond = 2 * 44100;

/// Interleaved stereo, decoded by a program that shares no code with the synthesiser. Empty for a broken file.
using meter::Decode;

// The largest distance from zero on either side. The samples must not be empty.
float Peak(Samples samples) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return std::max(-lowest, highest);
}

// The mean square as decibels: a constant 1.0 gives 0 dB and a constant 0.1 gives -20 dB. Pure
// silence gives minus infinity, which fails any lower bound.
double Decibels(Samples samples) {
    double energy = 0.0;
    for (float sample : samples) energy += sample * sample;
    return 10.0 * std::log10(energy / static_cast<double>(samples.size()));
}

/// How loud a short sound strikes the ear: its loudest twentieth of a second.
double Loudest(Samples samples) {
    // The window is 4410 samples and moves by 882, a hundredth of a second. Both are even, so each
    // window starts on the same channel.
    constexpr std::size_t window = samplesPerSecond / 20, step = samplesPerSecond / 100;
    // A clip shorter than the window is measured whole, and the loop below does not run for it.
    double loudest = Decibels(samples.first(std::min(window, samples.size())));
    for (std::size_t start = step; start + window <= samples.size(); start += step) {
        loudest = std::max(loudest, Decibels(samples.subspan(start, window)));
    }
    return loudest;
}

engine::Json EffectTable() {
    return engine::Json::Parse(engine::Files::ReadAllText(Platform::AssetFolder() / "data/sounds.json"));
}

TEST(BakedAudio, EveryEffectIsAudibleAndNeitherClipsNorClicks) {
    const engine::Json table = EffectTable();
    std::set<std::string> sounds;
    std::map<std::string, std::string> soundOfClip;
    for (const engine::Json& row : table.At("effects").AsArray()) {
        SCOPED_TRACE(row.Dump());
        sounds.insert(row.At("sound").AsString());
        // `try_emplace` keeps the first sound seen for a clip and returns it. Rows that repeat the
        // same pair pass, and a second sound on that clip fails.
        EXPECT_EQ(soundOfClip.try_emplace(row.At("clip").AsString(), row.At("sound").AsString()).first->second,
                  row.At("sound").AsString())
            << "two sounds share a clip";
        const auto clip = Decode(Platform::AssetFolder() / "sounds" / (row.At("clip").AsString() + ".wav"));
        // More than 3528 samples, or 40 ms. It must be an assertion, since the cuts of 4 and 64
        // samples below need a clip at least that long.
        ASSERT_GT(clip.size(), samplesPerSecond / 25);

        // The volume is a factor on the amplitude: 0.5 lowers the level by about 6 dB, so a clip
        // at -30 dB is heard at -36 and passes.
        EXPECT_GT(Decibels(clip) + 20.0 * std::log10(row.At("volume").AsNumber()), -42.0);
        EXPECT_LT(Peak(clip), 0.9f);
        // A clip that starts or ends away from zero would jump there, which is heard as a click.
        // Four samples are two moments in stereo, and 64 are 32.
        EXPECT_LT(Peak(Samples(clip).first(4)), 0.005f);
        EXPECT_LT(Peak(Samples(clip).last(64)), 0.005f);
    }
    EXPECT_EQ(sounds.size(), 83u);
}

// A wound, the end of a wave and the start of one must be heard over whatever a crowded wave plays most.
TEST(BakedAudio, WarningsStandOutOverTheSoundsThatComeOften) {
    const std::set<std::string> warnings{"Heartbeat1", "ticking", "Gong"};
    const std::vector<std::string> frequent{
        "OnHit",          "Dash",       "FaustGottesOnHit",  "ScytheOnHit", "ShurikenOnRelease", "ShurikenOnHit",
        "SpearOnRelease", "SpearOnHit", "LaserschwertOnHit", "Rapier",      "Flamethrower",      "xpPickup",
        "Lifesteal",      "Spawn",      "EnemyRangeAttack",  "enemyDeath"};
    const engine::Json table = EffectTable();
    struct Level {
        std::string sound;
        double decibels;
    };
    // Each starts at the far end of the scale, so that the first level measured below 0 dB or
    // above -120 dB takes its place.
    Level quietestWarning{"", 0.0}, loudestFrequent{"", -120.0};
    for (const engine::Json& row : table.At("effects").AsArray()) {
        const std::string& sound = row.At("sound").AsString();
        // A prefix is enough here, so "OnHit" also covers numbered variants and "Flamethrower"
        // covers "FlamethrowerOnHit". Warnings must match in full.
        const bool often =
            std::ranges::any_of(frequent, [&](const std::string& family) { return sound.starts_with(family); });
        if (!often && !warnings.contains(sound)) continue;

        const auto clip = Decode(Platform::AssetFolder() / "sounds" / (row.At("clip").AsString() + ".wav"));
        const double played = Loudest(clip) + 20.0 * std::log10(row.At("volume").AsNumber());
        if (often && played > loudestFrequent.decibels) loudestFrequent = {sound, played};
        if (!often && played < quietestWarning.decibels) quietestWarning = {sound, played};
    }
    // The quietest warning has to beat the loudest frequent sound by more than 1 dB, which covers
    // every other pair too.
    EXPECT_GT(quietestWarning.decibels, loudestFrequent.decibels + 1.0)
        << quietestWarning.sound << " is drowned by " << loudestFrequent.sound;
}

// Cues that mark the same kind of moment are heard alike, each within 6 LU of its kind's median: loudness as
// BS.1770 weighs it, over the loudest 400 ms, at the row's volume.
TEST(BakedAudio, EachCueIsAboutAsLoudAsTheOthersOfItsKind) {
    struct Kind {
        std::string name;
        std::vector<std::string> families;  ///< A family is a name, or a name followed by a number.
    };
    const Kind kinds[] = {
        {"menu controls", {"OnHover", "OnClick", "OnCharacterSelection", "selectItem"}},
        {"item cards", {"itemT"}},
        {"enemies", {"Spawn", "EnemyRangeAttack", "enemyDeath"}},
        {"hits",
         {"OnHit", "FaustGottesOnHit", "ScytheOnHit", "ShurikenOnHit", "SpearOnHit", "LaserschwertOnHit", "Rapier",
          "FlamethrowerOnHit"}},
        {"throws and flames", {"ShurikenOnRelease", "SpearOnRelease", "Flamethrower"}},
        {"ultimates",
         {"FaustGottesUltimate", "ScytheUltimate", "ShurikenUltimate", "SpearUltimateOnRelease", "SpearUltimate"}},
        {"pick-ups", {"xpPickup"}},
        {"the hero's body", {"Heartbeat", "Dash"}},
        {"the countdown", {"ticking", "beepTimer"}},
        {"gifts", {"LevelUp", "Heal", "Lifesteal", "Altar", "CharacterSwitch"}},
    };
    // "Spawn" and "Spawn12" belong to "Spawn", but "SpearUltimateOnRelease" does not belong to
    // "SpearUltimate", which is why both are listed. Nothing after the name counts as a match, as
    // `all_of` holds for an empty text.
    const auto inFamily = [](const std::string& sound, const std::string& family) {
        return sound.starts_with(family) &&
               std::ranges::all_of(sound.substr(family.size()), [](char c) { return std::isdigit(c) != 0; });
    };
    const engine::Json table = EffectTable();
    for (const Kind& kind : kinds) {
        std::map<std::string, double> heard;
        for (const engine::Json& row : table.At("effects").AsArray()) {
            const std::string& sound = row.At("sound").AsString();
            if (std::ranges::none_of(kind.families, [&](const std::string& f) { return inFamily(sound, f); })) continue;
            const auto clip = Decode(Platform::AssetFolder() / "sounds" / (row.At("clip").AsString() + ".wav"));
            heard[sound] = meter::MaximumMomentaryLoudness(clip) + 20.0 * std::log10(row.At("volume").AsNumber());
        }
        // A sound alone would be its own median and pass whatever its level. This also catches a
        // family name that matches nothing, if it leaves the kind with fewer than two sounds.
        ASSERT_GE(heard.size(), 2u) << kind.name;
        std::vector<double> levels;
        for (const auto& [sound, level] : heard) levels.push_back(level);
        std::ranges::sort(levels);
        // An even count takes the mean of the middle two: -30, -28, -24 and -20 give -26, and all
        // four lie within 6 of it.
        const std::size_t middle = levels.size() / 2;
        const double median = levels.size() % 2 ? levels[middle] : (levels[middle - 1] + levels[middle]) / 2.0;
        for (const auto& [sound, level] : heard) {
            EXPECT_NEAR(level, median, 6.0) << sound << " among the " << kind.name;
        }
    }
}

TEST(BakedAudio, PiecesAreLongEquallyLoudCentredAndLeaveRoomForTheFight) {
    const std::filesystem::path folder = Platform::AssetFolder() / "music";
    EXPECT_TRUE(std::filesystem::exists(folder / "Kelvaro25.ogg"));

    std::vector<double> loudness;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        SCOPED_TRACE(file.path().string());
        const auto piece = Decode(file.path());
        // At least a minute and a half of stereo, which also stops on a broken file, as that
        // decodes to nothing.
        ASSERT_GE(piece.size(), 90 * samplesPerSecond);

        // Half of full scale leaves about 6 dB for the effects played over the music.
        EXPECT_LT(Peak(piece), 0.5f);
        // The last tenth of a second must have faded to almost nothing, so that the end is not cut
        // off audibly.
        EXPECT_LT(Peak(Samples(piece).last(samplesPerSecond / 10)), 0.005f);
        for (const double offset : meter::DcOffset(piece)) EXPECT_LT(std::abs(offset), 0.0002);
        EXPECT_LT(std::abs(meter::Balance(piece)), 0.1) << "LU more on the left";
        loudness.push_back(meter::IntegratedLoudness(piece));
    }
    // Also keeps `minmax` from being called on an empty list.
    ASSERT_GE(loudness.size(), 4u);
    const auto [quietest, loudest] = std::ranges::minmax(loudness);
    EXPECT_GT(quietest, -21.0);
    // Compares the extremes, so no two pieces differ by 1 LU or more: -18.2 and -17.5 pass with
    // 0.7 between them.
    EXPECT_LT(loudest - quietest, 1.0);
}

}  // namespace
