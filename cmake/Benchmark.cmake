# Start-up benchmark (scripts/bench-startup.sh): an empty frame built exactly
# like voltaro, the same frame with voltaro's menus and first page made
# plainly, voltaro as it starts with every page built at once, and the probe
# that times a program to its mapped window.
# Combination search benchmark (scripts/bench-standard-values.sh): the
# standard value page's and the op-amp gain page's searches against trying
# every combination.
# RC and 555 search benchmark (scripts/bench-timing.sh): the timing pages'
# searches against trying every combination (tests/physics' oracle).
# None is built by default.
include_guard(GLOBAL)

add_executable(voltaro_bench_combination_search EXCLUDE_FROM_ALL
  ${PROJECT_SOURCE_DIR}/tests/bench/combination_search_bench.cpp)
target_link_libraries(voltaro_bench_combination_search PRIVATE voltaro_amplifiers voltaro_words voltaro_standard)
target_compile_options(voltaro_bench_combination_search PRIVATE ${VOLTARO_WARNINGS})

add_executable(voltaro_bench_timing EXCLUDE_FROM_ALL
  ${PROJECT_SOURCE_DIR}/tests/bench/timing_bench.cpp ${PROJECT_SOURCE_DIR}/tests/physics/timing_brute_force.cpp)
target_include_directories(voltaro_bench_timing PRIVATE ${PROJECT_SOURCE_DIR}/tests/physics)
target_link_libraries(voltaro_bench_timing PRIVATE voltaro_timing)
target_compile_options(voltaro_bench_timing PRIVATE ${VOLTARO_WARNINGS})

add_executable(voltaro_bench_bare_frame WIN32 EXCLUDE_FROM_ALL
  ${PROJECT_SOURCE_DIR}/tests/bench/bare_frame.cpp)
target_link_libraries(voltaro_bench_bare_frame PRIVATE voltaro_wx_gui)
target_compile_options(voltaro_bench_bare_frame PRIVATE ${VOLTARO_WARNINGS})
target_link_options(voltaro_bench_bare_frame PRIVATE ${VOLTARO_WINDOWS_LINK_OPTIONS})

add_executable(voltaro_bench_plain_page WIN32 EXCLUDE_FROM_ALL
  ${PROJECT_SOURCE_DIR}/tests/bench/plain_page_frame.cpp)
target_link_libraries(voltaro_bench_plain_page PRIVATE voltaro_wx_gui)
target_compile_options(voltaro_bench_plain_page PRIVATE ${VOLTARO_WARNINGS})
target_link_options(voltaro_bench_plain_page PRIVATE ${VOLTARO_WINDOWS_LINK_OPTIONS})

add_executable(voltaro_bench_every_page WIN32 EXCLUDE_FROM_ALL ${PROJECT_SOURCE_DIR}/src/app/MyApp.cpp)
target_compile_definitions(voltaro_bench_every_page PRIVATE VOLTARO_BUILD_EVERY_PAGE_AT_START)
target_link_libraries(voltaro_bench_every_page PRIVATE voltaro_app)
target_compile_options(voltaro_bench_every_page PRIVATE ${VOLTARO_WARNINGS})
target_link_options(voltaro_bench_every_page PRIVATE ${VOLTARO_WINDOWS_LINK_OPTIONS})

if(NOT WIN32)
  find_package(X11)
  if(X11_FOUND)
    add_executable(voltaro_bench_launch_probe EXCLUDE_FROM_ALL
      ${PROJECT_SOURCE_DIR}/tests/bench/launch_probe.c)
    target_link_libraries(voltaro_bench_launch_probe PRIVATE X11::X11)
    target_compile_options(voltaro_bench_launch_probe PRIVATE ${VOLTARO_WARNINGS})
  endif()
endif()
