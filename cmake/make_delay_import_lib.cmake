# Makes a delay-load import library from a MinGW import library: same DLL,
# same functions (data exports cannot be delay-loaded and are left out).
# cmake -DNM=nm -DDLLTOOL=dlltool -DIMPORT_LIB=libversion.a -DOUT=dir/libversion.a
#       -P make_delay_import_lib.cmake
# Also writes dir/libversion.def, the list of the DLL's functions.
cmake_minimum_required(VERSION 3.19)

execute_process(COMMAND "${DLLTOOL}" --identify "${IMPORT_LIB}"
                OUTPUT_VARIABLE dll OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR dll STREQUAL "" OR dll MATCHES "[\n ]")
  message(FATAL_ERROR "${IMPORT_LIB} is not the import library of one DLL (${dll})")
endif()

execute_process(COMMAND "${NM}" "${IMPORT_LIB}" OUTPUT_VARIABLE symbols RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${NM} ${IMPORT_LIB} failed")
endif()
# A function has a call thunk (T name) beside its import slot (I __imp_name).
string(REGEX MATCHALL " T [A-Za-z0-9_@?$]+" thunks "${symbols}")
list(TRANSFORM thunks REPLACE "^ T " "")
string(REGEX MATCHALL "__imp_[A-Za-z0-9_@?$]+" slots "${symbols}")
list(TRANSFORM slots REPLACE "^__imp_" "")
set(functions "")
foreach(name IN LISTS thunks)
  if(name IN_LIST slots)
    list(APPEND functions "${name}")
  endif()
endforeach()
list(REMOVE_DUPLICATES functions)
list(SORT functions)
if(NOT functions)
  message(FATAL_ERROR "no functions found in ${IMPORT_LIB}")
endif()

get_filename_component(dir "${OUT}" DIRECTORY)
file(MAKE_DIRECTORY "${dir}")
get_filename_component(base "${OUT}" NAME_WE)
list(JOIN functions "\n  " exports)
file(WRITE "${dir}/${base}.def" "LIBRARY ${dll}\nEXPORTS\n  ${exports}\n")
execute_process(COMMAND "${DLLTOOL}" --input-def "${dir}/${base}.def" --dllname "${dll}"
                        --output-delaylib "${OUT}"
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${DLLTOOL} could not make ${OUT}")
endif()
