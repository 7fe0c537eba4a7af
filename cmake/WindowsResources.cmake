# Windows program resources (icon and application manifest), see
# res/windows/voltaro.rc. Include from the top-level CMakeLists.txt, then add
# the variables below to the program target:
#
#   add_executable(voltaro WIN32 ... ${VOLTARO_WINDOWS_RESOURCES})
#   target_link_options(voltaro PRIVATE ${VOLTARO_WINDOWS_LINK_OPTIONS})
#
# VOLTARO_WINDOWS_RESOURCES     path of voltaro.rc on Windows, empty elsewhere
# VOLTARO_WINDOWS_LINK_OPTIONS  /MANIFEST:NO for MSVC-style linkers (the manifest
#                               comes from voltaro.rc, and a second one made by
#                               the linker would clash with it), empty elsewhere
# VOLTARO_WINDOWS_RESOURCE_DIR  folder holding voltaro.rc, voltaro.ico, voltaro.manifest

include_guard(GLOBAL)

get_filename_component(VOLTARO_WINDOWS_RESOURCE_DIR
                       "${CMAKE_CURRENT_LIST_DIR}/../res/windows" ABSOLUTE)

set(VOLTARO_WINDOWS_RESOURCES "")
set(VOLTARO_WINDOWS_LINK_OPTIONS "")

if(WIN32)
  enable_language(RC)
  set(VOLTARO_WINDOWS_RESOURCES "${VOLTARO_WINDOWS_RESOURCE_DIR}/voltaro.rc")
  # The resource compiler reads these two files, but CMake's dependency
  # scanning only follows #include lines; name them so that a changed icon or
  # manifest recompiles the resources.
  set_source_files_properties("${VOLTARO_WINDOWS_RESOURCES}" PROPERTIES
    OBJECT_DEPENDS "${VOLTARO_WINDOWS_RESOURCE_DIR}/voltaro.ico;${VOLTARO_WINDOWS_RESOURCE_DIR}/voltaro.manifest")
  if(MSVC)
    set(VOLTARO_WINDOWS_LINK_OPTIONS "/MANIFEST:NO")
  endif()
endif()
