# Checks the built voltaro.exe as Windows sees it:
#  - a 64-bit (PE32+, x86-64) program of the GUI subsystem (no console);
#  - it imports only DLLs that ship with Windows (no MinGW runtime, no
#    toolkit DLL), and the ordinary way only KNOWN_DLLS, which Windows never
#    takes from the program's folder;
#  - its resources are the icon group ID_ICON1, one 32 x 32 32-bit image
#    with alpha that shows the program icon picture, and the manifest
#    (RT_MANIFEST 1), byte for byte the one in res/windows.
#
# cmake -DEXE=voltaro.exe -DOBJDUMP=objdump -DWRESTOOL=wrestool -DICOTOOL=icotool
#       -DCONVERT=convert -DCOMPARE=compare -DRESOURCE_DIR=res/windows
#       -DPICTURE=res/pictures/app_icon.xpm -DWORK_DIR=dir -DKNOWN_DLLS="kernel32;user32;..."
#       -P check_exe.cmake

cmake_minimum_required(VERSION 3.19)

foreach(variable EXE OBJDUMP WRESTOOL ICOTOOL CONVERT COMPARE RESOURCE_DIR PICTURE WORK_DIR KNOWN_DLLS)
  if(NOT DEFINED ${variable} OR "${${variable}}" STREQUAL "" OR "${${variable}}" MATCHES "NOTFOUND$")
    message(FATAL_ERROR "check_exe.cmake: ${variable} is not set")
  endif()
endforeach()

set(errors "")
macro(fail text)
  string(APPEND errors "  ${text}\n")
endmacro()

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")

# --- Headers and import table -------------------------------------------------
execute_process(COMMAND "${OBJDUMP}" -p "${EXE}" OUTPUT_VARIABLE headers RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} -p ${EXE} failed")
endif()
if(NOT headers MATCHES "file format pei-x86-64")
  fail("not a 64-bit PE file (pei-x86-64)")
endif()
if(NOT headers MATCHES "Magic[ \t]+020b")
  fail("the optional header is not PE32+ (Magic 020b)")
endif()
if(NOT headers MATCHES "Subsystem[ \t]+0+2[ \t]+\\(Windows GUI\\)")
  fail("the subsystem is not Windows GUI: a console window would open")
endif()

# DLLs that every Windows installation has.
set(system_dlls
  advapi32.dll comctl32.dll comdlg32.dll gdi32.dll gdiplus.dll imm32.dll kernel32.dll
  msimg32.dll msvcrt.dll ole32.dll oleacc.dll oleaut32.dll rpcrt4.dll shell32.dll
  shlwapi.dll user32.dll usp10.dll uxtheme.dll version.dll winmm.dll winspool.drv
  winhttp.dll ws2_32.dll)
string(REGEX MATCHALL "DLL Name: [^\r\n]+" imports "${headers}")
list(TRANSFORM imports REPLACE "^DLL Name: " "")
list(LENGTH imports import_count)
if(import_count EQUAL 0)
  fail("no import table found")
endif()
foreach(dll IN LISTS imports)
  string(TOLOWER "${dll}" lower)
  if(NOT lower IN_LIST system_dlls)
    fail("imports ${dll}, which does not ship with Windows")
  endif()
  # Every other DLL Windows would look for in the program's folder first,
  # where a planted file of that name would be loaded: such DLLs are
  # delay-loaded after the program has restricted the search to System32.
  string(REGEX REPLACE "\\.dll$" "" stem "${lower}")
  if(NOT stem IN_LIST KNOWN_DLLS)
    fail("imports ${dll} the ordinary way; it is no KnownDLL and must be delay-loaded")
  endif()
endforeach()
# Delay-loaded DLLs are not in the import table (GNU ld leaves the PE
# header's delay-import entry empty); their descriptors name them in the file.
file(STRINGS "${EXE}" named_dlls REGEX "^[A-Za-z0-9_]+\\.[Dd][Ll][Ll]$")
string(TOLOWER "${imports};${named_dlls}" lower_imports)
foreach(needed kernel32.dll user32.dll gdi32.dll comctl32.dll)
  if(NOT needed IN_LIST lower_imports)
    fail("neither imports nor delay-loads ${needed}: not a toolkit GUI program?")
  endif()
endforeach()

