#pragma once

#include "file_lookup.h"
#include "process_launcher.h"

#include <set>
#include <string>
#include <vector>

// Files that exist only in the test's mind.
class FakeFiles : public krandel::FileLookup {
public:
    bool IsNormalFile(const std::string& path) override { return files.contains(path); }

    std::set<std::string> files;
};

// Records every launch and, like a real launch, succeeds only for a file that exists.
class FakeLauncher : public krandel::ProcessLauncher {
public:
    explicit FakeLauncher(const FakeFiles& files) : files_(files) {}

    bool Launch(const std::string& program) override {
        attempts.push_back(program);
        return files_.files.contains(program);
    }

    std::vector<std::string> attempts;

private:
    const FakeFiles& files_;
};
