# GoogleTest for a cross build: Debian's libgtest-dev ships the sources in
# /usr/src/googletest, built here with the cross compiler. Provides the same
# GTest::gtest and GTest::gtest_main targets as find_package(GTest).

include_guard(GLOBAL)

set(VOLTARO_GOOGLETEST_SOURCE_DIR /usr/src/googletest CACHE PATH
    "GoogleTest sources to build for the target platform")
if(NOT EXISTS "${VOLTARO_GOOGLETEST_SOURCE_DIR}/CMakeLists.txt")
  message(FATAL_ERROR "No GoogleTest sources in ${VOLTARO_GOOGLETEST_SOURCE_DIR} (Debian: libgtest-dev)")
endif()

set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory("${VOLTARO_GOOGLETEST_SOURCE_DIR}" "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL)
if(NOT TARGET GTest::gtest) # newer GoogleTest versions define them themselves
  add_library(GTest::gtest ALIAS gtest)
  add_library(GTest::gtest_main ALIAS gtest_main)
endif()

# Test programs for another platform are listed when CTest runs them (through
# the cross-compiling emulator), not while building.
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
