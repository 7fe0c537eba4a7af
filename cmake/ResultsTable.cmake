# The list control the results table is (src/ui/results_table.h). Include
# after cmake/Accessibility.cmake, which finds GTK:
#   wxGTK           src/ui/platform/results_table_gtk.cpp   (wxDataViewCtrl)
#   anything else   src/ui/platform/results_table_list.cpp  (wxListCtrl)

include_guard(GLOBAL)

if(VOLTARO_ACCESSIBILITY_PLATFORM STREQUAL "atk")
  set(VOLTARO_RESULTS_TABLE_PLATFORM gtk)
else()
  set(VOLTARO_RESULTS_TABLE_PLATFORM list)
endif()
target_sources(voltaro_ui PRIVATE
  ${PROJECT_SOURCE_DIR}/src/ui/platform/results_table_${VOLTARO_RESULTS_TABLE_PLATFORM}.cpp)
