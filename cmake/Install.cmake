include(GNUInstallDirs)

# The programs look for their content in ../share/games/pimbo-dolls, a folder of its own: the players' homes are
# $XDG_DATA_HOME/pimbo-dolls, which for a prefix of ~/.local would otherwise be the same folder.
install(TARGETS pimbo-dolls pimbo-server RUNTIME DESTINATION bin)
# The loose pictures of the item bundles are served packed.
install(DIRECTORY ${CONTENT_FOLDER}/ DESTINATION share/games/pimbo-dolls REGEX "/bundles/items$" EXCLUDE)
install(FILES cmake/pimbo-dolls.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES content/art/ui/appIcon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
    RENAME pimbo-dolls.svg)
