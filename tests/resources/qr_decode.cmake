# Shared by the resource test scripts: reads the QR code in an XPM picture.
#
# voltaro_decode_qr_xpm(<xpm> <work_dir> <convert> <zbarimg> <out_var>)
#   Converts <xpm> to PNG with ImageMagick's <convert> (no scaling, no added
#   border, so the picture's own quiet zone has to be good enough) and decodes
#   it with <zbarimg>, QR codes only, raw bytes. Sets <out_var> to the decoded
#   bytes; stops the script with an error if nothing could be decoded.

function(voltaro_decode_qr_xpm xpm work_dir convert zbarimg out_var)
  if(NOT convert OR NOT EXISTS "${convert}")
    message(FATAL_ERROR "ImageMagick convert was not found (got \"${convert}\"); install imagemagick.")
  endif()
  if(NOT zbarimg OR NOT EXISTS "${zbarimg}")
    message(FATAL_ERROR "zbarimg was not found (got \"${zbarimg}\"); install zbar-tools.")
  endif()
  if(NOT EXISTS "${xpm}")
    message(FATAL_ERROR "QR code picture not found: ${xpm}")
  endif()

  file(MAKE_DIRECTORY "${work_dir}")
  get_filename_component(name "${xpm}" NAME_WE)
  set(png "${work_dir}/${name}.png")
  file(REMOVE "${png}")
  execute_process(
    COMMAND "${convert}" "${xpm}" "PNG:${png}"
    RESULT_VARIABLE result
    ERROR_VARIABLE errors)
  if(NOT result EQUAL 0 OR NOT EXISTS "${png}")
    message(FATAL_ERROR "Converting ${xpm} to PNG failed (${result}):\n${errors}")
  endif()

  # -Sbinary: print the symbol's bytes as they are, without a charset guess
  # and without a trailing newline.
  execute_process(
    COMMAND "${zbarimg}" --raw -q -Sdisable -Sqrcode.enable -Sbinary "${png}"
    RESULT_VARIABLE result
    OUTPUT_VARIABLE decoded
    ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "zbarimg found no readable QR code in ${png} (exit code ${result}):\n${errors}")
  endif()
  set(${out_var} "${decoded}" PARENT_SCOPE)
endfunction()
