# Picture loading against the libraries that do the same job: giflib for GIF (reference only,
# never linked into the program), libjpeg's own quantised decode for JPEG, a plain file read
# for BMP.
find_package(GIF REQUIRED)
add_executable(bench_image
  ${CMAKE_CURRENT_LIST_DIR}/image/ImageBench.cpp
  ${CMAKE_CURRENT_LIST_DIR}/image/BenchPictures.cpp)
target_compile_options(bench_image PRIVATE ${ZW_WARNINGS})
target_link_libraries(bench_image PRIVATE zw_core GIF::GIF JPEG::JPEG benchmark::benchmark)
