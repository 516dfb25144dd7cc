# How a source folder becomes a library, a program or a test program.

include(GoogleTest)

set(BRASSWAKE_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <numeric>
    <optional> <set> <span> <stdexcept> <string> <string_view> <unordered_map> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/matrix_transform.hpp> <glm/gtc/quaternion.hpp>)

# Sets `result` to the sources under the given folders, without the programs' entry points.
function(brasswake_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "Main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Stands for the precompiled headers that targets with the same flags share.
function(brasswake_header_owner name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "OPTIONS;HEADERS")
    file(CONFIGURE OUTPUT empty.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
    target_link_libraries(${name} PRIVATE fmt::fmt)
    target_compile_options(${name} PRIVATE ${arg_OPTIONS})
    target_precompile_headers(${name} PRIVATE ${BRASSWAKE_COMMON_HEADERS} ${arg_HEADERS})
endfunction()

# Code that runs once (assembly, tests) is optimised less, so that it compiles sooner.
set(BRASSWAKE_COLD_OPTIONS $<$<CONFIG:Release>:-O1>)
brasswake_header_owner(hot_headers)
brasswake_header_owner(cold_headers OPTIONS ${BRASSWAKE_COLD_OPTIONS})
brasswake_header_owner(test_headers OPTIONS -O0 HEADERS <gmock/gmock.h> <gtest/gtest.h>)
target_link_libraries(test_headers PRIVATE GTest::gmock)

function(brasswake_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "COLD" "EXCEPT" "FOLDER;USES")
    brasswake_sources(sources ${arg_FOLDER})
    if(arg_EXCEPT)
        list(FILTER sources EXCLUDE REGEX ${arg_EXCEPT})
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC src)
    target_link_libraries(${name} PUBLIC ${arg_USES})
    if(arg_COLD)
        target_compile_options(${name} PRIVATE ${BRASSWAKE_COLD_OPTIONS})
        target_precompile_headers(${name} REUSE_FROM cold_headers)
    else()
        target_precompile_headers(${name} REUSE_FROM hot_headers)
    endif()
endfunction()

function(brasswake_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "MAIN;USES")
    add_executable(${name} ${arg_MAIN})
    target_link_libraries(${name} PRIVATE ${arg_USES})
    target_precompile_headers(${name} REUSE_FROM hot_headers)
endfunction()

# Sets `result` to a path that runs the program, for tests that are shell scripts: in a cross build, a launcher that
# hands it to the emulator.
function(brasswake_runnable result program)
    if(NOT CMAKE_CROSSCOMPILING)
        set(${result} $<TARGET_FILE:${program}> PARENT_SCOPE)
        return()
    endif()
    list(JOIN CMAKE_CROSSCOMPILING_EMULATOR " " emulator)
    file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/emulated/${program}
         CONTENT "#!/bin/sh\nexec ${emulator} $<TARGET_FILE:${program}> \"$@\"\n" FILE_PERMISSIONS OWNER_READ
         OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    set(${result} ${CMAKE_BINARY_DIR}/emulated/${program} PARENT_SCOPE)
endfunction()

# The tests that draw, which get the label `drawing`. Under emulation Mesa's software renderer takes up to a minute
# for each of them, and in a few its shaders, compiled at run time for the emulated processor, crash; so the arm64
# test preset leaves them out. A test that opens a window belongs here.
set(BRASSWAKE_DRAWING_TESTS RendererTest.* DrawnPicturesTest.* UiGalleryTest.* ScreenshotsTest.*
                            RunCostTest.MoreBulletsTakeNoMoreDrawCalls
                            UnbreakableTest.OneSeedGivesOneCampaignWithOrWithoutDrawing)
string(JOIN : BRASSWAKE_DRAWING_FILTER ${BRASSWAKE_DRAWING_TESTS})

function(brasswake_tests folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES")
    brasswake_sources(sources tests/${folder})
    add_executable(${folder}_tests ${sources})
    target_link_libraries(${folder}_tests PRIVATE ${arg_USES} GTest::gtest_main)
    target_compile_options(${folder}_tests PRIVATE -O0)
    target_precompile_headers(${folder}_tests REUSE_FROM test_headers)
    set(discovery DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
    gtest_discover_tests(${folder}_tests ${discovery} TEST_FILTER -${BRASSWAKE_DRAWING_FILTER})
    gtest_discover_tests(${folder}_tests ${discovery} TEST_FILTER ${BRASSWAKE_DRAWING_FILTER} PROPERTIES LABELS drawing)
endfunction()
