/// Prints how loud each audio file is, where it sits between the loudspeakers and how far it strays from zero.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "meter.hpp"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs(
            "usage: valmora-meter FILE...\n"
            "  integrated loudness (LUFS), loudest 400 ms (LUFS), left less right (LU), DC offset left and right\n",
            stderr);
        return 2;
    }
    int status = 0;
    for (int i = 1; i < argc; ++i) {
        const std::vector<float> frames = meter::Decode(argv[i]);
        const std::string name = std::filesystem::path(argv[i]).filename().string();
        if (frames.empty()) {
            std::fprintf(stderr, "%s: does not decode\n", argv[i]);
            status = 1;
            continue;
        }
        const auto [left, right] = meter::DcOffset(frames);
        // Shorter than one gating block of 400 ms, a cue has no integrated loudness and no balance.
        const double integrated = meter::IntegratedLoudness(frames);
        char whole[16] = "   short    ", lean[16] = "       -";
        if (std::isfinite(integrated)) {
            std::snprintf(whole, sizeof whole, "%7.2f LUFS", integrated);
            std::snprintf(lean, sizeof lean, "%+6.2f LU", meter::Balance(frames));
        }
        std::printf("%-26s %s  %7.2f LUFS  %s  %+7.3f %%  %+7.3f %%\n", name.c_str(), whole,
                    meter::MaximumMomentaryLoudness(frames), lean, 100.0 * left, 100.0 * right);
    }
    return status;
}
