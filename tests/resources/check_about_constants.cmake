# Runs print_about_constants and checks that the compiled-in About page texts
# are byte for byte the configured ones, and that the compiled-in QR code
# picture is a 152 x 152, two-colour, one-character-per-pixel XPM array
# (1 header + 2 colours + 152 rows = 155 strings).
#
# cmake -DPRINTER=print_about_constants -DEXPECTED_DIR=dir -DWORK_DIR=dir
#       -P check_about_constants.cmake
#
# EXPECTED_DIR holds organisation_name.txt, web_address.txt, phone_number.txt
# and qq_number.txt, each the exact configured value without a newline.

cmake_minimum_required(VERSION 3.19)

foreach(variable PRINTER EXPECTED_DIR WORK_DIR)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "check_about_constants.cmake: ${variable} is not set")
  endif()
endforeach()

set(expected "")
foreach(name organisation_name web_address phone_number qq_number)
  file(READ "${EXPECTED_DIR}/${name}.txt" value)
  string(APPEND expected "${value}\n")
endforeach()
string(APPEND expected "152 152 2 1\n155\n")

file(MAKE_DIRECTORY "${WORK_DIR}")
set(output "${WORK_DIR}/about_constants_printed.txt")
file(REMOVE "${output}")
execute_process(COMMAND "${PRINTER}" "${output}" RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT EXISTS "${output}")
  message(FATAL_ERROR "${PRINTER} failed (${result})")
endif()
file(READ "${output}" printed)

if(NOT printed STREQUAL expected)
  message(FATAL_ERROR
    "The compiled-in About page values differ from the configured ones.\n"
    "expected:\n${expected}\nprinted:\n${printed}")
endif()
message(STATUS "Compiled-in About page values:\n${printed}")
