#include "engine/audio/audio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/audio/audio_source.hpp"
#include "engine/audio/limiter.hpp"
#include "engine/os/files.hpp"
#include "engine/scene/object.hpp"
#include "support/engine_fixture.hpp"

namespace engine {
namespace {

const AudioClip& First(std::string_view folder) { return *Resources::LoadAll<AudioClip>(folder).at(0); }

TEST(Audio, LengthsReadFromHeadersAgreeWithTheDecoder) {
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
        for (std::size_t size : {std::size_t{0}, std::size_t{20}, whole.size() / 2}) {
            Files::WriteAllText(Platform::DataFolder() / "cut", whole.substr(0, size));
            EXPECT_THROW(AudioClip(Platform::DataFolder() / "cut"), FileError) << clip->name << " at " << size;
        }
    }
}

TEST(Audio, MusicPausesSeeksAndEndsWithOrWithoutADevice) {
    for (const char* driver : {"dummy", "no such driver"}) {
        SCOPED_TRACE(driver);
        setenv("SDL_AUDIODRIVER", driver, 1);
        support::EngineFixture engine({.audio = true});
        AudioSource& source = Object::Create("Music").Add<AudioSource>();
        source.SetVolume(0.5f);
        source.PlayOneShot(First(Audio::effectFolder), 0.5f);
        EXPECT_EQ(engine.played.at(0).volume, 0.25f);

        source.SetClip(&First(Audio::musicFolder));
        source.Play();
        engine.Step(1.f);
        source.Pause();
        engine.Step(500.f);
        EXPECT_TRUE(source.IsPaused());
        EXPECT_NEAR(source.Position(), 1.f, 0.001f);

        source.Seek(source.Clip()->Length() - 0.5f);
        source.Resume();
        engine.StepFrames();
        EXPECT_TRUE(source.IsPlaying());
        EXPECT_TRUE(engine.StepUntil([&] { return SDL_Delay(20), !source.IsPlaying(); }));
        EXPECT_EQ(engine.warnings.size(), driver == std::string("dummy") ? 0u : 1u);
    }
}

TEST(Audio, APileUpReachesTheLoudspeakersLoudButNotClipped) {
    const TemporaryFolder folder;
    const std::filesystem::path recording = folder.Path() / "recording";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    {
        support::EngineFixture engine({.audio = true});
        AudioSource& source = Object::Create("Effects").Add<AudioSource>();
        for (int copy = 0; copy < 40; ++copy) source.PlayOneShot(First(Audio::effectFolder));
        while (Mix_Playing(-1) > 0) SDL_Delay(10);
    }
    const std::string bytes = Files::ReadAllText(recording);
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    EXPECT_NEAR(std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); })),
                Limiter::ceiling, 0.001f);
}

TEST(Limiter, DucksBothChannelsAlikeAndThenLeavesQuietSoundAlone) {
    std::vector<float> samples(2 * 1000, 0.5f);
    samples[2] = -4.f;
    Limiter(1000, 2).Process(samples);

    EXPECT_EQ(samples[0], 0.5f);
    EXPECT_FLOAT_EQ(samples[2], -Limiter::ceiling);
    EXPECT_FLOAT_EQ(samples[3], Limiter::ceiling / 8.f);
    EXPECT_LT(samples[40], 0.15f) << "the volume comes back slowly";
    EXPECT_EQ(samples.back(), 0.5f);
}

}  // namespace
}  // namespace engine
