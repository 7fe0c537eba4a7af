# About page: publisher details fixed at build time, and the QR code picture
# that holds the publisher's web address.
#
# Include from the top-level CMakeLists.txt before the program's targets.
# Packagers set the details with -D options alone, for example
#   cmake -DVOLTARO_ABOUT_WEB_ADDRESS=https://example.com/ ...
#
# Produces, in ${VOLTARO_GENERATED_DIR} (= ${CMAKE_BINARY_DIR}/generated):
#   about_constants.h  inline constexpr char aboutOrganisationName[], aboutWebAddress[],
#                      aboutPhoneNumber[] and aboutQqNumber[] (UTF-8 text)
#   about_qr.xpm       static const char* const about_qr_xpm[]: 152 x 152 QR code
#                      of the web address (generated at build time by voltaro_qrxpm)
#   about_qr_2x.xpm    static const char* const about_qr_2x_xpm[]: the same code
#                      at 304 x 304, for screens scaled to 200 %
#
# Targets:
#   voltaro_about            INTERFACE library; link it to use the two files above
#                            (adds the include directory and orders the generation
#                            before the consumer compiles)
#   voltaro_about_generated  custom target that (re)generates both QR pictures
#   voltaro_about_qr_guard   helper of the above, not with Ninja (regenerates a
#                            deleted QR picture)
#   voltaro_qrxpm            the QR code tool (not built when VOLTARO_QRXPM_EXECUTABLE
#                            names an existing one, e.g. for cross builds)

include_guard(GLOBAL)

if(CMAKE_VERSION VERSION_LESS 3.19)
  message(FATAL_ERROR "About.cmake needs CMake 3.19 or newer (found ${CMAKE_VERSION}).")
endif()

set(VOLTARO_ABOUT_ORGANISATION_NAME "Voltaro 示例电子工作室" CACHE STRING
    "Name of the publishing organisation, shown as the link on the About page (UTF-8)")
set(VOLTARO_ABOUT_WEB_ADDRESS "https://voltaro.example.org/" CACHE STRING
    "Web address of the publisher (http:// or https://): target of the About page link and content of its QR code")
set(VOLTARO_ABOUT_PHONE_NUMBER "01012345678" CACHE STRING
    "Contact phone number shown on the About page (digits only)")
set(VOLTARO_ABOUT_QQ_NUMBER "123456789" CACHE STRING
    "Contact QQ account number shown on the About page (digits only)")
set(VOLTARO_QRXPM_EXECUTABLE "" CACHE FILEPATH
    "Existing qrxpm tool to run instead of building voltaro_qrxpm (needed when cross-compiling)")

# --- Validation -------------------------------------------------------------

if(VOLTARO_ABOUT_ORGANISATION_NAME STREQUAL "")
  message(FATAL_ERROR "VOLTARO_ABOUT_ORGANISATION_NAME must not be empty.")
endif()
if(NOT VOLTARO_ABOUT_WEB_ADDRESS MATCHES "^https?://[^ \t\r\n;]+$")
  message(FATAL_ERROR
    "VOLTARO_ABOUT_WEB_ADDRESS must start with http:// or https:// and contain no "
    "spaces or semicolons; got \"${VOLTARO_ABOUT_WEB_ADDRESS}\".")
endif()
if(NOT VOLTARO_ABOUT_PHONE_NUMBER MATCHES "^[0-9]+$")
  message(FATAL_ERROR
    "VOLTARO_ABOUT_PHONE_NUMBER must contain digits only; got \"${VOLTARO_ABOUT_PHONE_NUMBER}\".")
endif()
if(NOT VOLTARO_ABOUT_QQ_NUMBER MATCHES "^[0-9]+$")
  message(FATAL_ERROR
    "VOLTARO_ABOUT_QQ_NUMBER must contain digits only; got \"${VOLTARO_ABOUT_QQ_NUMBER}\".")
endif()

# --- Helpers -----------------------------------------------------------------

# Sets out_var to a C/C++ string literal (with its quotes) holding the bytes of
# value. Printable ASCII is kept as is (with " and \ escaped, and the second ?
# of ?? escaped against trigraphs); every other byte becomes an octal escape,
# so the literal holds the same UTF-8 bytes whatever the compiler's source and
# execution character sets are. configure_file's ESCAPE_QUOTES would escape
# the quotes alone; the organisation name and the web address may hold quotes,
# backslashes and any UTF-8, so they go through here.
function(_voltaro_c_string_literal out_var value)
  string(HEX "${value}" hex)
  string(LENGTH "${hex}" hex_length)
  set(literal "\"")
  set(previous 0)
  set(position 0)
  while(position LESS hex_length)
    string(SUBSTRING "${hex}" ${position} 2 byte_hex)
    math(EXPR byte "0x${byte_hex}")
    math(EXPR position "${position} + 2")
    if(byte EQUAL 34)                       # "
      string(APPEND literal "\\\"")
    elseif(byte EQUAL 92)                   # backslash
      string(APPEND literal "\\\\")
    elseif(byte EQUAL 63 AND previous EQUAL 63) # ??
      string(APPEND literal "\\?")
    elseif(byte GREATER_EQUAL 32 AND byte LESS_EQUAL 126)
      string(ASCII ${byte} character)
      string(APPEND literal "${character}")
    else()
      math(EXPR digit1 "${byte} / 64")
      math(EXPR digit2 "(${byte} / 8) % 8")
      math(EXPR digit3 "${byte} % 8")
      string(APPEND literal "\\${digit1}${digit2}${digit3}")
    endif()
    set(previous ${byte})
  endwhile()
  string(APPEND literal "\"")
  set(${out_var} "${literal}" PARENT_SCOPE)
