# The Windows installer (NSIS) and the portable zip, built on any host with
# Debian's makensis. Include from the top-level CMakeLists.txt after the
# voltaro target; does nothing unless the target platform is Windows.
#
# Targets (not part of "all"):
#   voltaro_windows_installer  ${VOLTARO_DIST_DIR}/voltaro-<version>-windows-x64-setup.exe
#   voltaro_windows_zip        ${VOLTARO_DIST_DIR}/voltaro-<version>-windows-x64.zip
#   voltaro_windows_packages   both
#
# The packaged program is a stripped copy of voltaro.exe.

include_guard(GLOBAL)

if(NOT WIN32)
  return()
endif()

set(VOLTARO_DIST_DIR "${PROJECT_SOURCE_DIR}/dist" CACHE PATH
    "Folder that receives the Windows installer and zip")
find_program(VOLTARO_MAKENSIS_EXECUTABLE NAMES makensis DOC "makensis (Debian: nsis)")

set(_voltaro_pkg_dir "${CMAKE_BINARY_DIR}/windows-package")
set(_voltaro_pkg_stage "${_voltaro_pkg_dir}/voltaro-${PROJECT_VERSION}-windows-x64")
set(VOLTARO_INSTALLER_FILE "${VOLTARO_DIST_DIR}/voltaro-${PROJECT_VERSION}-windows-x64-setup.exe")
set(VOLTARO_ZIP_FILE "${VOLTARO_DIST_DIR}/voltaro-${PROJECT_VERSION}-windows-x64.zip")
set(VOLTARO_INSTALLER_EXE "${_voltaro_pkg_stage}/voltaro.exe")
set(VOLTARO_INSTALLER_README "${_voltaro_pkg_stage}/README.txt")

# The version as the four numbers of a Windows version resource.
string(REPLACE "." ";" _voltaro_version_parts "${PROJECT_VERSION}")
list(LENGTH _voltaro_version_parts _voltaro_count)
while(_voltaro_count LESS 4)
  list(APPEND _voltaro_version_parts 0)
  math(EXPR _voltaro_count "${_voltaro_count} + 1")
endwhile()
list(JOIN _voltaro_version_parts "." VOLTARO_FILE_VERSION)
# Shown in "Apps & features"; the exe plus the uninstaller, in KiB.
set(VOLTARO_INSTALLED_SIZE_KB 6500)

# The read-me for Notepad: UTF-8 with a byte order mark, CRLF line ends.
configure_file("${PROJECT_SOURCE_DIR}/packaging/windows/readme.txt.in"
               "${_voltaro_pkg_dir}/readme.txt" @ONLY)
file(READ "${_voltaro_pkg_dir}/readme.txt" _voltaro_readme)
string(REPLACE "\n" "\r\n" _voltaro_readme "${_voltaro_readme}")
string(ASCII 239 187 191 _voltaro_bom)
file(WRITE "${_voltaro_pkg_dir}/README.txt.crlf" "${_voltaro_bom}${_voltaro_readme}")

configure_file("${PROJECT_SOURCE_DIR}/packaging/windows/voltaro.nsi.in"
               "${_voltaro_pkg_dir}/voltaro.nsi" @ONLY)

add_custom_command(
  OUTPUT "${VOLTARO_INSTALLER_EXE}" "${VOLTARO_INSTALLER_README}"
  COMMAND "${CMAKE_COMMAND}" -E make_directory "${_voltaro_pkg_stage}"
  COMMAND "${CMAKE_STRIP}" -o "${VOLTARO_INSTALLER_EXE}" "$<TARGET_FILE:voltaro>"
  COMMAND "${CMAKE_COMMAND}" -E copy "${_voltaro_pkg_dir}/README.txt.crlf" "${VOLTARO_INSTALLER_README}"
  DEPENDS voltaro "${_voltaro_pkg_dir}/README.txt.crlf"
  COMMENT "Staging the stripped voltaro.exe and its read-me"
  VERBATIM)

add_custom_command(
  OUTPUT "${VOLTARO_INSTALLER_FILE}"
  COMMAND "${CMAKE_COMMAND}" -E make_directory "${VOLTARO_DIST_DIR}"
  COMMAND "${VOLTARO_MAKENSIS_EXECUTABLE}" -V2 -INPUTCHARSET UTF8 "${_voltaro_pkg_dir}/voltaro.nsi"
  DEPENDS "${_voltaro_pkg_dir}/voltaro.nsi" "${VOLTARO_INSTALLER_EXE}" "${VOLTARO_INSTALLER_README}"
          "${VOLTARO_WINDOWS_RESOURCE_DIR}/voltaro.ico"
  COMMENT "Building the installer ${VOLTARO_INSTALLER_FILE}"
  VERBATIM)

add_custom_command(
  OUTPUT "${VOLTARO_ZIP_FILE}"
  COMMAND "${CMAKE_COMMAND}" -E make_directory "${VOLTARO_DIST_DIR}"
  COMMAND "${CMAKE_COMMAND}" -E rm -f "${VOLTARO_ZIP_FILE}"
  COMMAND "${CMAKE_COMMAND}" -E tar cf "${VOLTARO_ZIP_FILE}" --format=zip
          "voltaro-${PROJECT_VERSION}-windows-x64"
  WORKING_DIRECTORY "${_voltaro_pkg_dir}"
  DEPENDS "${VOLTARO_INSTALLER_EXE}" "${VOLTARO_INSTALLER_README}"
  COMMENT "Building the portable zip ${VOLTARO_ZIP_FILE}"
  VERBATIM)

add_custom_target(voltaro_windows_installer DEPENDS "${VOLTARO_INSTALLER_FILE}")
add_custom_target(voltaro_windows_zip DEPENDS "${VOLTARO_ZIP_FILE}")
# Both packages take the staged files; built side by side, each target
# would stage them at once over the other's (make -j8 failed so). The zip is
# made first, and the installer then finds them staged.
add_dependencies(voltaro_windows_installer voltaro_windows_zip)
add_custom_target(voltaro_windows_packages)
add_dependencies(voltaro_windows_packages voltaro_windows_installer voltaro_windows_zip)
if(NOT VOLTARO_MAKENSIS_EXECUTABLE)
  message(WARNING "makensis not found (Debian: nsis): voltaro_windows_installer will fail")
endif()

unset(_voltaro_pkg_dir)
unset(_voltaro_pkg_stage)
unset(_voltaro_version_parts)
unset(_voltaro_count)
unset(_voltaro_readme)
unset(_voltaro_bom)
