# Compiles the Windows resource script with windres and checks what it holds:
# exactly three resources, namely the icon group "ID_ICON1" with one 32 x 32,
# 32-bit image, that image, and the application manifest (type 24, id 1)
# requesting asInvoker and Common Controls 6.0.0.0 for amd64. Also checks the
# icon file itself.
#
# cmake -DWINDRES=x86_64-w64-mingw32-windres -DRC_FILE=res/windows/voltaro.rc
#       -DWORK_DIR=dir [-DPREPROCESSOR=c++] -P check_windows_resources.cmake
#
# PREPROCESSOR: a GCC-compatible compiler used as windres's C preprocessor,
# for systems without the MinGW gcc that windres looks for by default.

cmake_minimum_required(VERSION 3.19)

foreach(variable RC_FILE WORK_DIR)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "check_windows_resources.cmake: ${variable} is not set")
  endif()
endforeach()
if(NOT WINDRES OR NOT EXISTS "${WINDRES}")
  message(FATAL_ERROR "windres was not found (got \"${WINDRES}\"); install binutils-mingw-w64-x86-64.")
endif()

get_filename_component(RC_FILE "${RC_FILE}" ABSOLUTE)
get_filename_component(resource_dir "${RC_FILE}" DIRECTORY)
set(icon "${resource_dir}/voltaro.ico")
set(manifest "${resource_dir}/voltaro.manifest")
set(errors "")

# --- The icon file: one 32 x 32 image with 32 bits per pixel -----------------

# Reads a little-endian unsigned number of <bytes> bytes at <offset> from the
# hex dump <hex>.
function(read_le hex offset bytes out_var)
  set(value 0)
  set(index ${bytes})
  while(index GREATER 0)
    math(EXPR index "${index} - 1")
    math(EXPR position "(${offset} + ${index}) * 2")
    string(SUBSTRING "${hex}" ${position} 2 byte)
    math(EXPR value "${value} * 256 + 0x${byte}")
  endwhile()
  set(${out_var} ${value} PARENT_SCOPE)
endfunction()

if(NOT EXISTS "${icon}")
  string(APPEND errors "  the icon ${icon} is missing\n")
else()
  file(READ "${icon}" icon_hex HEX)
  string(LENGTH "${icon_hex}" icon_hex_length)
  math(EXPR icon_size "${icon_hex_length} / 2")
  if(icon_size LESS 22)
    string(APPEND errors "  ${icon} is too short (${icon_size} bytes) for an icon file\n")
  else()
    read_le("${icon_hex}" 0 2 reserved)
    read_le("${icon_hex}" 2 2 type)
    read_le("${icon_hex}" 4 2 count)
    read_le("${icon_hex}" 6 1 width)
    read_le("${icon_hex}" 7 1 height)
    read_le("${icon_hex}" 12 2 bits)
    read_le("${icon_hex}" 14 4 image_size)
    read_le("${icon_hex}" 18 4 image_offset)
    if(NOT reserved EQUAL 0 OR NOT type EQUAL 1)
      string(APPEND errors "  ${icon} is not an icon file (reserved ${reserved}, type ${type})\n")
    elseif(NOT count EQUAL 1)
      string(APPEND errors "  ${icon} holds ${count} images, not 1\n")
    elseif(NOT width EQUAL 32 OR NOT height EQUAL 32 OR NOT bits EQUAL 32)
      string(APPEND errors "  the icon image is ${width} x ${height} at ${bits} bits, not 32 x 32 at 32 bits\n")
    else()
      math(EXPR image_end "${image_offset} + ${image_size}")
      math(EXPR image_offset_plus_26 "${image_offset} + 26")
      if(image_end GREATER icon_size OR image_offset_plus_26 GREATER icon_size)
        string(APPEND errors "  the icon's image data lies outside the file\n")
      else()
        # The image itself: a PNG (RGBA) or a DIB (BITMAPINFOHEADER, twice the height).
        math(EXPR hex_offset "${image_offset} * 2")
        string(SUBSTRING "${icon_hex}" ${hex_offset} 16 signature)
        if(signature STREQUAL "89504e470d0a1a0a")
          # IHDR numbers are big-endian.
          string(SUBSTRING "${icon_hex}" ${hex_offset} 52 png_head)
          string(SUBSTRING "${png_head}" 32 8 png_width)
          string(SUBSTRING "${png_head}" 40 8 png_height)
          string(SUBSTRING "${png_head}" 48 2 png_depth)
          string(SUBSTRING "${png_head}" 50 2 png_colour_type)
          if(NOT png_width STREQUAL "00000020" OR NOT png_height STREQUAL "00000020"
             OR NOT png_depth STREQUAL "08" OR NOT png_colour_type STREQUAL "06")
            string(APPEND errors "  the icon's PNG image is not 32 x 32 RGBA with 8 bits per channel\n")
          endif()
        else()
          read_le("${icon_hex}" ${image_offset} 4 dib_header_size)
          math(EXPR field "${image_offset} + 4")
          read_le("${icon_hex}" ${field} 4 dib_width)
          math(EXPR field "${image_offset} + 8")
          read_le("${icon_hex}" ${field} 4 dib_height)
          math(EXPR field "${image_offset} + 14")
          read_le("${icon_hex}" ${field} 2 dib_bits)
          if(NOT dib_header_size EQUAL 40 OR NOT dib_width EQUAL 32 OR NOT dib_height EQUAL 64
             OR NOT dib_bits EQUAL 32)
            string(APPEND errors
              "  the icon's bitmap is not a 32 x 32, 32-bit DIB (header ${dib_header_size}, "
              "${dib_width} x ${dib_height}/2, ${dib_bits} bits)\n")
          endif()
        endif()
      endif()
    endif()
  endif()
