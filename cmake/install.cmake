# `cmake --install` gives a tree that runs from anywhere: the programs find their assets relative to themselves.

install(TARGETS valmora valmora-server DESTINATION bin)
install(DIRECTORY ${VALMORA_ASSET_DIR} DESTINATION share)
install(FILES assets/desktop/defend-valmora.desktop DESTINATION share/applications)
install(FILES assets/art/menu/app_icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME defend-valmora.svg)
install(FILES docs/credits.md docs/server.md DESTINATION share/doc/defend-valmora)
