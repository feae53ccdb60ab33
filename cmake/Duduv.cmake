# Shared build rules: warnings, precompiled headers, one static library per module, one test binary each.

set(DUDUV_WARNINGS -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
if(DUDUV_WERROR)
  list(APPEND DUDUV_WARNINGS -Werror)
endif()
# g++ 12's optimiser reports overflows and uninitialised reads inside libstdc++'s std::string and std::expected
# that cannot happen (known false positives of that release); they only appear in optimised builds, so only those
# drop them.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND DUDUV_WARNINGS
       $<$<NOT:$<CONFIG:Debug>>:-Wno-stringop-overflow;-Wno-restrict;-Wno-array-bounds;-Wno-maybe-uninitialized;-Wno-free-nonheap-object>)
endif()

# The thread-safety build (scripts/thread-safety): clang checks the lock annotations, and only those are errors
# (clang's other warnings about g++'s standard library are not this build's business).
if(DUDUV_THREAD_SAFETY)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "DUDUV_THREAD_SAFETY needs clang")
  endif()
  set(DUDUV_WARNINGS -Wthread-safety -Werror=thread-safety)
endif()

# The local pragmas that silence those g++ warnings name groups clang does not have.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  list(APPEND DUDUV_WARNINGS -Wno-unknown-warning-option)
endif()

if(DUDUV_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address)
endif()

# Heavy standard headers, compiled once and reused by every target.
add_library(duduv_pch OBJECT ${PROJECT_SOURCE_DIR}/platform/pch/pch.cpp)
target_compile_options(duduv_pch PRIVATE ${DUDUV_WARNINGS})
target_precompile_headers(duduv_pch PRIVATE ${PROJECT_SOURCE_DIR}/platform/pch/pch.h)

if(DUDUV_TESTS)
  add_library(duduv_test_pch OBJECT ${PROJECT_SOURCE_DIR}/platform/pch/pch.cpp)
  target_compile_options(duduv_test_pch PRIVATE ${DUDUV_WARNINGS})
  target_link_libraries(duduv_test_pch PRIVATE GTest::gmock)
  target_precompile_headers(duduv_test_pch PRIVATE ${PROJECT_SOURCE_DIR}/platform/pch/pch.h
                            ${PROJECT_SOURCE_DIR}/platform/pch/test_pch.h)
endif()

# Sources of a module: every .cpp below the folder except tests/, fuzz/ and bench/.
function(duduv_collect_sources out dir)
  file(GLOB_RECURSE all CONFIGURE_DEPENDS ${dir}/*.cpp)
  list(FILTER all EXCLUDE REGEX "/(tests|fuzz|bench)/")
  set(${out} ${all} PARENT_SCOPE)
endfunction()

# duduv_library(<target> [DIR <folder>] [PUBLIC_DEPS ...] [PRIVATE_DEPS ...] [TEST_DEPS ...])
# Builds a static library from the folder's sources and, when <folder>/tests has sources,
# a test executable <target>_tests registered with CTest.
function(duduv_library target)
  cmake_parse_arguments(A "" "DIR" "PUBLIC_DEPS;PRIVATE_DEPS;TEST_DEPS" ${ARGN})
  if(NOT A_DIR)
    set(A_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  duduv_collect_sources(srcs ${A_DIR})
  if(srcs)
    add_library(${target} STATIC ${srcs})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_compile_options(${target} PRIVATE ${DUDUV_WARNINGS})
    target_link_libraries(${target} PUBLIC ${A_PUBLIC_DEPS} Threads::Threads PRIVATE ${A_PRIVATE_DEPS})
    target_precompile_headers(${target} REUSE_FROM duduv_pch)
  else()
    # Headers only (or a deliverable whose first source has not arrived yet).
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${A_PUBLIC_DEPS} Threads::Threads)
  endif()
  set_target_properties(${target} PROPERTIES DUDUV_INCLUDE_ROOT ${A_DIR})
  if(DUDUV_TESTS)
    file(GLOB_RECURSE tsrcs CONFIGURE_DEPENDS ${A_DIR}/tests/*.cpp)
    if(tsrcs)
      duduv_test(${target}_tests SOURCES ${tsrcs} DEPS ${target} ${A_TEST_DEPS} ${A_PRIVATE_DEPS})
    endif()
  endif()
endfunction()

# duduv_test(<name> SOURCES ... DEPS ...): one GoogleTest executable, each test registered with CTest.
# A module may supply its own main() by linking a library that defines one; otherwise gmock_main is used.
function(duduv_test name)
  cmake_parse_arguments(A "OWN_MAIN" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_compile_options(${name} PRIVATE ${DUDUV_WARNINGS})
  if(A_OWN_MAIN)
    target_link_libraries(${name} PRIVATE ${A_DEPS} GTest::gmock)
  else()
    target_link_libraries(${name} PRIVATE ${A_DEPS} duduv_testing)
  endif()
  target_precompile_headers(${name} REUSE_FROM duduv_test_pch)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES TIMEOUT 120)
endfunction()

# duduv_bench(<name> SOURCES ... DEPS ...): a Google Benchmark program.
function(duduv_bench name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_compile_options(${name} PRIVATE ${DUDUV_WARNINGS})
  target_link_libraries(${name} PRIVATE ${A_DEPS} benchmark::benchmark)
endfunction()
