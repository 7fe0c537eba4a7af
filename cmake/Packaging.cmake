# Installation and the Debian package.
#
# Include from the top-level CMakeLists.txt after the voltaro target (and after
# About.cmake, whose web address and organisation name it uses).
#
#   cmake --install BUILD [--prefix /usr]      installs the program; DESTDIR works
#   scripts/package-deb.sh                     builds dist/voltaro_<version>_<arch>.deb
#
# On Linux it also installs what desktops and software centres look for, all
# named after the application id VOLTARO_APP_ID:
#   bin/voltaro
#   share/applications/<id>.desktop
#   share/icons/hicolor/scalable/apps/<id>.svg
#   share/icons/hicolor/<N>x<N>/apps/<id>.png    N = 16 24 32 48 64 128 256,
#                                                rendered at build time with rsvg-convert
#   share/metainfo/<id>.metainfo.xml
#   share/man/man1/voltaro.1.gz
#   share/doc/voltaro/copyright, changelog.gz
#
# Tests (registered when VOLTARO_BUILD_TESTS or VOLTARO_PACKAGE_TESTS is on):
# tests/package/CMakeLists.txt.

include_guard(GLOBAL)
include(GNUInstallDirs)

set(VOLTARO_APP_ID "org.example.Voltaro" CACHE STRING
    "Application id in reverse-DNS form: the name of the desktop entry, the icons and the AppStream file")
set(VOLTARO_PACKAGE_MAINTAINER "Voltaro Packaging Team <packages@voltaro.example.org>" CACHE STRING
    "Maintainer of the Debian package, \"Name <address>\"")
set(VOLTARO_PROJECT_LICENSE "LicenseRef-proprietary" CACHE STRING
    "SPDX licence expression of the program, written into the AppStream data and the Debian copyright file")
option(VOLTARO_PACKAGE_TESTS
       "Register the tests of the built Debian package (lintian, install into a fresh debootstrap root)" OFF)

# The id names files and is the desktop's D-Bus style name: at least three
# dot-separated parts of letters, digits and underscores, none starting with a
# digit (a domain with a hyphen writes it as an underscore).
if(NOT VOLTARO_APP_ID MATCHES "^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)+\\.[A-Za-z_][A-Za-z0-9_]*$")
  message(FATAL_ERROR
    "VOLTARO_APP_ID must be a reverse-DNS name such as org.example.Voltaro (letters, digits "
    "and underscores, at least three parts, none starting with a digit); got \"${VOLTARO_APP_ID}\".")
endif()
if(NOT VOLTARO_PACKAGE_MAINTAINER MATCHES "^[^<>]+ <[^<> ]+@[^<> ]+>$")
  message(FATAL_ERROR
    "VOLTARO_PACKAGE_MAINTAINER must look like \"Name <address>\"; got \"${VOLTARO_PACKAGE_MAINTAINER}\".")
endif()

