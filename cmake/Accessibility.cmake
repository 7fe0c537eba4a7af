# Names and descriptions of the window's controls for screen readers.
#
# Include from the top-level CMakeLists.txt after the voltaro_ui target.
# The table of texts (src/ui/accessible_names.cpp) is the same everywhere; the
# file that hands them to the toolkit is chosen here:
#   Windows           src/ui/platform/accessibility_msw.cpp  (wxAccessible, where
#                     the toolkit is built with wxUSE_ACCESSIBILITY)
#   wxGTK             src/ui/platform/accessibility_atk.cpp  (ATK, linked via
#                     pkg-config gtk+-3.0)
#   anything else     src/ui/platform/accessibility_none.cpp (toolkit defaults)

include_guard(GLOBAL)

set(_voltaro_wx_flags "${wxWidgets_DEFINITIONS};${wxWidgets_CXX_FLAGS};${wxWidgets_INCLUDE_DIRS}")

if(WIN32)
  set(VOLTARO_ACCESSIBILITY_PLATFORM msw)
elseif(_voltaro_wx_flags MATCHES "__WXGTK__" OR _voltaro_wx_flags MATCHES "gtk3")
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(VOLTARO_GTK3 REQUIRED IMPORTED_TARGET gtk+-3.0)
  set(VOLTARO_ACCESSIBILITY_PLATFORM atk)
else()
  set(VOLTARO_ACCESSIBILITY_PLATFORM none)
endif()
message(STATUS "Accessible names through: ${VOLTARO_ACCESSIBILITY_PLATFORM}")

target_sources(voltaro_ui PRIVATE
  ${PROJECT_SOURCE_DIR}/src/ui/accessible_names.cpp
  ${PROJECT_SOURCE_DIR}/src/ui/platform/accessibility_${VOLTARO_ACCESSIBILITY_PLATFORM}.cpp)
if(VOLTARO_ACCESSIBILITY_PLATFORM STREQUAL "atk")
  target_link_libraries(voltaro_ui PRIVATE PkgConfig::VOLTARO_GTK3)
endif()
