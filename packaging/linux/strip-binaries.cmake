# Run by CPack after it has installed into its staging folder and before it
# packs: strips the programs as Debian's own packages are stripped, removing
# also the .comment and .note sections that a plain strip keeps.
file(GLOB_RECURSE _programs LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/bin/*")
foreach(_program IN LISTS _programs)
  execute_process(
    COMMAND "${CPACK_VOLTARO_STRIP}" --remove-section=.comment --remove-section=.note
            --strip-unneeded "${_program}"
    RESULT_VARIABLE _result)
  if(NOT _result EQUAL 0)
    message(FATAL_ERROR "Could not strip ${_program}")
  endif()
endforeach()
