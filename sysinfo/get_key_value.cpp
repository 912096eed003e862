#include "get_key_value.h"

#include <algorithm>
#include <array>

namespace krandel {

namespace {

// Closes the key on every way out, an exception included.
class OpenedKey {
public:
    OpenedKey(Registry& registry, RegistryKey key) : registry_(registry), key_(key) {}
    ~OpenedKey() { registry_.CloseKey(key_); }
    OpenedKey(const OpenedKey&) = delete;
    OpenedKey& operator=(const OpenedKey&) = delete;

    RegistryKey Key() const { return key_; }

private:
    Registry& registry_;
    RegistryKey key_;
};

// Registry DWORDs are stored little-endian whatever the machine.
std::uint32_t LittleEndianDword(const unsigned char* bytes) {
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
           static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

// "&h" and the value's hexadecimal digits, upper case, without leading zeros.
std::string DwordText(std::uint32_t value) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    std::string digits;
    do {
        digits.insert(digits.begin(), kDigits[value % 16]);
        value /= 16;
    } while (value != 0);
    return "&h" + digits;
}

} // namespace

bool GetKeyValue(Registry& registry, RegistryRoot KeyRoot, const std::string& KeyName,
                 const std::string& SubKeyRef, std::string& KeyVal) {
    RegistryKey key = 0;
    if (registry.OpenKey(KeyRoot, KeyName, 0, kKeyRead, key) != kErrorSuccess) {
        KeyVal.clear();
        return false;
    }
    const OpenedKey opened(registry, key);
    // Zero-filled, so a short value always ends in a terminator and a short DWORD reads as
    // zeros in its missing bytes.
    std::array<unsigned char, kKeyValueBufferSize> buffer{};
    std::uint32_t size = buffer.size();
    RegistryValueType type = 0;
    if (registry.QueryValue(opened.Key(), SubKeyRef, type, buffer.data(), size) != kErrorSuccess) {
        KeyVal.clear();
        return false;
    }
    if (type == kRegSz) {
        KeyVal.assign(buffer.begin(), std::find(buffer.begin(), buffer.end(), 0));
    } else if (type == kRegDword) {
        KeyVal = DwordText(LittleEndianDword(buffer.data()));
    }
    return true;
}

} // namespace krandel
