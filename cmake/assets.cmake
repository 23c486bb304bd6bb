# Bakes assets/ into the folder where the programs look for it: ../share/games/defend-valmora, seen from bin/. The
# player's data folder is share/defend-valmora below the home's .local, so the two stay apart for any prefix.

set(VALMORA_ASSET_DIR ${PROJECT_BINARY_DIR}/share/games/defend-valmora)

file(GLOB_RECURSE plain_assets CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets assets/data/* assets/shaders/*)
foreach(asset IN LISTS plain_assets)
    add_custom_command(
        OUTPUT ${VALMORA_ASSET_DIR}/${asset}
        COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/assets/${asset} ${VALMORA_ASSET_DIR}/${asset}
        DEPENDS ${PROJECT_SOURCE_DIR}/assets/${asset}
        COMMENT "Copying ${asset}")
    list(APPEND copied_assets ${VALMORA_ASSET_DIR}/${asset})
endforeach()
add_custom_target(assets ALL DEPENDS ${copied_assets})

include(cmake/tool_stamp.cmake)
file(GLOB bakers CONFIGURE_DEPENDS cmake/bake_*.cmake)
foreach(baker IN LISTS bakers)
    include(${baker})
endforeach()
