#include "no_registry.h"

namespace krandel {

RegistryStatus NoRegistry::OpenKey(RegistryRoot, const std::string&, std::uint32_t, std::uint32_t,
                                   RegistryKey&) {
    return kErrorFileNotFound;
}

// No key is ever opened, so there is no key to read or close.
RegistryStatus NoRegistry::QueryValue(RegistryKey, const std::string&, RegistryValueType&,
                                      unsigned char*, std::uint32_t&) {
    return kErrorInvalidHandle;
}

RegistryStatus NoRegistry::CloseKey(RegistryKey) {
    return kErrorInvalidHandle;
}

} // namespace krandel
