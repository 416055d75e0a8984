# Launch to a shown frame, against an empty QMainWindow and against a window with a menu bar:
# whole-process programs, not benchmarks of their own. startup_ratio runs two of them in turn
# (under Xvfb with -platform xcb, or with -platform offscreen) and prints the ratios.
if(TARGET zw_gui)
  add_executable(frame_startup ${CMAKE_CURRENT_LIST_DIR}/startup/FrameStartup.cpp)
  target_link_libraries(frame_startup PRIVATE zw_gui)
  add_executable(empty_window_startup ${CMAKE_CURRENT_LIST_DIR}/startup/EmptyWindowStartup.cpp)
  target_link_libraries(empty_window_startup PRIVATE Qt6::Widgets)
  add_executable(menu_window_startup ${CMAKE_CURRENT_LIST_DIR}/startup/MenuWindowStartup.cpp)
  target_link_libraries(menu_window_startup PRIVATE Qt6::Widgets)
  add_executable(startup_ratio ${CMAKE_CURRENT_LIST_DIR}/startup/StartupRatio.cpp)
  foreach(program frame_startup empty_window_startup menu_window_startup startup_ratio)
    target_compile_options(${program} PRIVATE ${ZW_WARNINGS})
  endforeach()
endif()
