# Opening and closing a page of many maps in the real program: a whole-process program timed
# from inside (it prints its times), not a benchmark of its own.
if(TARGET zw_gui)
  add_executable(open_close_page ${CMAKE_CURRENT_LIST_DIR}/page/OpenClosePage.cpp)
  target_compile_options(open_close_page PRIVATE ${ZW_WARNINGS})
  target_include_directories(open_close_page PRIVATE ${CMAKE_CURRENT_LIST_DIR}/startup)
  target_link_libraries(open_close_page PRIVATE zw_gui)
endif()

# Writing every map of a page of many maps back into its text window's control.
if(TARGET zw_gui)
  add_executable(bench_page_write_back ${CMAKE_CURRENT_LIST_DIR}/page/PageWriteBackBench.cpp)
  target_compile_options(bench_page_write_back PRIVATE ${ZW_WARNINGS})
  target_link_libraries(bench_page_write_back PRIVATE zw_gui benchmark::benchmark)
endif()
