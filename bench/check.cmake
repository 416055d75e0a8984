# The map checker over a generated site of 10 000 pages, against reading the files as cat does.
add_executable(bench_check_site ${CMAKE_CURRENT_LIST_DIR}/check/CheckSiteBench.cpp)
target_compile_options(bench_check_site PRIVATE ${ZW_WARNINGS})
target_link_libraries(bench_check_site PRIVATE zw_core benchmark::benchmark)
