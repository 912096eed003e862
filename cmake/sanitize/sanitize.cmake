# Builds every target with AddressSanitizer (LeakSanitizer comes with it) and
# UndefinedBehaviorSanitizer. The first finding ends the program with a failure status.
add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
add_link_options(-fsanitize=address,undefined)

# The sanitizers' run-time options are built into every program, so the tests, their discovery
# at build time and the game itself behave alike however they are started.
add_library(krandel_sanitizer_options OBJECT ${CMAKE_CURRENT_LIST_DIR}/sanitizer_options.cpp)
target_compile_definitions(krandel_sanitizer_options
    PRIVATE KRANDEL_LEAK_SUPPRESSIONS="${CMAKE_CURRENT_LIST_DIR}/leak_suppressions.txt")
link_libraries(krandel_sanitizer_options)