endfunction()

# --- about_constants.h (written at configure time) ----------------------------

get_filename_component(_voltaro_about_source_root "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
set(VOLTARO_GENERATED_DIR "${CMAKE_BINARY_DIR}/generated")
file(MAKE_DIRECTORY "${VOLTARO_GENERATED_DIR}")

# The numbers are digits only (checked above) and go into the header as they
# are; the two free texts go in as escaped literals. configure_file leaves an
# unchanged header alone, so a new configure recompiles nothing.
_voltaro_c_string_literal(_voltaro_name_literal "${VOLTARO_ABOUT_ORGANISATION_NAME}")
_voltaro_c_string_literal(_voltaro_address_literal "${VOLTARO_ABOUT_WEB_ADDRESS}")
configure_file("${CMAKE_CURRENT_LIST_DIR}/about_constants.h.in"
               "${VOLTARO_GENERATED_DIR}/about_constants.h" @ONLY)

# --- about_qr.xpm (written at build time) -------------------------------------

if(VOLTARO_QRXPM_EXECUTABLE)
  if(NOT EXISTS "${VOLTARO_QRXPM_EXECUTABLE}")
    message(FATAL_ERROR "VOLTARO_QRXPM_EXECUTABLE names a missing file: ${VOLTARO_QRXPM_EXECUTABLE}")
  endif()
  set(_voltaro_qrxpm_command "${VOLTARO_QRXPM_EXECUTABLE}")
else()
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(QRENCODE REQUIRED IMPORTED_TARGET libqrencode)
  add_executable(voltaro_qrxpm "${_voltaro_about_source_root}/tools/qrxpm/qrxpm.cpp")
  target_link_libraries(voltaro_qrxpm PRIVATE PkgConfig::QRENCODE)
  target_compile_features(voltaro_qrxpm PRIVATE cxx_std_17)
  set(_voltaro_qrxpm_command voltaro_qrxpm)
endif()

# The address goes to the tool on its command line; this file carries it into
# the build's dependency graph so that a changed address regenerates the code.
# The value is named, not pasted, in CONTENT so that it is written as it is.
file(CONFIGURE OUTPUT "${VOLTARO_GENERATED_DIR}/about_qr_text.txt"
     CONTENT "@VOLTARO_ABOUT_WEB_ADDRESS@" @ONLY)

# qrxpm leaves an unchanged picture untouched; the stamp file records that
# the pictures are up to date, so the tool is not run again on every build.
add_custom_command(
  OUTPUT "${VOLTARO_GENERATED_DIR}/about_qr.stamp"
  BYPRODUCTS "${VOLTARO_GENERATED_DIR}/about_qr.xpm" "${VOLTARO_GENERATED_DIR}/about_qr_2x.xpm"
  COMMAND ${_voltaro_qrxpm_command} "${VOLTARO_ABOUT_WEB_ADDRESS}"
          "${VOLTARO_GENERATED_DIR}/about_qr.xpm" about_qr_xpm
  COMMAND ${_voltaro_qrxpm_command} "${VOLTARO_ABOUT_WEB_ADDRESS}"
          "${VOLTARO_GENERATED_DIR}/about_qr_2x.xpm" about_qr_2x_xpm 2
  COMMAND "${CMAKE_COMMAND}" -E touch "${VOLTARO_GENERATED_DIR}/about_qr.stamp"
  DEPENDS ${_voltaro_qrxpm_command} "${VOLTARO_GENERATED_DIR}/about_qr_text.txt"
  COMMENT "Generating the About page QR code (about_qr.xpm, about_qr_2x.xpm)"
  VERBATIM)
add_custom_target(voltaro_about_generated
  DEPENDS "${VOLTARO_GENERATED_DIR}/about_qr.stamp")

# Ninja re-runs a command whose byproduct is missing; other build systems
# (Makefiles among them) would not notice a deleted QR picture while its
# stamp is still there. For them this step, run before the check of the stamp,
# drops the stamp in that case.
if(NOT CMAKE_GENERATOR MATCHES "Ninja")
  set(_voltaro_qr_guard "${CMAKE_BINARY_DIR}/CMakeFiles/voltaro_about_qr_guard.cmake")
  file(CONFIGURE OUTPUT "${_voltaro_qr_guard}" @ONLY CONTENT
"if(NOT EXISTS \"@VOLTARO_GENERATED_DIR@/about_qr.xpm\" OR NOT EXISTS \"@VOLTARO_GENERATED_DIR@/about_qr_2x.xpm\")
  file(REMOVE \"@VOLTARO_GENERATED_DIR@/about_qr.stamp\")
endif()
")
  add_custom_target(voltaro_about_qr_guard
    COMMAND "${CMAKE_COMMAND}" -P "${_voltaro_qr_guard}"
    VERBATIM)
  add_dependencies(voltaro_about_generated voltaro_about_qr_guard)
endif()

add_library(voltaro_about INTERFACE)
target_include_directories(voltaro_about INTERFACE "${VOLTARO_GENERATED_DIR}")
add_dependencies(voltaro_about voltaro_about_generated)

unset(_voltaro_about_source_root)
unset(_voltaro_qr_guard)
unset(_voltaro_name_literal)
unset(_voltaro_address_literal)
