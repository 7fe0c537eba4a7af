# Fuzzing build: -DVOLTARO_FUZZ=ON with clang in its own build directory
# (scripts/fuzz.sh makes build-fuzz/). Everything is compiled with coverage
# feedback for libFuzzer and with AddressSanitizer and UndefinedBehaviorSanitizer;
# the fuzz targets themselves live in tests/fuzz.
option(VOLTARO_FUZZ "Build the libFuzzer targets (needs clang)" OFF)

if(VOLTARO_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "VOLTARO_FUZZ needs clang: configure with CC=clang CXX=clang++")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined
                      -fno-sanitize-recover=undefined -fno-omit-frame-pointer -g)
  add_link_options(-fsanitize=address,undefined)
endif()
