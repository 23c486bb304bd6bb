#include "sim/photographer.hpp"

#include "engine/core/format.hpp"
#include "engine/render/screenshot.hpp"
#include "engine/scene/time.hpp"
#include "sim/screens.hpp"

namespace sim {

using namespace engine;

namespace {

constexpr double menuSettlingTime = 0.85;
/// Until the arena has filled.
constexpr double fightSettlingTime = 14.0;

}  // namespace

Photographer::Photographer(std::filesystem::path where) : folder(std::move(where)) {
    std::filesystem::create_directories(folder);
}

void Photographer::Look() {
    const std::string now = ScreenName();
    // A menu slides in anew each time, while a fight goes on where a card or a pause stopped it.
    if (std::exchange(screen, now) != now && IsInMenu()) secondsShown[screen] = 0.0;
    secondsShown[screen] += Time::RealDelta();
    if (secondsShown[screen] < (IsInMenu() ? menuSettlingTime : fightSettlingTime)) return;
    if (taken.insert(screen).second) Screenshot::Take().SavePng(folder / Format("{:02}-{}.png", taken.size(), screen));
}

}  // namespace sim
