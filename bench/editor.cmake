# Benchmarks of the map window's editing logic: the overlay and the paint must not grow with
# the number of areas in the map.
add_executable(bench_editor_overlay
  editor/OverlayBench.cpp
  ${CMAKE_SOURCE_DIR}/tests/editor/TestPictures.cpp)
target_include_directories(bench_editor_overlay PRIVATE ${CMAKE_SOURCE_DIR}/tests/editor)
target_compile_options(bench_editor_overlay PRIVATE ${ZW_WARNINGS})
target_link_libraries(bench_editor_overlay PRIVATE zw_core benchmark::benchmark)
# Opening a page of many areas: read, picture, every outline.
add_executable(bench_editor_open_page editor/OpenPageBench.cpp ${CMAKE_SOURCE_DIR}/tests/editor/TestPictures.cpp)
target_include_directories(bench_editor_open_page PRIVATE ${CMAKE_SOURCE_DIR}/tests/editor)
target_compile_options(bench_editor_open_page PRIVATE ${ZW_WARNINGS})
target_link_libraries(bench_editor_open_page PRIVATE zw_core benchmark::benchmark)
