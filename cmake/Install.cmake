include(GNUInstallDirs)

install(TARGETS pimbo-dolls pimbo-server)
# The programs look for their content in ../share/pimbo-dolls. The loose pictures of the item bundles are served packed.
install(DIRECTORY ${CONTENT_FOLDER}/ DESTINATION share/pimbo-dolls REGEX "/bundles/items$" EXCLUDE)
install(FILES cmake/pimbo-dolls.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES content/art/ui/appIcon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
    RENAME pimbo-dolls.svg)
