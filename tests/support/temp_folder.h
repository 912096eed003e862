#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    // Creating the folder is what claims a name, so two runs at once never share one.
    TempFolder() {
        std::random_device random;
        for (int attempt = 0; attempt < 100; ++attempt) {
            path_ =
                std::filesystem::temp_directory_path() / ("krandel-" + std::to_string(random()));
            if (std::filesystem::create_directory(path_)) {
                return;
            }
        }
        throw std::runtime_error("cannot make a temporary folder");
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// A shell script that, once started, writes the path it was started as into marker.
inline void WriteMarkerScript(const std::filesystem::path& script,
                              const std::filesystem::path& marker) {
    std::ofstream(script) << "#!/bin/sh\nprintf '%s' \"$0\" > '" << marker.string() << "'\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
}

// What the started script wrote, once the file appears; empty if it never does.
inline std::string AwaitMarker(const std::filesystem::path& marker) {
    using namespace std::chrono_literals;
    for (auto waited = 0ms; waited < 10s; waited += 20ms) {
        std::ifstream file(marker);
        std::string text;
        if (file && std::getline(file, text) && !text.empty()) {
            return text;
        }
        std::this_thread::sleep_for(20ms);
    }
    return {};
}
