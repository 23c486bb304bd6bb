# The system's libraries. Only the engine and the tools link `third_party`.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(box2d REQUIRED)
pkg_check_modules(PLATFORM REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer epoxy freetype2 stb)
pkg_check_modules(ONLINE REQUIRED sqlite3 openssl)
# The server's HTTP, on Boost.Asio; header-only.
find_package(Boost 1.74 REQUIRED CONFIG)

add_library(third_party INTERFACE)
target_link_libraries(third_party INTERFACE
    PkgConfig::PLATFORM box2d::box2d nlohmann_json::nlohmann_json Threads::Threads ${ONLINE_LINK_LIBRARIES})

# The game's HTTP client.
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
target_link_libraries(third_party INTERFACE PkgConfig::CURL)
