# Plays SCRIPT with DRIVE in a fresh FOLDER, where its home and its screenshots stay afterwards.
# A first line "# options: ..." adds options or replaces the defaults.

file(STRINGS ${SCRIPT} first_line LIMIT_COUNT 1 ENCODING UTF-8)
set(options)
if(first_line MATCHES "^# options:(.*)")
    separate_arguments(options UNIX_COMMAND "${CMAKE_MATCH_1}")
endif()
if(NOT options MATCHES "--seed")
    list(APPEND options --seed 1)
endif()
if(NOT options MATCHES "--now")
    list(APPEND options --now "2027-03-01 10:00:00")
endif()

file(REMOVE_RECURSE ${FOLDER})
file(MAKE_DIRECTORY ${FOLDER}/home)
execute_process(COMMAND ${DRIVE} --home ${FOLDER}/home ${options} ${SCRIPT}
    WORKING_DIRECTORY ${FOLDER} COMMAND_ERROR_IS_FATAL ANY)
