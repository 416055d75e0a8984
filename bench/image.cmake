# Picture loading against the libraries that do the same job: giflib for GIF (reference only,
# never linked into the program), libjpeg's own quantised decode for JPEG, a plain file read
# for BMP.
find_package(GIF REQUIRED)
add_executable(bench_image
  ${CMAKE_CURRENT_LIST_DIR}/image/ImageBench.cpp
  ${CMAKE_CURRENT_LIST_DIR}/image/BenchPictures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/image/GiflibReference.cpp
  ${CMAKE_CURRENT_LIST_DIR}/support/JpegFiles.cpp)
target_compile_options(bench_image PRIVATE ${ZW_WARNINGS})
target_link_libraries(bench_image PRIVATE zw_core GIF::GIF JPEG::JPEG benchmark::benchmark)
# Pictures too slow to make on every run (ImageMagick's dithered plasma) are kept here.
target_compile_definitions(bench_image PRIVATE ZW_BENCH_DATA="${CMAKE_CURRENT_BINARY_DIR}/data")
# One load per process, for whole-process time and peak memory side by side.
add_executable(load_once ${CMAKE_CURRENT_LIST_DIR}/image/LoadOnce.cpp
  ${CMAKE_CURRENT_LIST_DIR}/image/GiflibReference.cpp)
target_compile_options(load_once PRIVATE ${ZW_WARNINGS})
target_link_libraries(load_once PRIVATE zw_core GIF::GIF)
