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

# pimbo_content_step(NAME PROGRAM target ARGUMENTS ...) runs one of our own programs over the built content,
# again whenever the content or the program has changed. What it writes into CONTENT_FOLDER is its own to tidy.
function(pimbo_content_step name)
    cmake_parse_arguments(arg "" "PROGRAM" "ARGUMENTS" ${ARGN})
    set(stamp ${PROJECT_BINARY_DIR}/${name}.stamp)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${arg_PROGRAM} ${arg_ARGUMENTS}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${arg_PROGRAM} ${CONTENT_MANIFEST}
        COMMENT "Making the ${name}"
        VERBATIM)
    add_custom_target(${name} ALL DEPENDS ${stamp})
endfunction()

# Content that the game's own code makes goes here, one pimbo_content_step each.
