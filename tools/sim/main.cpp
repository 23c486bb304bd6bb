#include <cstdlib>
#include <iostream>
#include <vector>

#include "sim/flight.hpp"

int main(int count, char** arguments) {
    const std::vector<std::string_view> words(arguments + 1, arguments + count);
    if (words.size() == 1 && words.front() == "--help") {
        std::cout << sim::Options::Usage();
        return EXIT_SUCCESS;
    }

    try {
        const sim::Report report = sim::Fly(sim::Options::Parse(words));
        std::cout << report.JsonLine() << '\n';
        return report.errors == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << "valmora-sim: " << error.what() << " (see --help)\n";
        return EXIT_FAILURE;
    }
}
