# Launch to a shown frame, against an empty QMainWindow: whole-process programs, not
# benchmarks of their own (timed from outside, e.g. with /usr/bin/time, under Xvfb).
if(TARGET zw_gui)
  add_executable(frame_startup ${CMAKE_CURRENT_LIST_DIR}/startup/FrameStartup.cpp)
  target_compile_options(frame_startup PRIVATE ${ZW_WARNINGS})
  target_link_libraries(frame_startup PRIVATE zw_gui)
  add_executable(empty_window_startup ${CMAKE_CURRENT_LIST_DIR}/startup/EmptyWindowStartup.cpp)
  target_compile_options(empty_window_startup PRIVATE ${ZW_WARNINGS})
  target_link_libraries(empty_window_startup PRIVATE Qt6::Widgets)
endif()