# --- Resources ----------------------------------------------------------------
execute_process(COMMAND "${WRESTOOL}" -l "${EXE}" OUTPUT_VARIABLE listing RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${WRESTOOL} -l ${EXE} failed")
endif()
if(NOT listing MATCHES "--type=14 --name='?ID_ICON1'? ")
  fail("no icon group named ID_ICON1 (wrestool -l:\n${listing})")
endif()
if(NOT listing MATCHES "--type=24 --name=1 ")
  fail("no manifest resource 1 of type 24 (wrestool -l:\n${listing})")
endif()

# The manifest, byte for byte.
set(manifest "${WORK_DIR}/manifest.xml")
execute_process(COMMAND "${WRESTOOL}" -x --raw --type=24 --name=1 -o "${manifest}" "${EXE}"
                RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT EXISTS "${manifest}")
  fail("the manifest cannot be extracted")
else()
  file(READ "${manifest}" extracted_hex HEX)
  file(READ "${RESOURCE_DIR}/voltaro.manifest" expected_hex HEX)
  if(NOT extracted_hex STREQUAL expected_hex)
    file(READ "${manifest}" text)
    fail("the manifest differs from res/windows/voltaro.manifest:\n${text}")
  endif()
endif()

# The icon: one 32 x 32 image with 32-bit colour, showing the program icon
# picture including its transparency.
set(icon "${WORK_DIR}/icon.ico")
execute_process(COMMAND "${WRESTOOL}" -x --type=14 --name=ID_ICON1 -o "${icon}" "${EXE}"
                RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT EXISTS "${icon}")
  fail("the icon group ID_ICON1 cannot be extracted")
else()
  execute_process(COMMAND "${ICOTOOL}" -l "${icon}" OUTPUT_VARIABLE images)
  string(STRIP "${images}" images)
  if(NOT images MATCHES "^--icon --index=1 --width=32 --height=32 --bit-depth=32 [^\n]*$")
    fail("ID_ICON1 is not one 32 x 32 32-bit image: ${images}")
  endif()
  execute_process(COMMAND "${ICOTOOL}" -x -o "${WORK_DIR}/icon.png" "${icon}" RESULT_VARIABLE result)
  execute_process(COMMAND "${ICOTOOL}" -x -o "${WORK_DIR}/resource_icon.png" "${RESOURCE_DIR}/voltaro.ico"
                  RESULT_VARIABLE result1)
  execute_process(COMMAND "${CONVERT}" "${PICTURE}" "PNG32:${WORK_DIR}/picture.png" RESULT_VARIABLE result2)
  if(NOT result EQUAL 0 OR NOT result1 EQUAL 0 OR NOT result2 EQUAL 0)
    fail("the icons or the picture cannot be converted to PNG")
  else()
    # Exactly the pixels, alpha included, of res/windows/voltaro.ico.
    execute_process(COMMAND "${COMPARE}" -metric AE "${WORK_DIR}/icon.png" "${WORK_DIR}/resource_icon.png" null:
                    ERROR_VARIABLE differing)
    string(STRIP "${differing}" differing)
    if(NOT differing STREQUAL "0")
      fail("the icon differs from res/windows/voltaro.ico in ${differing} pixels")
    endif()
    # The same picture as app_icon.xpm. The icon's edges are anti-aliased in
    # its alpha, where the XPM has only opaque and transparent pixels: both
    # are cut at half opacity and laid on magenta before comparing.
    foreach(name icon picture)
      execute_process(COMMAND "${CONVERT}" "${WORK_DIR}/${name}.png"
                              ( +clone -alpha extract -threshold 50% ) -alpha off
                              -compose copy_opacity -composite -background magenta -flatten
                              "${WORK_DIR}/${name}_cut.png")
    endforeach()
    execute_process(COMMAND "${COMPARE}" -metric AE -fuzz 2% "${WORK_DIR}/icon_cut.png" "${WORK_DIR}/picture_cut.png" null:
                    ERROR_VARIABLE differing)
    string(STRIP "${differing}" differing)
    if(NOT differing STREQUAL "0")
      fail("the icon differs from app_icon.xpm in ${differing} pixels")
    endif()
    execute_process(COMMAND "${CONVERT}" "${WORK_DIR}/icon.png" -alpha extract -threshold 50% -format "%[fx:round(mean*w*h)]" info:
                    OUTPUT_VARIABLE opaque)
    if(NOT opaque GREATER 0 OR NOT opaque LESS 1024)
      fail("the icon has ${opaque} opaque pixels of 1024: its background is not transparent")
    endif()
  endif()
endif()

if(NOT errors STREQUAL "")
  message(FATAL_ERROR "${EXE}:\n${errors}")
endif()
message(STATUS "${EXE}: 64-bit GUI program importing only ${imports}; ID_ICON1 and the manifest are right")
