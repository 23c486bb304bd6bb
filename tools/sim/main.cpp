/*
 * Turns the command line into options, flies one run and prints its report as a line of JSON on
 * standard output. Complaints go to standard error, so the output stays readable by a program.
 */
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <vector>

#include "engine/os/platform.hpp"
#include "sim/flight.hpp"

namespace {

namespace fs = std::filesystem;

/// A build of the game alone copies the data without linking this program again, and an older program may refuse
/// what the newer data holds.
std::string StaleProgramNote() {
    std::error_code error;
    // The link in /proc leads to the running executable, and its time is compared with that of
    // each data file. One newer file is enough.
    const fs::file_time_type built = fs::last_write_time("/proc/self/exe", error);
    if (error) return "";
    // With an error code, a folder that cannot be opened yields an empty loop instead of an
    // exception.
    for (const fs::directory_entry& file : fs::directory_iterator(engine::Platform::AssetFolder() / "data", error)) {
        if (file.last_write_time(error) > built) {
            return ". This valmora-sim is older than the game's data: build it again with scripts/build release "
                   "valmora-sim";
        }
    }
    return "";
}

}  // namespace

int main(int count, char** arguments) {
    const std::vector<std::string_view> words(arguments + 1, arguments + count);
    // Only when it stands alone. Beside other words it goes to Options::Parse, which knows no such
    // option.
    if (words.size() == 1 && words.front() == "--help") {
        std::cout << sim::Options::Usage();
        return EXIT_SUCCESS;
    }

    sim::Options options;
    try {
        options = sim::Options::Parse(words);
    } catch (const std::invalid_argument& error) {
        std::cerr << "valmora-sim: " << error.what() << " (see --help)\n";
        return EXIT_FAILURE;
    }
    try {
        const sim::Report report = sim::Fly(options);
        std::cout << report.JsonLine() << '\n';
        // A run that logged errors still prints its line, but fails by its exit status.
        return report.errors == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << "valmora-sim: " << error.what() << StaleProgramNote() << '\n';
        return EXIT_FAILURE;
    }
}
