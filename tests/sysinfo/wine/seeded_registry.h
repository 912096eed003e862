#pragma once

#include <string>

// What seed_registry.sh has put into the registry and onto drive C: of the test run's Wine prefix.
inline const std::string kTestsKey = "SOFTWARE\\Krandel Tests";
inline const std::string kToolKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
inline const std::string kFolderKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
inline const std::string kSeededKeys[] = {kTestsKey, kToolKey, kFolderKey};

inline const std::string kToolFolder = "C:\\Program Files\\Krandel Tests\\System Information";
