#pragma once

#include "registry.h"

#include <cstddef>
#include <string>

namespace krandel {

// Values are read into a buffer of this many bytes; a longer value cannot be read. A string's
// stored terminator counts, so a string of this many characters is already too long.
inline constexpr std::size_t kKeyValueBufferSize = 1024;

// Reads one value of a key, opened read-only. A string value comes back as it is; a DWORD as
// "&h" and its upper-case hexadecimal digits; any other type leaves KeyVal as it was. False, with
// KeyVal emptied, when the key or the value cannot be read. Every key opened is closed again.
bool GetKeyValue(Registry& registry, RegistryRoot KeyRoot, const std::string& KeyName,
                 const std::string& SubKeyRef, std::string& KeyVal);

} // namespace krandel
