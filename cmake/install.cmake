# `cmake --install` gives a tree that runs from anywhere: the programs find their assets relative to themselves.

install(TARGETS valmora valmora-server DESTINATION bin)
install(DIRECTORY ${VALMORA_ASSET_DIR} DESTINATION share/games)
install(FILES assets/art/menu/app_icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME defend-valmora.svg)
install(FILES docs/credits.md docs/server.md DESTINATION share/doc/defend-valmora)

# The desktop entry names the program and the icon by their full paths, since the prefix's bin need not be on the
# PATH, nor its share among the folders that a desktop searches for icons. It is configured for the build's prefix
# here, and again for another one given at install time, in the build tree; installing it as a file puts it into
# install_manifest.txt with the rest, so that removing what the manifest names removes it too.
set(VALMORA_DESKTOP_ENTRY ${PROJECT_SOURCE_DIR}/assets/desktop/defend-valmora.desktop)
set(VALMORA_CONFIGURED_ENTRY ${PROJECT_BINARY_DIR}/desktop/defend-valmora.desktop)
set(configure_entry [[
    file(READ "@VALMORA_DESKTOP_ENTRY@" entry)
    string(REPLACE "Exec=valmora" "Exec=\"${CMAKE_INSTALL_PREFIX}/bin/valmora\"" entry "${entry}")
    string(REPLACE "Icon=defend-valmora"
                   "Icon=${CMAKE_INSTALL_PREFIX}/share/icons/hicolor/scalable/apps/defend-valmora.svg" entry "${entry}")
    file(CONFIGURE OUTPUT "@VALMORA_CONFIGURED_ENTRY@" CONTENT "${entry}" @ONLY)
]])
string(CONFIGURE "${configure_entry}" configure_entry @ONLY)
cmake_language(EVAL CODE "${configure_entry}")
install(CODE "${configure_entry}")
install(FILES ${VALMORA_CONFIGURED_ENTRY} DESTINATION share/applications)
