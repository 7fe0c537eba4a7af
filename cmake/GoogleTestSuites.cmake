# Registers a GoogleTest program with CTest as one test per test suite, named
# PREFIX<suite> and run with --gtest_filter=<suite>.*; the suites are listed
# by the program itself when CTest starts, as gtest_discover_tests does in
# its PRE_TEST mode.
#
#   voltaro_add_gtest_suites(TARGET PREFIX unit. TIMEOUT 300)
#
# For a cross build run under an emulator whose every process start costs
# about a second (Wine): hundreds of cases then cost a few dozen starts. The
# output of a failing suite names its failing cases.
include_guard(GLOBAL)

function(voltaro_add_gtest_suites target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "PREFIX;TIMEOUT" "")
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT 300)
  endif()
  get_property(emulator TARGET ${target} PROPERTY CROSSCOMPILING_EMULATOR)
  set(base "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites")
  string(CONCAT content
    "set(VOLTARO_SUITES_EXECUTABLE [==[$<TARGET_FILE:${target}>]==])\n"
    "set(VOLTARO_SUITES_EMULATOR [==[${emulator}]==])\n"
    "set(VOLTARO_SUITES_PREFIX [==[${arg_PREFIX}]==])\n"
    "set(VOLTARO_SUITES_TIMEOUT [==[${arg_TIMEOUT}]==])\n"
    "set(VOLTARO_SUITES_FILE [==[${base}_tests.cmake]==])\n"
    "include([==[${CMAKE_CURRENT_FUNCTION_LIST_DIR}/gtest_suites_add_tests.cmake]==])\n")
  file(GENERATE OUTPUT "${base}_include.cmake" CONTENT "${content}")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${base}_include.cmake")
endfunction()
