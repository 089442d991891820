# Every room of src/ includes only from the rooms it may use: the dependencies point down, and a
# room's headers cannot pull in a room above it. The build holds each target to its libraries;
# this holds the includes to the same order, which the build alone would let through where a
# header happens to compile. Run with -DSOURCE_DIR=<the repository>.
cmake_minimum_required(VERSION 3.25)

# system holds the few system calls more than one room makes: any room may use it.
set(allowed_system system)
set(allowed_rules rules system)
set(allowed_keeper keeper system)
set(allowed_pick pick system)
set(allowed_app app rules system)
set(allowed_platform platform app rules keeper system)
set(allowed_window window platform app rules system)
set(allowed_strip strip window platform app pick rules system)
set(allowed_launcher launcher strip pick keeper rules system)
set(rooms system rules keeper pick app platform window strip launcher)

set(faults "")
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}/src ${SOURCE_DIR}/src/*.cpp ${SOURCE_DIR}/src/*.h)
foreach(source IN LISTS sources)
    string(REGEX MATCH "^[^/]+" room "${source}")
    if(NOT room IN_LIST rooms)
        string(APPEND faults "  src/${source}: in no known room (add it to tests/layers.cmake)\n")
        continue()
    endif()
    file(STRINGS ${SOURCE_DIR}/src/${source} includes REGEX "^#include \"[^/\"]+/")
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^#include \"([^/\"]+)/.*" "\\1" used "${line}")
        if(NOT used IN_LIST allowed_${room})
            string(APPEND faults "  src/${source}: ${room} may not use ${used} (${line})\n")
        endif()
    endforeach()
endforeach()
if(faults)
    message(FATAL_ERROR "Includes that point up or across the rooms:\n${faults}")
endif()
message(STATUS "Every include points down the rooms")
