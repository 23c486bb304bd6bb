/*
 * Exercises playback through real SDL audio drivers chosen by environment variables. The dummy
 * driver serves timing, an unknown one stands for a missing device, and the disk driver records
 * the mixed output, which is then examined sample by sample. Real delays matter in the playback
 * tests, since SDL mixes on its own clock. The limiter is also tested directly on a small buffer.
 */
#include "engine/audio/audio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/audio/limiter.hpp"
#include "engine/os/files.hpp"
#include "engine/scene/object.hpp"
#include "support/engine_fixture.hpp"

namespace engine {
namespace {

const AudioClip& First(std::string_view folder) { return *Resources::LoadAll<AudioClip>(folder).at(0); }

/// What the loudspeakers were sent, as interleaved floats.
std::vector<float> ReadRecording(const std::filesystem::path& recording) {
    const std::string bytes = Files::ReadAllText(recording);
    // Whole floats only: a few stray bytes at the end are dropped by the division.
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

/// The largest jump from one sample of a channel to the next.
float LargestStep(std::span<const float> samples) {
    float largest = 0.f;
    // Assumes two interleaved channels, so index 2 is compared with index 0 and index 3 with index
    // 1. Comparing direct neighbours would measure left against right.
    for (std::size_t i = 2; i < samples.size(); ++i) largest = std::max(largest, std::abs(samples[i] - samples[i - 2]));
    return largest;
}

TEST(Audio, LengthsReadFromHeadersAgreeWithTheDecoder) {
    // The driver must be chosen before the engine opens the audio device.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    support::EngineFixture engine({.audio = true});
    for (const AudioClip* clip : {&First(Audio::effectFolder), &First(Audio::musicFolder)}) {
        Mix_Music* decoded = Mix_LoadMUS(clip->File().c_str());
        EXPECT_NEAR(clip->Length(), Mix_MusicDuration(decoded), 0.001) << clip->name;
        Mix_FreeMusic(decoded);
    }
}

TEST(Audio, ACutOffClipIsRefused) {
    support::EngineFixture engine;
    for (const AudioClip* clip : {&First(Audio::effectFolder), &First(Audio::musicFolder)}) {
        const std::string whole = Files::ReadAllText(clip->File());
        // Covers an empty file, one that ends after 20 bytes and one that has lost its second
        // half, so a readable beginning alone must not be accepted.
        for (std::size_t size : {std::size_t{0}, std::size_t{20}, whole.size() / 2}) {
            Files::WriteAllText(Platform::DataFolder() / "cut", whole.substr(0, size));
            EXPECT_THROW(AudioClip(Platform::DataFolder() / "cut"), FileError) << clip->name << " at " << size;
        }
    }
}

TEST(Audio, MusicPausesSeeksAndEndsWithOrWithoutADevice) {
    // The second name matches no driver, so the device cannot open, yet the source must still keep
    // time and come to its end.
    for (const char* driver : {"dummy", "no such driver"}) {
        SCOPED_TRACE(driver);
        setenv("SDL_AUDIODRIVER", driver, 1);
        support::EngineFixture engine({.audio = true});
        AudioSource& source = Object::Create("Music").Add<AudioSource>();
        source.SetVolume(0.5f);
        source.PlayOneShot(First(Audio::effectFolder), 0.5f);
        // The volumes of the source and of the single shot multiply: 0.5 × 0.5 = 0.25.
        EXPECT_EQ(engine.played.at(0).volume, 0.25f);

        source.SetClip(&First(Audio::musicFolder));
        source.Play();
        engine.Step(1.f);
        source.Pause();
        // A long stretch passes while paused; the position must stay at the 1 second played before
        // it.
        engine.Step(500.f);
        EXPECT_TRUE(source.IsPaused());
        EXPECT_NEAR(source.Position(), 1.f, 0.001f);

        // Half a second before the end, so the piece finishes soon after it is resumed.
        source.Seek(source.Clip()->Length() - 0.5f);
        source.Resume();
        engine.StepFrames();
        EXPECT_TRUE(source.IsPlaying());
        // The comma operator sleeps for 20 ms and then yields the condition, giving a real device
        // time to play between frames.
        EXPECT_TRUE(engine.StepUntil([&] { return SDL_Delay(20), !source.IsPlaying(); }));
        // A missing device is reported exactly once, and a working one not at all.
        EXPECT_EQ(engine.warnings.size(), driver == std::string("dummy") ? 0u : 1u);
    }
}

TEST(Audio, APileUpReachesTheLoudspeakersLoudButNotClipped) {
    const TemporaryFolder folder;
    const std::filesystem::path recording = folder.Path() / "recording";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    {
        // The inner scope destroys the engine before the file is read, so the recording is
        // complete by then.
        support::EngineFixture engine({.audio = true});
        AudioSource& source = Object::Create("Effects").Add<AudioSource>();
        for (int copy = 0; copy < 40; ++copy) source.PlayOneShot(First(Audio::effectFolder));
        while (Mix_Playing(-1) > 0) SDL_Delay(10);
    }
    const std::vector<float> samples = ReadRecording(recording);
    // The maximum is chosen by magnitude but returned with its sign, hence the outer abs. A peak
    // well below the ceiling fails as well, so the limiter may not simply turn everything down.
    EXPECT_NEAR(std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); })),
                Limiter::ceiling, 0.001f);
}

