// The sanitizer run-times ask for these when a program starts; options in the environment are
// read afterwards and win.

extern "C" {

const char* __asan_default_options() {
    return "halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:"
           "check_initialization_order=1:strict_init_order=1";
}

const char* __ubsan_default_options() {
    return "halt_on_error=1:print_stacktrace=1";
}

const char* __lsan_default_options() {
    return "suppressions=" KRANDEL_LEAK_SUPPRESSIONS ":print_suppressions=0";
}

} // extern "C"
