# Checks the configure-time validation of the About page values: a project
# that includes About.cmake configures with valid values (and writes them into
# about_constants.h), and fails with a message naming the variable for each
# invalid one.
#
# cmake -DABOUT_CMAKE=cmake/About.cmake -DWORK_DIR=dir -DGENERATOR=gen
#       [-DMAKE_PROGRAM=make] -P check_rejected_values.cmake
#
# The probe project enables no language and points VOLTARO_QRXPM_EXECUTABLE
# at an existing file, so no compiler is needed and each configure is quick.

cmake_minimum_required(VERSION 3.19)

foreach(variable ABOUT_CMAKE WORK_DIR GENERATOR)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "check_rejected_values.cmake: ${variable} is not set")
  endif()
endforeach()

set(source_dir "${WORK_DIR}/probe")
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${source_dir}")
file(WRITE "${source_dir}/CMakeLists.txt"
  "cmake_minimum_required(VERSION 3.19)\n"
  "project(about_probe NONE)\n"
  "include(\"${ABOUT_CMAKE}\")\n")

set(failures "")
set(case_number 0)

# configure_probe(<expect: ACCEPT|REJECT> <pattern> <-D options>...)
# ACCEPT: configuring must succeed and about_constants.h must match <pattern>.
# REJECT: configuring must fail with an error matching <pattern>.
function(configure_probe expect pattern)
  math(EXPR case_number "${case_number} + 1")
  set(case_number ${case_number} PARENT_SCOPE)
  set(binary_dir "${WORK_DIR}/case${case_number}")
  set(generator_options -G "${GENERATOR}")
  if(MAKE_PROGRAM)
    list(APPEND generator_options "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}")
  endif()
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -S "${source_dir}" -B "${binary_dir}" ${generator_options}
            "-DVOLTARO_QRXPM_EXECUTABLE=${CMAKE_COMMAND}" ${ARGN}
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors)
  string(REPLACE "\n" " " flat_errors "${errors}")
  string(REGEX REPLACE "  +" " " flat_errors "${flat_errors}")
  set(description "case ${case_number} (${ARGN})")
  if(expect STREQUAL "ACCEPT")
    if(NOT result EQUAL 0)
      string(APPEND failures "${description}: was rejected:\n${errors}\n")
    else()
      file(READ "${binary_dir}/generated/about_constants.h" header)
      if(NOT header MATCHES "${pattern}")
        string(APPEND failures "${description}: about_constants.h does not match ${pattern}:\n${header}\n")
      endif()
    endif()
  else()
    if(result EQUAL 0)
      string(APPEND failures "${description}: was accepted\n")
    elseif(NOT flat_errors MATCHES "${pattern}")
      string(APPEND failures "${description}: failed without the expected message \"${pattern}\":\n${errors}\n")
    endif()
  endif()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

# Valid values.
configure_probe(ACCEPT "aboutPhoneNumber\\[\\] = \"01012345678\";")
configure_probe(ACCEPT "aboutQqNumber\\[\\] = \"987654321\";.*"
  -DVOLTARO_ABOUT_PHONE_NUMBER=075512345678 -DVOLTARO_ABOUT_QQ_NUMBER=987654321
  "-DVOLTARO_ABOUT_WEB_ADDRESS=http://shop.example.net/a/b?c=1&d=2#top")
configure_probe(ACCEPT "aboutWebAddress\\[\\] = \"http://shop.example.net/a/b\\?c=1&d=2#top\";"
  "-DVOLTARO_ABOUT_WEB_ADDRESS=http://shop.example.net/a/b?c=1&d=2#top")

# Invalid values.
configure_probe(REJECT "VOLTARO_ABOUT_PHONE_NUMBER must contain digits only"
  -DVOLTARO_ABOUT_PHONE_NUMBER=010-12345678)
configure_probe(REJECT "VOLTARO_ABOUT_PHONE_NUMBER must contain digits only"
  "-DVOLTARO_ABOUT_PHONE_NUMBER=+8610 12345678")
configure_probe(REJECT "VOLTARO_ABOUT_PHONE_NUMBER must contain digits only"
  "-DVOLTARO_ABOUT_PHONE_NUMBER=")
configure_probe(REJECT "VOLTARO_ABOUT_QQ_NUMBER must contain digits only"
  -DVOLTARO_ABOUT_QQ_NUMBER=12345a)
configure_probe(REJECT "VOLTARO_ABOUT_QQ_NUMBER must contain digits only"
  "-DVOLTARO_ABOUT_QQ_NUMBER=")
configure_probe(REJECT "VOLTARO_ABOUT_WEB_ADDRESS must start with http:// or https://"
  -DVOLTARO_ABOUT_WEB_ADDRESS=ftp://voltaro.example.org/)
configure_probe(REJECT "VOLTARO_ABOUT_WEB_ADDRESS must start with http:// or https://"
  -DVOLTARO_ABOUT_WEB_ADDRESS=voltaro.example.org)
configure_probe(REJECT "VOLTARO_ABOUT_WEB_ADDRESS must start with http:// or https://"
  -DVOLTARO_ABOUT_WEB_ADDRESS=https://)
configure_probe(REJECT "VOLTARO_ABOUT_WEB_ADDRESS must start with http:// or https://"
  "-DVOLTARO_ABOUT_WEB_ADDRESS=https://voltaro.example.org/a b")
configure_probe(REJECT "VOLTARO_ABOUT_ORGANISATION_NAME must not be empty"
  "-DVOLTARO_ABOUT_ORGANISATION_NAME=")

if(NOT failures STREQUAL "")
  message(FATAL_ERROR "About page value validation is wrong:\n${failures}")
endif()
message(STATUS "All ${case_number} About page value checks passed.")
