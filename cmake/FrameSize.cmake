# How the main window keeps its size where the program draws its own title
# bar (src/ui/frame_size.h), and how much the desktop scales text beyond what
# the toolkit applies (src/ui/scale.h). Include after cmake/Accessibility.cmake,
# which finds GTK:
#   wxGTK           src/ui/platform/frame_size_gtk.cpp, text_scale_gtk.cpp
#   anything else   src/ui/platform/frame_size_none.cpp, text_scale_none.cpp

include_guard(GLOBAL)

if(VOLTARO_ACCESSIBILITY_PLATFORM STREQUAL "atk")
  set(VOLTARO_FRAME_SIZE_PLATFORM gtk)
else()
  set(VOLTARO_FRAME_SIZE_PLATFORM none)
endif()
target_sources(voltaro_ui PRIVATE
  ${PROJECT_SOURCE_DIR}/src/ui/platform/frame_size_${VOLTARO_FRAME_SIZE_PLATFORM}.cpp
  ${PROJECT_SOURCE_DIR}/src/ui/platform/text_scale_${VOLTARO_FRAME_SIZE_PLATFORM}.cpp)
