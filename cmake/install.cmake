# `cmake --install` gives a tree that runs from anywhere: the programs find their assets relative to themselves.

install(TARGETS valmora valmora-server DESTINATION bin)
install(DIRECTORY ${VALMORA_ASSET_DIR} DESTINATION share/games)
install(FILES assets/art/menu/app_icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME defend-valmora.svg)
install(FILES docs/credits.md docs/server.md DESTINATION share/doc/defend-valmora)

# The desktop entry names the program and the icon by their full paths, since the prefix's bin need not be on the
# PATH, nor its share among the folders that a desktop searches for icons. The prefix is the one given at install time.
set(VALMORA_DESKTOP_ENTRY ${CMAKE_CURRENT_SOURCE_DIR}/assets/desktop/defend-valmora.desktop)
set(install_entry [[
    file(READ "@VALMORA_DESKTOP_ENTRY@" entry)
    set(prefix "${CMAKE_INSTALL_PREFIX}")
    string(REPLACE "Exec=valmora" "Exec=\"${prefix}/bin/valmora\"" entry "${entry}")
    string(REPLACE "Icon=defend-valmora" "Icon=${prefix}/share/icons/hicolor/scalable/apps/defend-valmora.svg" entry
           "${entry}")
    set(target "$ENV{DESTDIR}${prefix}/share/applications/defend-valmora.desktop")
    message(STATUS "Installing: ${target}")
    file(WRITE "${target}" "${entry}")
]])
string(CONFIGURE "${install_entry}" install_entry @ONLY)
install(CODE "${install_entry}")