endif()

# --- The manifest source -------------------------------------------------------

if(NOT EXISTS "${manifest}")
  string(APPEND errors "  the manifest ${manifest} is missing\n")
else()
  file(READ "${manifest}" manifest_text)
  string(REGEX REPLACE "[ \t\r\n]+" " " flat_manifest "${manifest_text}")
  foreach(pattern
      "^<\\?xml version=\"1\\.0\" encoding=\"UTF-8\" standalone=\"yes\"\\?>"
      "<assembly xmlns=\"urn:schemas-microsoft-com:asm\\.v1\" manifestVersion=\"1\\.0\">"
      "<requestedExecutionLevel level=\"asInvoker\" uiAccess=\"false\" ?/>"
      "<dependency> ?<dependentAssembly> ?<assemblyIdentity type=\"win32\" name=\"Microsoft\\.Windows\\.Common-Controls\" version=\"6\\.0\\.0\\.0\" processorArchitecture=\"amd64\" publicKeyToken=\"6595b64144ccf1df\" language=\"\\*\" ?/> ?</dependentAssembly> ?</dependency>"
      # Sharp at every dpi: per-monitor awareness (v2 from Windows 10 1703,
      # else v1), and "true/pm" for Windows 8.1 and 10 before 1607.
      "<application xmlns=\"urn:schemas-microsoft-com:asm\\.v3\"> ?<windowsSettings>"
      "<dpiAware xmlns=\"http://schemas\\.microsoft\\.com/SMI/2005/WindowsSettings\">true/pm</dpiAware>"
      "<dpiAwareness xmlns=\"http://schemas\\.microsoft\\.com/SMI/2016/WindowsSettings\">PerMonitorV2, PerMonitor</dpiAwareness>"
      "</windowsSettings> ?</application> ?</assembly> ?$")
    if(NOT flat_manifest MATCHES "${pattern}")
      string(APPEND errors "  the manifest does not match ${pattern}\n")
    endif()
  endforeach()
  # Every element that is opened is closed.
  string(REGEX MATCHALL "<[A-Za-z][A-Za-z]*[ >]" opened "${flat_manifest}")
  string(REGEX MATCHALL "</[A-Za-z]+>" closed "${flat_manifest}")
  string(REGEX MATCHALL "/>" self_closed "${flat_manifest}")
  list(LENGTH opened opened_count)
  list(LENGTH closed closed_count)
  list(LENGTH self_closed self_closed_count)
  math(EXPR closed_count "${closed_count} + ${self_closed_count}")
  if(NOT opened_count EQUAL closed_count)
    string(APPEND errors "  the manifest opens ${opened_count} elements but closes ${closed_count}\n")
  endif()
endif()

if(NOT errors STREQUAL "")
  message(FATAL_ERROR "Windows resource files are wrong:\n${errors}")
endif()

# --- Compile with windres -------------------------------------------------------

set(preprocessor_options "")
if(PREPROCESSOR)
  list(APPEND preprocessor_options "--preprocessor=${PREPROCESSOR}"
       --preprocessor-arg=-E --preprocessor-arg=-xc --preprocessor-arg=-DRC_INVOKED)
