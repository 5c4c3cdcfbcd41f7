# Shared layers make an edit quick to try: a changed file relinks its own layer alone, and what uses the layer needs no
# relinking. Then every source is compiled for a shared library, so that one precompiled header serves them all.
set(TAMO_LAYER_KIND STATIC CACHE STRING "How the layers are built: STATIC or SHARED")
if(TAMO_LAYER_KIND STREQUAL SHARED)
    set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
    add_compile_options(-fPIC)
endif()

# One precompiled header of the standard library serves every target.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
add_library(tamo_precompiled OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
target_precompile_headers(tamo_precompiled PRIVATE
    <algorithm> <array> <atomic> <chrono> <cmath> <cstdint> <deque> <filesystem> <functional> <map> <memory> <mutex>
    <optional> <random> <set> <span> <string> <string_view> <thread> <unordered_map> <utility> <variant> <vector>
    <fmt/format.h>)
target_link_libraries(tamo_precompiled PUBLIC PkgConfig::Fmt)

function(tamo_use_precompiled_header target)
    target_precompile_headers(${target} REUSE_FROM tamo_precompiled)
    target_link_libraries(${target} PUBLIC PkgConfig::Fmt)
endfunction()

# Sets `out` to the sources in FOLDERS, less the folders and files in EXCEPT. Both count from the current source folder.
function(tamo_sources out)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;EXCEPT")
    list(TRANSFORM arg_FOLDERS APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${arg_FOLDERS})
    foreach(folder ${arg_EXCEPT})
        list(FILTER sources EXCLUDE REGEX "^${folder}(/|$)")
    endforeach()
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# A library made of FOLDERS. Its include path holds links to just those folders, so that including from a layer that
# is not among its LINKS fails to compile.
function(tamo_layer target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;EXCEPT;LINKS")
    tamo_sources(sources FOLDERS ${arg_FOLDERS} EXCEPT ${arg_EXCEPT})
    add_library(${target} ${TAMO_LAYER_KIND} ${sources} ${PROJECT_BINARY_DIR}/empty.cpp)
    tamo_use_precompiled_header(${target})
    target_link_libraries(${target} PUBLIC ${arg_LINKS})

    set(include_root ${PROJECT_BINARY_DIR}/layers/${target})
    foreach(folder ${arg_FOLDERS})
        cmake_path(GET folder PARENT_PATH parent)
        file(MAKE_DIRECTORY ${include_root}/${parent})
        file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${include_root}/${folder} SYMBOLIC)
    endforeach()
    target_include_directories(${target} PUBLIC ${include_root})
endfunction()
