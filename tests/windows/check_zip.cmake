# Checks the portable zip: one folder voltaro-<version>-windows-x64 holding
# exactly voltaro.exe (the stripped program, same bytes as the installer's)
# and README.txt (UTF-8 with a byte order mark, CRLF line ends, naming the
# version).
#
# cmake -DZIP=file.zip -DEXE=staged/voltaro.exe -DVERSION=1.0 -DWORK_DIR=dir -P check_zip.cmake

cmake_minimum_required(VERSION 3.19)

foreach(variable ZIP EXE VERSION WORK_DIR)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "check_zip.cmake: ${variable} is not set")
  endif()
endforeach()
if(NOT EXISTS "${ZIP}")
  message(FATAL_ERROR "${ZIP} does not exist")
endif()

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
execute_process(COMMAND "${CMAKE_COMMAND}" -E tar xf "${ZIP}" WORKING_DIRECTORY "${WORK_DIR}"
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${ZIP} cannot be unpacked")
endif()

set(folder "voltaro-${VERSION}-windows-x64")
file(GLOB_RECURSE entries RELATIVE "${WORK_DIR}" LIST_DIRECTORIES false "${WORK_DIR}/*")
list(SORT entries)
set(expected "${folder}/README.txt;${folder}/voltaro.exe")
if(NOT entries STREQUAL expected)
  message(FATAL_ERROR "${ZIP} holds [${entries}], expected [${expected}]")
endif()

file(SHA256 "${WORK_DIR}/${folder}/voltaro.exe" zipped)
file(SHA256 "${EXE}" staged)
if(NOT zipped STREQUAL staged)
  message(FATAL_ERROR "the zip's voltaro.exe is not the packaged program ${EXE}")
endif()

file(READ "${WORK_DIR}/${folder}/README.txt" readme HEX)
if(NOT readme MATCHES "^efbbbf")
  message(FATAL_ERROR "README.txt does not start with a UTF-8 byte order mark")
endif()
# Every LF byte must follow a CR byte (compared byte by byte in hex).
string(REGEX REPLACE "(..)" " \\1" bytes "${readme}")
string(REGEX MATCHALL " 0a" lf "${bytes}")
string(REGEX MATCHALL " 0d 0a" crlf "${bytes}")
list(LENGTH lf lf_count)
list(LENGTH crlf crlf_count)
if(NOT lf_count EQUAL crlf_count OR lf_count EQUAL 0)
  message(FATAL_ERROR "README.txt has ${lf_count} line ends, ${crlf_count} of them CRLF")
endif()
file(READ "${WORK_DIR}/${folder}/README.txt" text)
string(FIND "${text}" "Voltaro ${VERSION}" at)
if(at LESS 0)
  message(FATAL_ERROR "README.txt does not name Voltaro ${VERSION}:\n${text}")
endif()
message(STATUS "${ZIP}: ${entries}")
