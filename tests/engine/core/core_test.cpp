/*
 * Checks the engine's core helpers on their own: event dispatch, number conversion and formatting,
 * random draws, noise, colour conversion and strict JSON reading. Results are compared exactly
 * where they must be the same everywhere, and within a tolerance where floats may round. The
 * random generator is shared static state, so its test seeds it before each run of draws.
 */
#include <gmock/gmock.h>

#include "engine/core/event.hpp"
#include "engine/core/format.hpp"
#include "engine/core/json_reader.hpp"
#include "engine/core/noise.hpp"
#include "engine/core/random.hpp"

namespace engine {
namespace {

TEST(Events, CallASnapshotInOrderAndSkipOwnersThatAreGone) {
    Event<> event;
    std::string calls;
    Tracked owner;
    auto leaver = std::make_unique<Tracked>();
    // The first Raise goes by the subscribers present when it began: b is skipped because its
    // owner dies before its turn, c still runs although Clear has dropped it, and d has to wait.
    // The second Raise finds only d, which makes "acd".
    event.Subscribe(owner, [&] {
        calls += 'a';
        leaver.reset();
        event.Clear();
        event.Subscribe(owner, [&] { calls += 'd'; });
    });
    event.Subscribe(*leaver, [&] { calls += 'b'; });
    event.Subscribe(owner, [&] { calls += 'c'; });

    event.Raise();
    EXPECT_EQ(calls, "ac");
    event.Raise();
    EXPECT_EQ(calls, "acd");
}

TEST(Numbers, ConversionsSaturate) {
    EXPECT_EQ(CeilToInt(infinity), std::numeric_limits<int>::max());
    EXPECT_EQ(FloorToInt(-1e20f), std::numeric_limits<int>::min());
    // Casting NaN or an out-of-range float to int is undefined in C++, so the helper has to settle
    // on 0 itself.
    EXPECT_EQ(ToInt(std::nanf("")), 0);
    EXPECT_EQ(ToInt(-1.5f), -1);
}

TEST(Numbers, ReadTheSameEverywhere) {
    EXPECT_EQ(NumberText(0.8f + 2.f), "2.8");
    EXPECT_EQ(NumberText(-0.f), "0");
    EXPECT_EQ(NumberText(1.f / 3.f), "0.3333333");
    EXPECT_EQ(NumberText(infinity), "Infinity");
    EXPECT_EQ(ShortNumberText(7.504f), "7.5");
    EXPECT_EQ(GroupedNumberText(-1234567.f), "-1,234,567");
    EXPECT_EQ(GroupedNumberText(999.f), "999");
}

TEST(Randomness, IntegersExcludeTheUpperEndAndLooksDoNotDisturbTheRules) {
    const auto draw = [](bool withLooks) {
        Random::Seed(5);
        std::vector<int> draws;
        for (int i = 0; i < 100; ++i) {
            // This extra draw must not advance the sequence behind Range, or the two lists below
            // would differ.
            if (withLooks) Random::Looks().Value();
            draws.push_back(Random::Range(-1, 2));
        }
        return draws;
    };
    EXPECT_EQ(draw(false), draw(true));
    EXPECT_EQ(std::ranges::min(draw(false)), -1);
    EXPECT_EQ(std::ranges::max(draw(false)), 1);
}

TEST(Noise, IsSmoothAndUsesItsRange) {
    std::vector<float> values;
    for (float x = -50.f; x < 50.f; x += 0.01f) {
        values.push_back(Perlin(x, x * 0.37f));
        ASSERT_NEAR(Perlin(x + 0.01f, x * 0.37f), values.back(), 0.02f);
    }
    // The lowest value may lie between 0 and 0.25, and the highest between 0.75 and 1.
    EXPECT_NEAR(std::ranges::min(values), 0.125f, 0.125f);
    EXPECT_NEAR(std::ranges::max(values), 0.875f, 0.125f);
}

TEST(Colors, SurviveTheTripThroughHsv) {
    EXPECT_EQ(FromHsv({0.5f, 1.f, 1.f}), (Color{0.f, 1.f, 1.f}));
    for (const std::uint32_t rgb : {0xdb7f42u, 0x5f9486u, 0x3a2d5cu, 0xff4057u, 0x808080u}) {
        const Color error = FromHsv(ToHsv(Color::Hex(rgb))) - Color::Hex(rgb);
        EXPECT_LT(std::abs(error.r) + std::abs(error.g) + std::abs(error.b), 1e-5f) << rgb;
    }
}

TEST(StrictJson, NamesTheFileAndTheKey) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"foes": [{"speed": 1}, {"speed": 1, "sped": 2}]})", "a.json: foes[1].sped: unknown key"},
        {R"({"foes": [{"speed": "fast"}]})", "a.json: foes[0].speed: expected a whole number"},
        {R"({"foes": [{"speed": 11}]})", "a.json: foes[0].speed: 11 is not between 0 and 10"},
        {R"({"foes": [{}]})", "a.json: foes[0].speed: missing"},
        {"[]", "a.json: expected an object"},
    };
    const auto readFoes = [](JsonReader& file) { file.Each("foes", [](JsonReader& foe) { foe.Int("speed", 0, 10); }); };
    for (const auto& each : cases) {
        EXPECT_THAT([&] { JsonReader::Read("a.json", each.first, readFoes); },
                    testing::ThrowsMessage<JsonError>(testing::StrEq(each.second)));
    }
    // The brackets are balanced, so only the depth of 5000 can be what the parser refuses.
    EXPECT_THROW(Json::Parse(std::string(5000, '[') + std::string(5000, ']')), JsonError);
}

}  // namespace
}  // namespace engine
