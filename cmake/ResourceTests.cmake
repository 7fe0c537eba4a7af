# CTest tests for the About page's generated files and the Windows resources.
# Include from the top-level CMakeLists.txt after enable_testing() and after
# About.cmake. The test scripts live in tests/resources/.
#
# VOLTARO_PROJECT_SOURCE_DIR: the project that the end-to-end test configures
# afresh; defaults to the folder above this file (the Voltaro source tree).

include_guard(GLOBAL)

if(NOT TARGET voltaro_about_generated OR NOT TARGET voltaro_about)
  message(FATAL_ERROR "Include About.cmake before ResourceTests.cmake.")
endif()

get_filename_component(_voltaro_tests_source_root "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
if(NOT DEFINED VOLTARO_PROJECT_SOURCE_DIR)
  set(VOLTARO_PROJECT_SOURCE_DIR "${_voltaro_tests_source_root}")
endif()
set(_voltaro_test_scripts "${_voltaro_tests_source_root}/tests/resources")
set(_voltaro_test_work "${CMAKE_BINARY_DIR}/resource_tests")

# Tools. /usr/bin is searched first for convert, ahead of any other program of
# that name earlier on PATH.
find_program(VOLTARO_ZBARIMG_EXECUTABLE NAMES zbarimg
  DOC "zbarimg (zbar-tools), reads the QR code in the resource tests")
find_program(VOLTARO_CONVERT_EXECUTABLE NAMES convert magick HINTS /usr/bin
  DOC "ImageMagick convert, turns XPM into PNG for the resource tests")
find_program(VOLTARO_WINDRES_EXECUTABLE NAMES x86_64-w64-mingw32-windres windres
  DOC "windres (binutils-mingw-w64-x86-64), compiles the Windows resources in the tests")
find_program(VOLTARO_MINGW_GCC_EXECUTABLE NAMES x86_64-w64-mingw32-gcc
  DOC "MinGW gcc, windres's default preprocessor")

# Expected values, written exactly (no newline) for the scripts to compare with.
set(_voltaro_expected_dir "${_voltaro_test_work}/expected")
file(MAKE_DIRECTORY "${_voltaro_expected_dir}")
file(CONFIGURE OUTPUT "${_voltaro_expected_dir}/organisation_name.txt"
     CONTENT "@VOLTARO_ABOUT_ORGANISATION_NAME@" @ONLY)
file(CONFIGURE OUTPUT "${_voltaro_expected_dir}/web_address.txt"
     CONTENT "@VOLTARO_ABOUT_WEB_ADDRESS@" @ONLY)
file(CONFIGURE OUTPUT "${_voltaro_expected_dir}/phone_number.txt"
     CONTENT "@VOLTARO_ABOUT_PHONE_NUMBER@" @ONLY)
file(CONFIGURE OUTPUT "${_voltaro_expected_dir}/qq_number.txt"
     CONTENT "@VOLTARO_ABOUT_QQ_NUMBER@" @ONLY)

# Form of the QR code picture: 152 x 152, black on white, quiet zone, centred.
add_test(NAME voltaro_about_qr_picture_form
  COMMAND "${CMAKE_COMMAND}"
          "-DXPM=${VOLTARO_GENERATED_DIR}/about_qr.xpm" -DARRAY_NAME=about_qr_xpm -DSIZE=152
          -P "${_voltaro_test_scripts}/check_qr_xpm.cmake")

# Content of the QR code picture: exactly the configured web address.
add_test(NAME voltaro_about_qr_reads_web_address
  COMMAND "${CMAKE_COMMAND}"
          "-DXPM=${VOLTARO_GENERATED_DIR}/about_qr.xpm"
          "-DEXPECTED_FILE=${_voltaro_expected_dir}/web_address.txt"
          "-DWORK_DIR=${_voltaro_test_work}/decode"
          "-DCONVERT=${VOLTARO_CONVERT_EXECUTABLE}"
          "-DZBARIMG=${VOLTARO_ZBARIMG_EXECUTABLE}"
          -P "${_voltaro_test_scripts}/decode_qr.cmake")

# The compiled-in texts and picture, as a program sees them.
add_executable(voltaro_print_about_constants "${_voltaro_test_scripts}/print_about_constants.cpp")
target_link_libraries(voltaro_print_about_constants PRIVATE voltaro_about)
target_compile_features(voltaro_print_about_constants PRIVATE cxx_std_17)
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  target_compile_options(voltaro_print_about_constants PRIVATE -Wall -Wextra -Wpedantic)
endif()
add_test(NAME voltaro_about_constants_match_configuration
  COMMAND "${CMAKE_COMMAND}"
          "-DPRINTER=$<TARGET_FILE:voltaro_print_about_constants>"
          "-DEXPECTED_DIR=${_voltaro_expected_dir}"
          "-DWORK_DIR=${_voltaro_test_work}/constants"
          -P "${_voltaro_test_scripts}/check_about_constants.cmake")

# Configure-time validation of the values.
add_test(NAME voltaro_about_rejects_invalid_values
  COMMAND "${CMAKE_COMMAND}"
          "-DABOUT_CMAKE=${_voltaro_tests_source_root}/cmake/About.cmake"
          "-DWORK_DIR=${_voltaro_test_work}/validation"
          "-DGENERATOR=${CMAKE_GENERATOR}"
          "-DMAKE_PROGRAM=${CMAKE_MAKE_PROGRAM}"
          -P "${_voltaro_test_scripts}/check_rejected_values.cmake")

# A fresh build of the whole project with another address given by -D.
add_test(NAME voltaro_about_custom_web_address
  COMMAND "${CMAKE_COMMAND}"
          "-DSOURCE_DIR=${VOLTARO_PROJECT_SOURCE_DIR}"
          "-DWORK_DIR=${_voltaro_test_work}/custom_address"
          "-DGENERATOR=${CMAKE_GENERATOR}"
          "-DMAKE_PROGRAM=${CMAKE_MAKE_PROGRAM}"
          "-DC_COMPILER=${CMAKE_C_COMPILER}"
          "-DCXX_COMPILER=${CMAKE_CXX_COMPILER}"
          "-DCXX_COMPILER_ID=${CMAKE_CXX_COMPILER_ID}"
          "-DWX_CONFIG=${wxWidgets_CONFIG_EXECUTABLE}"
          "-DTOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE}"
          "-DCONVERT=${VOLTARO_CONVERT_EXECUTABLE}"
          "-DZBARIMG=${VOLTARO_ZBARIMG_EXECUTABLE}"
          -P "${_voltaro_test_scripts}/check_custom_address.cmake")

# The Windows resource script, compiled with windres and read back.
if(VOLTARO_MINGW_GCC_EXECUTABLE OR NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  set(_voltaro_rc_preprocessor "")
else()
  set(_voltaro_rc_preprocessor "${CMAKE_CXX_COMPILER}")
endif()
add_test(NAME voltaro_windows_resources_compile
  COMMAND "${CMAKE_COMMAND}"
          "-DWINDRES=${VOLTARO_WINDRES_EXECUTABLE}"
          "-DRC_FILE=${_voltaro_tests_source_root}/res/windows/voltaro.rc"
          "-DWORK_DIR=${_voltaro_test_work}/windows_resources"
          "-DPREPROCESSOR=${_voltaro_rc_preprocessor}"
          -P "${_voltaro_test_scripts}/check_windows_resources.cmake")

set_tests_properties(
  voltaro_about_qr_picture_form
  voltaro_about_qr_reads_web_address
  voltaro_about_constants_match_configuration
  voltaro_windows_resources_compile
  PROPERTIES TIMEOUT 60 LABELS resources)
set_tests_properties(
  voltaro_about_rejects_invalid_values
  voltaro_about_custom_web_address
  PROPERTIES TIMEOUT 300 LABELS resources)

unset(_voltaro_tests_source_root)
unset(_voltaro_test_scripts)
unset(_voltaro_test_work)
unset(_voltaro_expected_dir)
unset(_voltaro_rc_preprocessor)