install(TARGETS voltaro RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

if(NOT CMAKE_SYSTEM_NAME STREQUAL "Linux")
  return()
endif()

set(_voltaro_linux_dir "${PROJECT_SOURCE_DIR}/packaging/linux")
set(VOLTARO_PACKAGING_DIR "${CMAKE_BINARY_DIR}/packaging")
file(MAKE_DIRECTORY "${VOLTARO_PACKAGING_DIR}")

# GTK names the window's X11 class after the program: its name with the first
# letter in upper case. Launchers match the desktop entry to the running
# window by it (StartupWMClass).
get_target_property(_voltaro_output_name voltaro OUTPUT_NAME)
if(NOT _voltaro_output_name)
  set(_voltaro_output_name voltaro)
endif()
string(SUBSTRING "${_voltaro_output_name}" 0 1 _voltaro_first)
string(SUBSTRING "${_voltaro_output_name}" 1 -1 _voltaro_rest)
string(TOUPPER "${_voltaro_first}" _voltaro_first)
set(VOLTARO_WM_CLASS "${_voltaro_first}${_voltaro_rest}")

# Release date: SOURCE_DATE_EPOCH when set (string(TIMESTAMP) honours it), else
# the date of the last commit, else today. Same sources, same files.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  find_package(Git QUIET)
  if(GIT_FOUND AND EXISTS "${PROJECT_SOURCE_DIR}/.git")
    execute_process(COMMAND "${GIT_EXECUTABLE}" log -1 --format=%ct
                    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
                    OUTPUT_VARIABLE _voltaro_commit_time
                    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  endif()
endif()
if(_voltaro_commit_time MATCHES "^[0-9]+$")
  set(_voltaro_saved_epoch "$ENV{SOURCE_DATE_EPOCH}")
  set(ENV{SOURCE_DATE_EPOCH} "${_voltaro_commit_time}")
endif()
string(TIMESTAMP VOLTARO_RELEASE_DATE "%Y-%m-%d" UTC)
string(TIMESTAMP VOLTARO_RELEASE_YEAR "%Y" UTC)
string(TIMESTAMP _voltaro_weekday "%a" UTC)
string(TIMESTAMP _voltaro_month "%b" UTC)
string(TIMESTAMP _voltaro_rest_of_date "%d ${_voltaro_month} %Y %H:%M:%S +0000" UTC)
set(VOLTARO_RELEASE_RFC2822 "${_voltaro_weekday}, ${_voltaro_rest_of_date}")
string(TIMESTAMP VOLTARO_MAN_DATE "%B %Y" UTC)
if(_voltaro_commit_time MATCHES "^[0-9]+$")
  if(_voltaro_saved_epoch STREQUAL "")
    unset(ENV{SOURCE_DATE_EPOCH})
  else()
    set(ENV{SOURCE_DATE_EPOCH} "${_voltaro_saved_epoch}")
  endif()
endif()

# The text files, filled in at configure time.
configure_file("${_voltaro_linux_dir}/voltaro.desktop.in"
               "${VOLTARO_PACKAGING_DIR}/${VOLTARO_APP_ID}.desktop" @ONLY)
configure_file("${_voltaro_linux_dir}/voltaro.metainfo.xml.in"
               "${VOLTARO_PACKAGING_DIR}/${VOLTARO_APP_ID}.metainfo.xml" @ONLY)
configure_file("${_voltaro_linux_dir}/voltaro.1.in"
               "${VOLTARO_PACKAGING_DIR}/voltaro.1" @ONLY)
# The licence paragraph of the Debian copyright file.
if(VOLTARO_PROJECT_LICENSE STREQUAL "LicenseRef-proprietary")
  set(VOLTARO_LICENSE_TEXT
" All rights reserved by the copyright holder. Ask the publisher at
 ${VOLTARO_ABOUT_WEB_ADDRESS} for the terms under which Voltaro may be
 copied and passed on.")
elseif(EXISTS "/usr/share/common-licenses/${VOLTARO_PROJECT_LICENSE}")
  set(VOLTARO_LICENSE_TEXT
" On Debian systems, the complete text of this licence is in
 /usr/share/common-licenses/${VOLTARO_PROJECT_LICENSE}.")
else()
  set(VOLTARO_LICENSE_TEXT
" The complete text of this licence is published at
 https://spdx.org/licenses/${VOLTARO_PROJECT_LICENSE}.html")
endif()
configure_file("${_voltaro_linux_dir}/copyright.in"
               "${VOLTARO_PACKAGING_DIR}/copyright" @ONLY)
configure_file("${_voltaro_linux_dir}/changelog.in"
               "${VOLTARO_PACKAGING_DIR}/changelog" @ONLY)

# Compressed at build time, as man and Debian expect them: best compression,
# no name or time stamp in the header.
find_program(VOLTARO_GZIP gzip REQUIRED)
set(_voltaro_gzipped "")
foreach(_voltaro_file voltaro.1 changelog)
  add_custom_command(
    OUTPUT "${VOLTARO_PACKAGING_DIR}/${_voltaro_file}.gz"
    COMMAND "${VOLTARO_GZIP}" -9nf -k "${VOLTARO_PACKAGING_DIR}/${_voltaro_file}"
    DEPENDS "${VOLTARO_PACKAGING_DIR}/${_voltaro_file}"
    COMMENT "Compressing ${_voltaro_file}"
    VERBATIM)
  list(APPEND _voltaro_gzipped "${VOLTARO_PACKAGING_DIR}/${_voltaro_file}.gz")
endforeach()

# Icons. The scalable icon is the program's own drawing; each PNG is rendered
# from the drawing made for its size in packaging/linux/icons when there is one
# (small sizes, drawn on their own pixel grid), else from the scalable one.
set(VOLTARO_ICON_SIZES 16 24 32 48 64 128 256)
set(VOLTARO_ICON_SVG "${PROJECT_SOURCE_DIR}/res/svg/app_icon.svg")
set(VOLTARO_ICON_DIR "${VOLTARO_PACKAGING_DIR}/icons/hicolor")
find_program(VOLTARO_RSVG_CONVERT rsvg-convert)
if(NOT VOLTARO_RSVG_CONVERT)
  message(FATAL_ERROR
    "rsvg-convert is needed to render the program's icons (Debian: apt-get install librsvg2-bin).")
endif()
set(_voltaro_pngs "")
foreach(_voltaro_size IN LISTS VOLTARO_ICON_SIZES)
  set(_voltaro_source "${_voltaro_linux_dir}/icons/app_icon-${_voltaro_size}.svg")
  if(NOT EXISTS "${_voltaro_source}")
    set(_voltaro_source "${VOLTARO_ICON_SVG}")
  endif()
  set(_voltaro_png "${VOLTARO_ICON_DIR}/${_voltaro_size}x${_voltaro_size}/apps/${VOLTARO_APP_ID}.png")
  add_custom_command(
    OUTPUT "${_voltaro_png}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${VOLTARO_ICON_DIR}/${_voltaro_size}x${_voltaro_size}/apps"
    COMMAND "${VOLTARO_RSVG_CONVERT}" --width ${_voltaro_size} --height ${_voltaro_size}
            --format png --output "${_voltaro_png}" "${_voltaro_source}"
    DEPENDS "${_voltaro_source}"
    COMMENT "Rendering the ${_voltaro_size}x${_voltaro_size} icon"
    VERBATIM)
  list(APPEND _voltaro_pngs "${_voltaro_png}")
  install(FILES "${_voltaro_png}"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_voltaro_size}x${_voltaro_size}/apps")
endforeach()
add_custom_target(voltaro_desktop_files ALL DEPENDS ${_voltaro_pngs} ${_voltaro_gzipped})

install(FILES "${VOLTARO_ICON_SVG}"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps"
        RENAME "${VOLTARO_APP_ID}.svg")
install(FILES "${VOLTARO_PACKAGING_DIR}/${VOLTARO_APP_ID}.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${VOLTARO_PACKAGING_DIR}/${VOLTARO_APP_ID}.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES "${VOLTARO_PACKAGING_DIR}/voltaro.1.gz"
        DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
# Named after the package, not the project: share/doc/voltaro.
install(FILES "${VOLTARO_PACKAGING_DIR}/copyright" "${VOLTARO_PACKAGING_DIR}/changelog.gz"
        DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/doc/voltaro")

# --- Debian package (CPack) ---------------------------------------------------

find_program(VOLTARO_DPKG dpkg)
if(VOLTARO_DPKG)
  execute_process(COMMAND "${VOLTARO_DPKG}" --print-architecture
                  OUTPUT_VARIABLE VOLTARO_DEB_ARCHITECTURE
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
else()
  set(VOLTARO_DEB_ARCHITECTURE amd64)
endif()
set(VOLTARO_DEB_FILE_NAME "voltaro_${PROJECT_VERSION}_${VOLTARO_DEB_ARCHITECTURE}.deb")
# For scripts/package-deb.sh: the name of the file that cpack writes.
file(WRITE "${VOLTARO_PACKAGING_DIR}/deb-file-name" "${VOLTARO_DEB_FILE_NAME}\n")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME voltaro)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "${VOLTARO_ABOUT_ORGANISATION_NAME}")
set(CPACK_PACKAGE_CONTACT "${VOLTARO_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "electronics bench calculator for resistors and dividers")
set(CPACK_PACKAGE_DESCRIPTION
"Voltaro is a small desktop calculator for everyday electronics work, with
a Simplified Chinese interface. Its pages solve a series voltage divider,
two resistors in parallel, the setting resistors of an adjustable
three-terminal regulator and a three-resistor node voltage divider for
whichever quantity is missing, read the value and tolerance of four- and
five-band colour-coded resistors, and decode SMD resistor markings
(three- and four-digit codes and EIA-96 precision codes).")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
find_program(VOLTARO_STRIP NAMES "${CMAKE_STRIP}" strip)
set(CPACK_VOLTARO_STRIP "${VOLTARO_STRIP}")
set(CPACK_PRE_BUILD_SCRIPTS "${_voltaro_linux_dir}/strip-binaries.cmake")
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME "${VOLTARO_DEB_FILE_NAME}")
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE "${VOLTARO_DEB_ARCHITECTURE}")
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${VOLTARO_ABOUT_WEB_ADDRESS}")
# Library dependencies come from the binary (dpkg-shlibdeps); every text of
# the window is Chinese, so a CJK font is needed as well.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wqy-zenhei | fonts-noto-cjk")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)

unset(_voltaro_linux_dir)
unset(_voltaro_output_name)
unset(_voltaro_first)
unset(_voltaro_rest)
unset(_voltaro_commit_time)
unset(_voltaro_saved_epoch)
unset(_voltaro_weekday)
unset(_voltaro_month)
unset(_voltaro_rest_of_date)
unset(_voltaro_gzipped)
unset(_voltaro_pngs)
unset(_voltaro_source)
unset(_voltaro_png)
unset(_voltaro_size)
unset(_voltaro_file)
