# Debian's own interpreter is the one that sees the packages from tools/setup.
find_program(PIMBO_PYTHON python3 HINTS /usr/bin REQUIRED)

set(CONTENT_FOLDER ${PROJECT_BINARY_DIR}/content)
# Rewritten only when a built file changed.
set(CONTENT_MANIFEST ${CONTENT_FOLDER}.manifest.json)

add_custom_target(content ALL
    COMMAND ${PIMBO_PYTHON} -B ${PROJECT_SOURCE_DIR}/tools/content ${PROJECT_SOURCE_DIR}/content ${CONTENT_FOLDER}
    BYPRODUCTS ${CONTENT_MANIFEST}
    COMMENT "Building the content"
    VERBATIM)

add_dependencies(pimbo-event-sample content)

# Miniatures and the bundles of items are made by the game's own code, and cached like the rest.
file(GLOB packager_sources ${PROJECT_SOURCE_DIR}/src/dressup/tools/*.cpp ${PROJECT_SOURCE_DIR}/tools/packager/*.cpp)
add_custom_target(packages ALL
    COMMAND ${PIMBO_PYTHON} -B ${PROJECT_SOURCE_DIR}/tools/content/packages.py
        $<TARGET_FILE:pimbo-content> ${CONTENT_FOLDER} ${packager_sources}
    COMMENT "Making the miniatures and the bundles of items"
    VERBATIM)
add_dependencies(packages content pimbo-content)
foreach(program pimbo-dolls pimbo-drive pimbo-server)
    add_dependencies(${program} packages)
endforeach()
