#pragma once

#include "registry.h"

namespace krandel {

// The Windows registry through advapi32, which is loaded when a key is first opened.
class AdvapiRegistry final : public Registry {
public:
    RegistryStatus OpenKey(RegistryRoot root, const std::string& subKey, std::uint32_t options,
                           std::uint32_t access, RegistryKey& opened) override;
    RegistryStatus QueryValue(RegistryKey key, const std::string& valueName,
                              RegistryValueType& type, unsigned char* data,
                              std::uint32_t& size) override;
    RegistryStatus CloseKey(RegistryKey key) override;
};

} // namespace krandel