endif()

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
foreach(format res coff)
  if(format STREQUAL "res")
    set(output "${WORK_DIR}/voltaro.res")
  else()
    set(output "${WORK_DIR}/voltaro_rc.o")
  endif()
  execute_process(
    COMMAND "${WINDRES}" ${preprocessor_options} --target=pe-x86-64
            --input-format=rc --output-format=${format} "--input=${RC_FILE}" "--output=${output}"
    WORKING_DIRECTORY "${WORK_DIR}"
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output_text
    ERROR_VARIABLE error_text)
  if(NOT result EQUAL 0 OR NOT EXISTS "${output}")
    message(FATAL_ERROR "windres could not compile ${RC_FILE} to ${format} (${result}):\n${output_text}\n${error_text}")
  endif()
endforeach()

# --- Read back what the object file holds --------------------------------------

execute_process(
  COMMAND "${WINDRES}" --input-format=coff --output-format=rc
          "--input=${WORK_DIR}/voltaro_rc.o" "--output=${WORK_DIR}/decompiled.rc"
  RESULT_VARIABLE result
  ERROR_VARIABLE error_text)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "windres could not read back ${WORK_DIR}/voltaro_rc.o:\n${error_text}")
endif()
file(READ "${WORK_DIR}/decompiled.rc" decompiled)

# windres writes a comment before each resource: "/* Type: T\n\n   Name: N.  */"
# for the first of its type, "/* Name: N.  */" for the next ones.
string(REGEX MATCHALL "/\\* (Type: [^\n]*\n\n   )?Name: [^\n]*\\*/" comments "${decompiled}")
set(resources "")
set(type "")
foreach(comment IN LISTS comments)
  if(comment MATCHES "^/\\* Type: ([^\n]*)\n")
    set(type "${CMAKE_MATCH_1}")
  endif()
  if(NOT comment MATCHES "Name: (.*)\\.  \\*/$")
    message(FATAL_ERROR "Unexpected resource comment from windres: ${comment}")
  endif()
  list(APPEND resources "${type} ${CMAKE_MATCH_1}")
endforeach()
list(LENGTH resources resource_count)
set(expected_resources "icon 1" "group icon \"ID_ICON1\"" "24 1")
if(NOT resources STREQUAL expected_resources)
  list(JOIN resources "\n    " listed)
  string(APPEND errors "  the compiled resources are not exactly the icon image 1, the icon group ID_ICON1 "
                       "and the manifest (type 24, id 1); found ${resource_count}:\n    ${listed}\n")
endif()

# The group: one element, 32 x 32, 1 plane, 32 bits, image id 1.
if(NOT decompiled MATCHES "\"ID_ICON1\" 14 /\\* RT_GROUP_ICON \\*/\nBEGIN\n   0, 1, 1,[^\n]*Has 1 elements[^\n]*\n[^\n]*\n    \"\\\\040\\\\040\\\\000\\\\000\", 1, 32, [0-9a-fx]+L, 1\t")
  string(APPEND errors "  the icon group ID_ICON1 does not hold exactly one 32 x 32, 32-bit image\n")
endif()

# The manifest resource carries the manifest's content.
string(FIND "${decompiled}" "1 24 /* RT_MANIFEST */" manifest_position)
if(manifest_position EQUAL -1)
  string(APPEND errors "  no RT_MANIFEST resource with id 1\n")
else()
  string(SUBSTRING "${decompiled}" ${manifest_position} -1 manifest_resource)
  foreach(text "level=\"\"asInvoker\"\"" "uiAccess=\"\"false\"\""
               "name=\"\"Microsoft.Windows.Common-Controls\"\"" "version=\"\"6.0.0.0\"\""
               "processorArchitecture=\"\"amd64\"\"" "publicKeyToken=\"\"6595b64144ccf1df\"\"")
    string(FIND "${manifest_resource}" "${text}" position)
    if(position EQUAL -1)
      string(APPEND errors "  the manifest resource lacks ${text}\n")
    endif()
  endforeach()
endif()

if(NOT errors STREQUAL "")
  message(FATAL_ERROR "The compiled Windows resources are wrong:\n${errors}\nwindres read back:\n${decompiled}")
endif()
message(STATUS "voltaro.rc compiles to exactly the icon group ID_ICON1 (one 32 x 32, 32-bit image) "
               "and the application manifest.")
