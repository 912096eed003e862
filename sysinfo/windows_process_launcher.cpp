#include "windows_process_launcher.h"

#include <windows.h>

namespace krandel {

bool WindowsProcessLauncher::Launch(const std::string& program) {
    // The program is named apart from the command line, so Windows never splits the path at a
    // space to guess which file was meant. The command line only carries it as argv[0]: file
    // names cannot hold a double quote, and the C runtime reads a quoted program name up to the
    // next quote without escapes, so plain quotes around it are exact.
    std::string commandLine = '"' + program + '"';
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &process)) {
        return false;
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

} // namespace krandel
