# PNG, WebP and full-colour JPEG loads against each library's own decode of the same file, and a
# one-load program for whole-process time and peak memory.
find_package(PNG REQUIRED)
add_executable(bench_picture_kinds
  ${CMAKE_CURRENT_LIST_DIR}/pictures/PictureKindsBench.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pictures/KindPictures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pictures/LibraryDecodes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/support/JpegFiles.cpp)
target_compile_options(bench_picture_kinds PRIVATE ${ZW_WARNINGS})
target_link_libraries(bench_picture_kinds PRIVATE zw_core benchmark::benchmark)
add_executable(load_picture_once
  ${CMAKE_CURRENT_LIST_DIR}/pictures/LoadPictureOnce.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pictures/KindPictures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pictures/LibraryDecodes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/support/JpegFiles.cpp)
target_compile_options(load_picture_once PRIVATE ${ZW_WARNINGS})
target_link_libraries(load_picture_once PRIVATE zw_core)
