# End-to-end check that the About page values are set by -D options alone:
# configures a fresh build of the project with another web address and other
# texts, builds only the About page's generated files, then checks that the
# QR code reads the new address and that the generated header holds the new
# texts exactly (by compiling and running print_about_constants.cpp against it).
#
# cmake -DSOURCE_DIR=project -DWORK_DIR=dir -DGENERATOR=gen [-DMAKE_PROGRAM=...]
#       [-DC_COMPILER=cc] -DCXX_COMPILER=c++ -DCXX_COMPILER_ID=GNU
#       [-DWX_CONFIG=wx-config] [-DTOOLCHAIN_FILE=...]
#       -DCONVERT=convert -DZBARIMG=zbarimg -P check_custom_address.cmake

cmake_minimum_required(VERSION 3.19)

foreach(variable SOURCE_DIR WORK_DIR GENERATOR CXX_COMPILER)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "check_custom_address.cmake: ${variable} is not set")
  endif()
endforeach()
if(NOT EXISTS "${SOURCE_DIR}/CMakeLists.txt")
  message(FATAL_ERROR "No CMakeLists.txt in the project folder ${SOURCE_DIR}")
endif()

include("${CMAKE_CURRENT_LIST_DIR}/qr_decode.cmake")

set(address "https://other.example.org/pages?id=42")
set(name "Voltaro 测试 \"工作室\" \\ C:\\path ??= 100%")
set(phone "075587654321")
set(qq "24680")

set(binary_dir "${WORK_DIR}/build")
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")

set(options -G "${GENERATOR}" "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}")
if(MAKE_PROGRAM)
  list(APPEND options "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}")
endif()
if(C_COMPILER)
  list(APPEND options "-DCMAKE_C_COMPILER=${C_COMPILER}")
endif()
if(WX_CONFIG)
  list(APPEND options "-DwxWidgets_CONFIG_EXECUTABLE=${WX_CONFIG}")
endif()
if(TOOLCHAIN_FILE)
  list(APPEND options "-DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN_FILE}")
endif()

execute_process(
  COMMAND "${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${binary_dir}" ${options}
          -DVOLTARO_BUILD_TESTS=OFF
          "-DVOLTARO_ABOUT_WEB_ADDRESS=${address}"
          "-DVOLTARO_ABOUT_ORGANISATION_NAME=${name}"
          "-DVOLTARO_ABOUT_PHONE_NUMBER=${phone}"
          "-DVOLTARO_ABOUT_QQ_NUMBER=${qq}"
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Configuring ${SOURCE_DIR} with a custom web address failed:\n${output}\n${errors}")
endif()

execute_process(
  COMMAND "${CMAKE_COMMAND}" --build "${binary_dir}" --target voltaro_about_generated
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Building voltaro_about_generated failed:\n${output}\n${errors}")
endif()

set(generated "${binary_dir}/generated")
set(xpm "${generated}/about_qr.xpm")

# Form of the picture.
execute_process(
  COMMAND "${CMAKE_COMMAND}" "-DXPM=${xpm}" -DARRAY_NAME=about_qr_xpm -DSIZE=152
          -P "${CMAKE_CURRENT_LIST_DIR}/check_qr_xpm.cmake"
  RESULT_VARIABLE result
  ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "The QR code picture built with a custom address is malformed:\n${errors}")
endif()

# Content of the picture.
voltaro_decode_qr_xpm("${xpm}" "${WORK_DIR}" "${CONVERT}" "${ZBARIMG}" decoded)
if(NOT decoded STREQUAL address)
  message(FATAL_ERROR
    "The QR code built with -DVOLTARO_ABOUT_WEB_ADDRESS=${address} holds the wrong text.\n"
    "  expected: [${address}]\n"
    "  decoded:  [${decoded}]")
endif()

# The header: compile a reader of it with warnings as errors and compare.
if(CXX_COMPILER_ID MATCHES "GNU|Clang")
  set(printer "${WORK_DIR}/print_about_constants${CMAKE_EXECUTABLE_SUFFIX}")
  execute_process(
    COMMAND "${CXX_COMPILER}" -std=c++17 -Wall -Wextra -Wpedantic -Werror
            -I "${generated}" "${CMAKE_CURRENT_LIST_DIR}/print_about_constants.cpp"
            -o "${printer}"
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "The generated files do not compile cleanly:\n${output}\n${errors}")
  endif()
  set(printed_file "${WORK_DIR}/printed.txt")
  execute_process(COMMAND "${printer}" "${printed_file}" RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${printer} failed (${result})")
  endif()
  file(READ "${printed_file}" printed)
  set(expected "${name}\n${address}\n${phone}\n${qq}\n152 152 2 1\n155\n")
  if(NOT printed STREQUAL expected)
    message(FATAL_ERROR
      "about_constants.h does not hold the values given with -D.\n"
      "expected:\n${expected}\nprinted:\n${printed}")
  endif()
else()
  file(READ "${generated}/about_constants.h" header)
  if(NOT header MATCHES "aboutWebAddress\\[\\] = \"https://other\\.example\\.org/pages\\?id=42\";")
    message(FATAL_ERROR "about_constants.h does not hold the address given with -D:\n${header}")
  endif()
endif()

message(STATUS "A build configured with -DVOLTARO_ABOUT_WEB_ADDRESS=${address} shows it in "
               "its QR code and its About page texts.")
