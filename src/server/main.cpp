/*
 * Runs the server: it parses the command line, opens the store on the database, and serves HTTP
 * over it until a stop signal is received.
 */
#include <cstdlib>
#include <iostream>

#include "engine/online/store.hpp"
#include "engine/os/stop_signals.hpp"
#include "server/http_server.hpp"
#include "server/options.hpp"

int main(int count, char** arguments) {
    try {
        // Parsed first, so a wrong command line ends the program before the database is opened.
        const auto options = server::Options::Parse({arguments + 1, arguments + count});
        const engine::StopSignals signals;
        engine::online::Store store(options.database);
        server::HttpServer http(store, options.host, options.port, {.connectionsPerAddress = options.perAddress},
                                [&store] { store.GiveUp(); });
        // The port is asked of the server, since option 0 lets it take any free one.
        std::cout << "Listening on " << options.host << ", port " << http.Port() << std::endl;
        http.ServeUntil([&] {
            // So that a file put in the place of the database soon has no journal of ours beside it.
            store.LookForMovedFile();
            return signals.Received();
        });
        return EXIT_SUCCESS;
    } catch (const std::invalid_argument& error) {
        // This handler must stand before the one for `std::exception`, its base class.
        std::cerr << error.what() << '\n' << server::usage << '\n';
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "valmora-server cannot run. " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