// F5 seeks the piece back to its start, F7 pauses and resumes it and F6 plays another, each in the middle of a note. A
// low tone at half of full scale steps by less than 0.01 from one sample to the next, so a cut shows as a far larger
// step.
TEST(Audio, MusicFadesOutBeforeASeekAPauseOrTheNextPieceInsteadOfClicking) {
    const TemporaryFolder folder;
    const std::filesystem::path recording = folder.Path() / "recording";
    std::vector<std::unique_ptr<AudioClip>> tones;
    for (const char* pitch : {"110", "147"}) {
        const std::filesystem::path tone = folder.Path() / (std::string(pitch) + ".ogg");
        const std::string make = "sox -n -r 44100 -c 2 '" + tone.string() + "' synth 3 sine " + pitch + " vol 0.5";
        // Needs sox on the machine; the test stops here if a tone cannot be made.
        ASSERT_EQ(std::system(make.c_str()), 0);
        tones.push_back(std::make_unique<AudioClip>(tone));
    }
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    {
        support::EngineFixture engine({.audio = true});
        AudioSource& source = Object::Create("Music").Add<AudioSource>();
        source.SetClip(tones[0].get());
        source.Play();
        for (const float second : {0.f, 1.3f, 0.7f}) {
            // Lets the tone sound in real time, so that each seek interrupts it in mid-note.
            SDL_Delay(150);
            source.Seek(second);
            source.Play();
        }
        SDL_Delay(150);
        source.Pause();  // F7, twice
        SDL_Delay(100);
        source.Resume();
        SDL_Delay(150);
        source.SetClip(tones[1].get());
        source.Play();
        SDL_Delay(150);
    }
    const std::vector<float> heard = ReadRecording(recording);
    // Asks for 44100 floats, half a second of stereo at 44100 Hz. An empty recording would have no
    // maximum, and its largest step would be 0.
    ASSERT_GT(heard.size(), 2u * 44100 / 2);
    // The peak must come near the tone's 0.5, which rules out passing the step check by playing
    // too quietly.
    EXPECT_GT(std::ranges::max(heard), 0.45f);
    EXPECT_LT(LargestStep(heard), 0.02f);
}

TEST(Limiter, DucksBothChannelsAlikeAndThenLeavesQuietSoundAlone) {
    std::vector<float> samples(2 * 1000, 0.5f);
    // Indices 2 and 3 are the left and right samples of the second frame, so only the left one is
    // too loud.
    samples[2] = -4.f;
    Limiter(1000, 2).Process(samples);

    EXPECT_EQ(samples[0], 0.5f);
    EXPECT_FLOAT_EQ(samples[2], -Limiter::ceiling);
    // Bringing 4 down to the ceiling takes a gain of ceiling / 4. The right sample gets the same
    // gain: 0.5 × ceiling / 4 = ceiling / 8.
    EXPECT_FLOAT_EQ(samples[3], Limiter::ceiling / 8.f);
    EXPECT_LT(samples[40], 0.15f) << "the volume comes back slowly";
    // By the last frame the gain must be back at exactly 1, not merely close to it.
    EXPECT_EQ(samples.back(), 0.5f);
}

}  // namespace
}  // namespace engine
