include(GNUInstallDirs)

# The programs look for their content in ../share/games/pimbo-dolls, a folder of its own: the players' homes are
# $XDG_DATA_HOME/pimbo-dolls, which for a prefix of ~/.local would otherwise be the same folder.
install(TARGETS pimbo-dolls pimbo-server RUNTIME DESTINATION bin)
# The loose pictures of the item bundles are served packed.
install(DIRECTORY ${CONTENT_FOLDER}/ DESTINATION share/games/pimbo-dolls REGEX "/bundles/items$" EXCLUDE)
install(FILES content/art/ui/appIcon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
    RENAME pimbo-dolls.svg)

# The desktop entry names the installed game by its whole path, since the prefix's bin is often not on the PATH of a
# desktop session. The prefix is known only when installing.
install(CODE "set(PIMBO_ENTRY_SOURCE \"${PROJECT_SOURCE_DIR}/cmake/pimbo-dolls.desktop\")
    set(PIMBO_ENTRY_MADE \"${PROJECT_BINARY_DIR}/pimbo-dolls.desktop\")
    set(PIMBO_ENTRY_FOLDER \"${CMAKE_INSTALL_DATADIR}/applications\")")
install(CODE [[
    file(READ "${PIMBO_ENTRY_SOURCE}" entry)
    string(REPLACE "Exec=pimbo-dolls" "Exec=\"${CMAKE_INSTALL_PREFIX}/bin/pimbo-dolls\"" entry "${entry}")
    file(WRITE "${PIMBO_ENTRY_MADE}" "${entry}")
    file(INSTALL "${PIMBO_ENTRY_MADE}" DESTINATION "${CMAKE_INSTALL_PREFIX}/${PIMBO_ENTRY_FOLDER}")
]])
