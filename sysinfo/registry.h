#pragma once

#include <cstdint>
#include <string>

namespace krandel {

// The system registry as the Windows API presents it: status codes, value types and access rights
// keep the platform's own numbers, so a backend passes them through unchanged.
using RegistryStatus = std::int32_t;
inline constexpr RegistryStatus kErrorSuccess = 0;
inline constexpr RegistryStatus kErrorFileNotFound = 2;
inline constexpr RegistryStatus kErrorInvalidHandle = 6;
inline constexpr RegistryStatus kErrorMoreData = 234;

using RegistryValueType = std::uint32_t;
inline constexpr RegistryValueType kRegSz = 1;
inline constexpr RegistryValueType kRegExpandSz = 2;
inline constexpr RegistryValueType kRegDword = 4;

// The predefined root keys are 32-bit values; an opened key is a handle of pointer size.
using RegistryRoot = std::uint32_t;
inline constexpr RegistryRoot kHkeyLocalMachine = 0x80000002;
using RegistryKey = std::uintptr_t;

// Read rights only: query values, enumerate sub-keys, notify, read control.
inline constexpr std::uint32_t kKeyRead = 0x20019;

class Registry {
public:
    virtual ~Registry() = default;

    // On success, opened holds a key that must be given back to CloseKey.
    virtual RegistryStatus OpenKey(RegistryRoot root, const std::string& subKey,
                                   std::uint32_t options, std::uint32_t access,
                                   RegistryKey& opened) = 0;
    // Copies the value's bytes into data, which holds size bytes. Afterwards size is the value's
    // byte size; when that exceeds the buffer the answer is kErrorMoreData.
    virtual RegistryStatus QueryValue(RegistryKey key, const std::string& valueName,
                                      RegistryValueType& type, unsigned char* data,
                                      std::uint32_t& size) = 0;
    virtual RegistryStatus CloseKey(RegistryKey key) = 0;
};

} // namespace krandel
