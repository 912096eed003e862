# Every object with libFuzzer's coverage hooks, AddressSanitizer and UBSan; the fuzz targets link
# libFuzzer's own driver on top (fuzz/CMakeLists.txt). libFuzzer comes with clang only: the "fuzz"
# preset names Debian's clang 14, whose libclang-rt-14-dev holds the fuzzer and sanitizer runtimes.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "The fuzz targets need clang: configure with `cmake --preset fuzz`.")
endif()
add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
                    -fno-omit-frame-pointer)
add_link_options(-fsanitize=address,undefined)
