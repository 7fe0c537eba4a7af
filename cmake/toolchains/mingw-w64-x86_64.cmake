# Cross build for 64-bit Windows with Debian's MinGW-w64 compilers
# (g++-mingw-w64-x86-64-posix, binutils-mingw-w64-x86-64):
#
#   cmake -S . -B build-windows \
#         -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mingw-w64-x86_64.cmake \
#         -DwxWidgets_CONFIG_EXECUTABLE=<wxMSW prefix>/bin/wx-config \
#         -DVOLTARO_QRXPM_EXECUTABLE=<qrxpm built for the build machine>
#
# The posix thread model is used (std::thread and friends work); the program
# is linked statically, so it needs no MinGW DLL at run time. Test programs
# run through wine64 where CMake needs to run them (test discovery, CTest);
# set VOLTARO_WINE to another loader if needed.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(_voltaro_mingw x86_64-w64-mingw32)
find_program(CMAKE_C_COMPILER NAMES ${_voltaro_mingw}-gcc-posix ${_voltaro_mingw}-gcc REQUIRED)
find_program(CMAKE_CXX_COMPILER NAMES ${_voltaro_mingw}-g++-posix ${_voltaro_mingw}-g++ REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${_voltaro_mingw}-windres REQUIRED)
find_program(CMAKE_AR NAMES ${_voltaro_mingw}-gcc-ar-posix ${_voltaro_mingw}-ar)
find_program(CMAKE_RANLIB NAMES ${_voltaro_mingw}-gcc-ranlib-posix ${_voltaro_mingw}-ranlib)
find_program(CMAKE_OBJDUMP NAMES ${_voltaro_mingw}-objdump)
find_program(CMAKE_STRIP NAMES ${_voltaro_mingw}-strip)
find_program(CMAKE_NM NAMES ${_voltaro_mingw}-nm)
find_program(CMAKE_DLLTOOL NAMES ${_voltaro_mingw}-dlltool)

set(CMAKE_FIND_ROOT_PATH /usr/${_voltaro_mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
# Headers also outside the MinGW root: the toolkit's live in its own prefix,
# where FindwxWidgets looks for wx/version.h.
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# One self-contained executable: libgcc, libstdc++ and winpthread linked in.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

if(NOT DEFINED VOLTARO_WINE)
  find_program(VOLTARO_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
endif()
if(VOLTARO_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR "${VOLTARO_WINE}")
endif()
unset(_voltaro_mingw)
