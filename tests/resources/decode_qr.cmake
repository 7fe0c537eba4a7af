# Decodes the About page QR code and compares its content with the expected
# web address, byte for byte.
#
# cmake -DXPM=about_qr.xpm -DEXPECTED_FILE=file -DWORK_DIR=dir
#       -DCONVERT=/usr/bin/convert -DZBARIMG=/usr/bin/zbarimg -P decode_qr.cmake
#
# EXPECTED_FILE holds the expected text (the configured web address) exactly,
# without a trailing newline.

cmake_minimum_required(VERSION 3.19)

foreach(variable XPM EXPECTED_FILE WORK_DIR)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "decode_qr.cmake: ${variable} is not set")
  endif()
endforeach()

include("${CMAKE_CURRENT_LIST_DIR}/qr_decode.cmake")

file(READ "${EXPECTED_FILE}" expected)
if(expected STREQUAL "")
  message(FATAL_ERROR "The expected text in ${EXPECTED_FILE} is empty.")
endif()

voltaro_decode_qr_xpm("${XPM}" "${WORK_DIR}" "${CONVERT}" "${ZBARIMG}" decoded)

if(NOT decoded STREQUAL expected)
  message(FATAL_ERROR
    "The QR code in ${XPM} holds the wrong text.\n"
    "  expected: [${expected}]\n"
    "  decoded:  [${decoded}]")
endif()
message(STATUS "The QR code in ${XPM} reads [${decoded}] as expected.")
