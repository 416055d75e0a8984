# The map window's paint through Qt: one copy of the visible rectangle onto the painter,
# whatever the number of areas in the map.
if(TARGET zw_gui)
  add_executable(bench_editor_gui ${CMAKE_CURRENT_LIST_DIR}/editor_gui/MapWindowPaintBench.cpp)
  target_compile_options(bench_editor_gui PRIVATE ${ZW_WARNINGS})
  target_link_libraries(bench_editor_gui PRIVATE zw_gui benchmark::benchmark)
endif()
