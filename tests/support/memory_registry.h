/*
 * Keeps keys as a map from path to value name to Value. OpenKey hands out a fresh handle and
 * records it in open_, QueryValue turns that handle back into its path, and CloseKey forgets it.
 * Keys and values must be added before the code under test opens them. Tests then read
 * accessMasks, badCloses and OpenKeys() to check which rights were asked for and that every handle
 * was closed.
 */
#pragma once

#include "registry.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

// A registry held in memory that keeps count of what was opened and closed, and answers the way
// the Windows registry does, including kErrorMoreData for a buffer too small.
class MemoryRegistry : public krandel::Registry {
public:
    struct Value {
        krandel::RegistryValueType type;
        std::vector<unsigned char> bytes;
    };

    // A string as Windows stores it: its characters and a terminating zero.
    static Value String(const std::string& text,
                        krandel::RegistryValueType type = krandel::kRegSz) {
        Value value{type, {text.begin(), text.end()}};
        value.bytes.push_back(0);
        return value;
    }
    // Stored little-endian, low byte first: 0x01020304 becomes 04 03 02 01.
    static Value Dword(std::uint32_t number) {
        std::vector<unsigned char> bytes;
        for (int shift = 0; shift < 32; shift += 8) {
            bytes.push_back(static_cast<unsigned char>(number >> shift));
        }
        return {krandel::kRegDword, bytes};
    }

    // operator[] creates an empty value map, so the key opens but every query on it finds nothing.
    void AddKey(const std::string& path) { keys_[path]; }
    void SetValue(const std::string& path, const std::string& name, Value value) {
        keys_[path][name] = std::move(value);
    }

    krandel::RegistryStatus OpenKey(krandel::RegistryRoot root, const std::string& subKey,
                                    std::uint32_t options, std::uint32_t access,
                                    krandel::RegistryKey& opened) override {
        // Recorded even when the open fails, so tests see every access mask asked for.
        accessMasks.push_back(access);
        const auto key = keys_.find(subKey);
        // Only HKEY_LOCAL_MACHINE with options 0 succeeds; any other root or option reads as a
        // missing key.
        if (root != krandel::kHkeyLocalMachine || options != 0 || key == keys_.end()) {
            return krandel::kErrorFileNotFound;
        }
        // Handles only count up and are never reused, so a closed handle stays invalid.
        opened = nextHandle_++;
        open_[opened] = subKey;
        return krandel::kErrorSuccess;
    }

    krandel::RegistryStatus QueryValue(krandel::RegistryKey key, const std::string& valueName,
                                       krandel::RegistryValueType& type, unsigned char* data,
                                       std::uint32_t& size) override {
        const auto handle = open_.find(key);
        if (handle == open_.end()) {
            return krandel::kErrorInvalidHandle;
        }
        // Keys are never removed, so at() finds the path of any open handle.
        const auto& values = keys_.at(handle->second);
        const auto value = values.find(valueName);
        if (value == values.end()) {
            return krandel::kErrorFileNotFound;
        }
        const std::uint32_t needed = value->second.bytes.size();
        type = value->second.type;
        // The type is reported even on failure; a 5-byte value with size 4 returns kErrorMoreData,
        // sets size to 5 and leaves data untouched.
        if (needed > size) {
            size = needed;
            return krandel::kErrorMoreData;
        }
        // The caller's buffer must hold at least size bytes.
        std::copy(value->second.bytes.begin(), value->second.bytes.end(), data);
        size = needed;
        return krandel::kErrorSuccess;
    }

    krandel::RegistryStatus CloseKey(krandel::RegistryKey key) override {
        // A second close of the same handle erases nothing and counts as bad.
        if (open_.erase(key) == 0) {
            ++badCloses;
            return krandel::kErrorInvalidHandle;
        }
        return krandel::kErrorSuccess;
    }

    // Non-zero after the code under test finishes means a key was left open.
    std::size_t OpenKeys() const { return open_.size(); }

    std::vector<std::uint32_t> accessMasks;
    int badCloses = 0; // CloseKey on a key that is not open

private:
    std::map<std::string, std::map<std::string, Value>> keys_;
    std::map<krandel::RegistryKey, std::string> open_;
    krandel::RegistryKey nextHandle_ = 0x100;
};
