# The headers that nearly every file includes, compiled once.
file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/precompiled.cpp" CONTENT "")
add_library(precompiled OBJECT "${CMAKE_BINARY_DIR}/precompiled.cpp")
target_link_libraries(precompiled PRIVATE checks fmt::fmt)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <array> <cmath> <filesystem> <functional> <map> <memory> <optional> <random> <set> <span> <string>
    <typeindex> <unordered_map> <variant> <vector> <fmt/format.h>)

# Adds each of the named folders that is a part of the build.
function(vazeroz_add_folders)
    foreach(folder IN LISTS ARGN)
        file(GLOB script CONFIGURE_DEPENDS "${folder}/CMakeLists.txt")
        if(script)
            add_subdirectory("${folder}")
        endif()
    endforeach()
endfunction()

# vazeroz_library(<name> [HOT] [USES <library>...] [HIDES <library>...] [SKIP <folder>...])
# Makes one library of the sources in and below the current folder, less a main.cpp and the SKIP folders, which
# build libraries of their own. USES names what its headers need, HIDES what only its sources do. HOT code runs in
# every frame or for every byte, and is optimised in debug builds too.
function(vazeroz_library name)
    cmake_parse_arguments(ARG "HOT" "" "USES;HIDES;SKIP" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    foreach(folder IN LISTS ARG_SKIP)
        list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${folder}/")
    endforeach()
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC checks ${ARG_USES} PRIVATE ${ARG_HIDES})
    if(ARG_HOT)
        target_compile_options(${name} PRIVATE $<$<CONFIG:Debug>:-O1>)
    else()
        target_precompile_headers(${name} REUSE_FROM precompiled)
    endif()
endfunction()
