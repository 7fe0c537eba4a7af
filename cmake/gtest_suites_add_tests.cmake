# Run by CTest when it starts (see GoogleTestSuites.cmake): lists the suites
# of VOLTARO_SUITES_EXECUTABLE, again only when the program is newer than the
# list, and adds one test per suite.
if(NOT EXISTS "${VOLTARO_SUITES_EXECUTABLE}")
  add_test([==[${VOLTARO_SUITES_PREFIX}NOT_BUILT]==] [==[${VOLTARO_SUITES_EXECUTABLE}]==])
  return()
endif()

if(NOT EXISTS "${VOLTARO_SUITES_FILE}" OR
   NOT "${VOLTARO_SUITES_FILE}" IS_NEWER_THAN "${VOLTARO_SUITES_EXECUTABLE}")
  execute_process(
    COMMAND ${VOLTARO_SUITES_EMULATOR} "${VOLTARO_SUITES_EXECUTABLE}" --gtest_list_tests
    OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE result TIMEOUT 120)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "Listing the tests of ${VOLTARO_SUITES_EXECUTABLE} failed (${result}):\n${listing}${errors}")
  endif()
  # A suite's line starts in the first column with its name and a full stop
  # (a typed suite's line goes on with a comment); its cases are indented.
  # Other lines in the first column (gtest_main's greeting) have a blank
  # before any full stop.
  string(REGEX REPLACE "[][;]" "_" listing "${listing}")
  string(REGEX REPLACE "\r?\n" ";" lines "${listing}")
  set(tests "")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "^([^ \t#.]+)\\.")
      continue()
    endif()
    set(suite "${CMAKE_MATCH_1}")
    set(name "${VOLTARO_SUITES_PREFIX}${suite}")
    set(command "")
    foreach(word IN LISTS VOLTARO_SUITES_EMULATOR)
      string(APPEND command " [==[${word}]==]")
    endforeach()
    string(APPEND tests
      "add_test([==[${name}]==]${command} [==[${VOLTARO_SUITES_EXECUTABLE}]==] [==[--gtest_filter=${suite}.*]==])\n"
      "set_tests_properties([==[${name}]==] PROPERTIES TIMEOUT ${VOLTARO_SUITES_TIMEOUT})\n")
  endforeach()
  if(tests STREQUAL "")
    message(FATAL_ERROR "${VOLTARO_SUITES_EXECUTABLE} lists no test suites:\n${listing}")
  endif()
  file(WRITE "${VOLTARO_SUITES_FILE}" "${tests}")
endif()
include("${VOLTARO_SUITES_FILE}")
