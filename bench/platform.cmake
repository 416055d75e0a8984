# Benchmarks of the region and raster layer: building regions of any size read from a page,
# and drawing one outline over a large picture.
add_executable(bench_platform_regions platform/RegionBench.cpp)
target_compile_options(bench_platform_regions PRIVATE ${ZW_WARNINGS})
target_link_libraries(bench_platform_regions PRIVATE zw_core benchmark::benchmark)
