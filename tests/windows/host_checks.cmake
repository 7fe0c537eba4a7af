# Checks of Windows-only code that can run on the build machine: the Windows
# number reader against the C library's strtod, and the Wine prefix script's
# font check. Included from
# tests/CMakeLists.txt in builds for other platforms.
add_executable(voltaro_windows_number_reader_test
  ${PROJECT_SOURCE_DIR}/src/numbers/number_text_windows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/number_reader_test.cpp)
target_include_directories(voltaro_windows_number_reader_test PRIVATE ${PROJECT_SOURCE_DIR}/src/numbers)
target_link_libraries(voltaro_windows_number_reader_test PRIVATE GTest::gtest_main)
target_compile_options(voltaro_windows_number_reader_test PRIVATE ${VOLTARO_WARNINGS})
gtest_discover_tests(voltaro_windows_number_reader_test
  TEST_PREFIX "windows."
  PROPERTIES TIMEOUT ${VOLTARO_TEST_TIMEOUT})

# The Wine prefix script takes its Chinese font by name.
add_test(NAME windows.wine_prefix_font_by_name
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/wine_font_test.sh
                 ${PROJECT_SOURCE_DIR}/scripts/windows/prepare-wine-prefix.sh)
set_tests_properties(windows.wine_prefix_font_by_name PROPERTIES TIMEOUT 60)
