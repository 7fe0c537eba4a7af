# Windows: the program's DLLs come from the system folder only.
#
# Windows resolves a program's imports when it starts. For the KnownDLLs
# (kernel32, user32, gdi32, shell32, ole32, ...) it always takes the copy in
# System32, and comctl32 v6 comes through the manifest; every other DLL
# (version, uxtheme, oleacc for this program) it looks for in the program's
# own folder first, where any file of that name (a download beside
# voltaro.exe) would run its code in the program. So the program imports
# only kernel32 and the C runtime the ordinary way; every other DLL is
# delay-loaded: loaded at its first call, after src/app/dll_search_windows.cpp
# has restricted the search to System32. KnownDLLs are delay-loaded too:
# harmless on Windows, and Wine resolves its own system DLLs' dependencies
# (user32 and gdi32 need version.dll there) from the program's folder first,
# so under Wine only this keeps a planted DLL out, and the test can show it.
#
# How: for each of them a delay-load import library is made from the MinGW
# import library's functions (dlltool --output-delaylib), under the same file
# name in a folder that the program's link searches first. Every -l<name> on
# the link line, the toolkit's and the compiler's included, then takes the
# delay-load one.
#
# Include from the top-level CMakeLists.txt after the voltaro target.

include_guard(GLOBAL)

# Every DLL the toolkit and the compiler link to, but kernel32 (which the
# delay-load helper itself calls) and the C runtime (msvcrt, started before
# any of the program's code).
set(VOLTARO_DELAY_LOADED_DLLS
  version uxtheme oleacc user32 gdi32 comdlg32 winspool winmm shell32 shlwapi comctl32
  ole32 oleaut32 rpcrt4 advapi32 ws2_32 imm32 msimg32 usp10 gdiplus wininet)
# The KnownDLLs of Windows 10 and 11, which Windows always takes from System32,
# and comctl32, which the manifest takes from the side-by-side store: the only
# DLLs the program may import the ordinary way (tests/windows checks both).
set(VOLTARO_WINDOWS_KNOWN_DLLS
  advapi32 clbcatq combase comdlg32 coml2 difxapi gdi32 gdiplus imagehlp imm32 kernel32
  msctf msvcrt normaliz nsi ole32 oleaut32 psapi rpcrt4 sechost setupapi shcore shell32
  shlwapi user32 wldap32 ws2_32 comctl32)

if(WIN32 AND MINGW)
  if(NOT CMAKE_NM OR NOT CMAKE_DLLTOOL)
    message(FATAL_ERROR "Delay-loaded imports need nm and dlltool (CMAKE_NM, CMAKE_DLLTOOL)")
  endif()
  set(VOLTARO_DELAY_LIB_DIR "${CMAKE_BINARY_DIR}/delayload")
  set(_delay_libs "")
  foreach(name IN LISTS VOLTARO_DELAY_LOADED_DLLS)
    find_library(VOLTARO_IMPORT_LIB_${name} NAMES lib${name}.a REQUIRED NO_CMAKE_PATH NO_CMAKE_ENVIRONMENT_PATH)
    add_custom_command(
      OUTPUT "${VOLTARO_DELAY_LIB_DIR}/lib${name}.a"
      COMMAND "${CMAKE_COMMAND}" "-DNM=${CMAKE_NM}" "-DDLLTOOL=${CMAKE_DLLTOOL}"
              "-DIMPORT_LIB=${VOLTARO_IMPORT_LIB_${name}}"
              "-DOUT=${VOLTARO_DELAY_LIB_DIR}/lib${name}.a"
              -P "${CMAKE_CURRENT_LIST_DIR}/make_delay_import_lib.cmake"
      DEPENDS "${VOLTARO_IMPORT_LIB_${name}}" "${CMAKE_CURRENT_LIST_DIR}/make_delay_import_lib.cmake"
      COMMENT "Delay-load import library for ${name}"
      VERBATIM)
    list(APPEND _delay_libs "${VOLTARO_DELAY_LIB_DIR}/lib${name}.a")
  endforeach()
  add_custom_target(voltaro_delay_import_libs DEPENDS ${_delay_libs})
  add_dependencies(voltaro voltaro_delay_import_libs)
  target_link_directories(voltaro BEFORE PRIVATE "${VOLTARO_DELAY_LIB_DIR}")
  # The delay-load helper that the libraries call.
  target_link_libraries(voltaro PRIVATE delayimp)
  target_sources(voltaro PRIVATE "${PROJECT_SOURCE_DIR}/src/app/dll_search_windows.cpp")
  unset(_delay_libs)
endif()
