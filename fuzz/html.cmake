# The HTML tag tokenizer and map reader: a whole file's bytes, and one AREA line.
zw_add_fuzzer(fuzz_html_reader ${CMAKE_CURRENT_LIST_DIR}/fuzz_html_reader.cpp)
zw_add_fuzzer(fuzz_area_tag ${CMAKE_CURRENT_LIST_DIR}/fuzz_area_tag.cpp)
zw_add_fuzzer(fuzz_html_tokenizer ${CMAKE_CURRENT_LIST_DIR}/fuzz_html_tokenizer.cpp)
zw_add_fuzzer(fuzz_page_rewrite ${CMAKE_CURRENT_LIST_DIR}/fuzz_page_rewrite.cpp)
