#include <benchmark/benchmark.h>

#include "engine/ui/canvas.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "support/engine_fixture.hpp"

namespace engine {
namespace {

/// About twice the largest screen of the game: a hundred rows, each a button with three fitted texts.
Canvas& BuildTable() {
    Canvas& canvas = Object::Create("Canvas").Add<Canvas>();
    canvas.layout = Layout::Grid({400.f, 40.f}, 2.f);
    for (int i = 0; i < 100; ++i) {
        UiRect& row = AddRect(canvas.Host(), "Row");
        row.layout = Layout::Row(8.f);
        row.Host().Add<Button>();
        for (const char* words : {"Movement speed", "-", "115%"}) {
            UiRect& cell = AddRect(row.Host(), "Cell", Placement::Sized({}));
            cell.fitWidth = cell.fitHeight = true;
            cell.Host().Add<Text>(words);
        }
    }
    return canvas;
}

/// What drawing a frame, or a move of the pointer, pays for places.
void UiLayout(benchmark::State& state) {
    support::EngineFixture fixture;
    Canvas& canvas = BuildTable();
    for (auto _ : state) benchmark::DoNotOptimize(&canvas.LayOut());
}
BENCHMARK(UiLayout)->Unit(benchmark::kMicrosecond);

/// A whole frame in which nothing is drawn and nobody points.
void UiIdleFrame(benchmark::State& state) {
    support::EngineFixture fixture;
    BuildTable();
    for (auto _ : state) fixture.StepFrames();
}
BENCHMARK(UiIdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
