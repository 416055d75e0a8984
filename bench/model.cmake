# The HTML tag tokenizer and the map reader over large pages, against grep over the same file.
add_executable(bench_model_html ${CMAKE_CURRENT_LIST_DIR}/model/HtmlBench.cpp)
target_compile_options(bench_model_html PRIVATE ${ZW_WARNINGS})
target_link_libraries(bench_model_html PRIVATE zw_core benchmark::benchmark_main)

# The heap a read page's areas hold, per area (its counters), beside the record's size.
add_executable(bench_model_area_memory ${CMAKE_CURRENT_LIST_DIR}/model/AreaMemoryBench.cpp)
target_compile_options(bench_model_area_memory PRIVATE ${ZW_WARNINGS})
target_link_libraries(bench_model_area_memory PRIVATE zw_core benchmark::benchmark_main)
