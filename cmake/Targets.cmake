# pimbo_precompile(NAME HEADER...) precompiles the headers as one.
# CMake's own precompiled headers record the checkout's path, which would keep checkouts from sharing compiled
# objects. Read from standard input and without time stamps, ours have the same bytes everywhere.
function(pimbo_precompile name)
    set(output ${PROJECT_BINARY_DIR}/${name}.pch)
    list(TRANSFORM ARGN PREPEND ${PROJECT_SOURCE_DIR}/ OUTPUT_VARIABLE headers)
    add_custom_command(OUTPUT ${output}
        COMMAND cat ${headers} | ${CMAKE_CXX_COMPILER} ${PIMBO_FLAGS} -fpch-instantiate-templates
            -Xclang -fno-pch-timestamp -MD -MF ${output}.d -x c++-header - -o ${output}
        DEPENDS ${headers}
        DEPFILE ${output}.d
        WORKING_DIRECTORY /
        COMMENT "Precompiling the ${name} headers"
        VERBATIM)
    add_custom_target(${name}_pch DEPENDS ${output})
endfunction()

function(_pimbo_use_precompiled target name)
    set(pch ${PROJECT_BINARY_DIR}/${name}.pch)
    get_target_property(sources ${target} SOURCES)
    target_compile_options(${target} PRIVATE "SHELL:-include-pch \"${pch}\"")
    set_source_files_properties(${sources} PROPERTIES OBJECT_DEPENDS ${pch})
    add_dependencies(${target} ${name}_pch)
endfunction()

# pimbo_library(NAME FOLDERS ... [EXCEPT regex] [USES ...] [INCLUDES ...] [PRECOMPILED name])
# holds every .cpp below the folders but main.cpp. Components register themselves from static initialisers,
# so these are object libraries: a program gets the whole of each one that it names, and nothing of the others.
function(pimbo_library name)
    cmake_parse_arguments(arg "" "EXCEPT;PRECOMPILED" "FOLDERS;USES;INCLUDES" ${ARGN})
    list(TRANSFORM arg_FOLDERS APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${arg_FOLDERS})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(arg_EXCEPT)
        list(FILTER sources EXCLUDE REGEX ${arg_EXCEPT})
    endif()
    if(NOT sources)
        add_library(${name} INTERFACE)
        return()
    endif()
    if(NOT arg_PRECOMPILED)
        set(arg_PRECOMPILED common)
    endif()
    add_library(${name} OBJECT ${sources})
    target_link_libraries(${name} PRIVATE ${arg_USES})
    target_include_directories(${name} PUBLIC ${arg_INCLUDES})
    _pimbo_use_precompiled(${name} ${arg_PRECOMPILED})
endfunction()

# pimbo_program(NAME MAIN file USES ...)
function(pimbo_program name)
    cmake_parse_arguments(arg "" "MAIN" "USES" ${ARGN})
    file(GLOB main CONFIGURE_DEPENDS ${arg_MAIN})
    if(main)
        add_executable(${name} ${main})
        target_link_libraries(${name} PRIVATE ${arg_USES})
        _pimbo_use_precompiled(${name} common)
    endif()
endfunction()

# Drops the macros that pkg-config gives a package, where they clash with those of the precompiled headers.
function(pimbo_drop_macros package)
    set_property(TARGET PkgConfig::${package} PROPERTY INTERFACE_COMPILE_OPTIONS "")
endfunction()
