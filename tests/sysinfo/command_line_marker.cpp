#include <cstdio>
#include <cstdlib>
#include <windows.h>

// Started by the launcher test: writes the command line it was given into the file that
// KRANDEL_MARKER names.
int main() {
    const char* marker = std::getenv("KRANDEL_MARKER");
    if (marker == nullptr) {
        return 1;
    }
    std::FILE* file = std::fopen(marker, "w");
    if (file == nullptr) {
        return 1;
    }
    std::fputs(GetCommandLineA(), file);
    std::fclose(file);
    return 0;
}
