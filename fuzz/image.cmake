# Picture::Load on GIF, BMP and JPEG bytes.
zw_add_fuzzer(fuzz_picture_gif ${CMAKE_CURRENT_LIST_DIR}/fuzz_picture_gif.cpp)
zw_add_fuzzer(fuzz_picture_bmp ${CMAKE_CURRENT_LIST_DIR}/fuzz_picture_bmp.cpp)
zw_add_fuzzer(fuzz_picture_jpeg ${CMAKE_CURRENT_LIST_DIR}/fuzz_picture_jpeg.cpp)
# PNG and WebP through their libraries.
zw_add_fuzzer(fuzz_picture_png ${CMAKE_CURRENT_LIST_DIR}/fuzz_picture_png.cpp)
zw_add_fuzzer(fuzz_picture_webp ${CMAKE_CURRENT_LIST_DIR}/fuzz_picture_webp.cpp)
