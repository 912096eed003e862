/*
 * Implements Registry over the ANSI registry functions of advapi32, found by name in a library
 * loaded once rather than linked. Each method fetches the shared table first and, when its
 * function could not be resolved, answers ERROR_PROC_NOT_FOUND without touching the registry;
 * otherwise the platform's status passes straight back. Keys cross the interface as integers and
 * become handles again on each call.
 */
#include "advapi_registry.h"

#include <windows.h>

namespace krandel {

namespace {

using RegOpenKeyExAFn = LONG(WINAPI*)(HKEY, LPCSTR, DWORD, REGSAM, PHKEY);
using RegQueryValueExAFn = LONG(WINAPI*)(HKEY, LPCSTR, LPDWORD, LPDWORD, LPBYTE, LPDWORD);
using RegCloseKeyFn = LONG(WINAPI*)(HKEY);

struct Advapi {
    RegOpenKeyExAFn openKey = nullptr;
    RegQueryValueExAFn queryValue = nullptr;
    RegCloseKeyFn closeKey = nullptr;
};

template <typename Fn>
Fn Resolve(HMODULE module, const char* name) {
    // GetProcAddress answers with a placeholder type; passing through void (*)() tells the
    // compiler the change of signature is meant.
    return reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

const Advapi& LoadAdvapi() {
    // The language runs this initialiser once, even with concurrent first calls; a failed load is
    // kept as well, so it is never retried.
    static const Advapi advapi = [] {
        Advapi loaded;
        // Only the system folder, so a planted advapi32.dll beside the program is never loaded.
        if (HMODULE module =
                LoadLibraryExA("advapi32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) {
            loaded.openKey = Resolve<RegOpenKeyExAFn>(module, "RegOpenKeyExA");
            loaded.queryValue = Resolve<RegQueryValueExAFn>(module, "RegQueryValueExA");
            loaded.closeKey = Resolve<RegCloseKeyFn>(module, "RegCloseKey");
        }
        // The module is never freed, so the resolved pointers stay valid for the whole run.
        return loaded;
    }();
    return advapi;
}

// The predefined roots are negative 32-bit values widened with their sign to a handle.
HKEY RootHandle(RegistryRoot root) {
    // For example kHkeyLocalMachine, 0x80000002, becomes the LONG -2147483646 and, on 64-bit, the
    // handle 0xFFFFFFFF80000002.
    return reinterpret_cast<HKEY>(static_cast<LONG_PTR>(static_cast<LONG>(root)));
}

HKEY KeyHandle(RegistryKey key) {
    return reinterpret_cast<HKEY>(key);
}

} // namespace

RegistryStatus AdvapiRegistry::OpenKey(RegistryRoot root, const std::string& subKey,
                                       std::uint32_t options, std::uint32_t access,
                                       RegistryKey& opened) {
    const Advapi& advapi = LoadAdvapi();
    if (advapi.openKey == nullptr) {
        return ERROR_PROC_NOT_FOUND;
    }
    HKEY key = nullptr;
    const LONG status = advapi.openKey(RootHandle(root), subKey.c_str(), options, access, &key);
    if (status == ERROR_SUCCESS) {
        // opened is written only on success, so a failed open leaves the caller's value as it was.
        opened = reinterpret_cast<RegistryKey>(key);
    }
    return status;
}

RegistryStatus AdvapiRegistry::QueryValue(RegistryKey key, const std::string& valueName,
                                          RegistryValueType& type, unsigned char* data,
                                          std::uint32_t& size) {
    const Advapi& advapi = LoadAdvapi();
    if (advapi.queryValue == nullptr) {
        return ERROR_PROC_NOT_FOUND;
    }
    DWORD valueType = 0;
    DWORD byteSize = size;
    const LONG status =
        advapi.queryValue(KeyHandle(key), valueName.c_str(), nullptr, &valueType, data, &byteSize);
    // Type and size are copied back whatever the status, so on kErrorMoreData size holds the
    // value's full length.
    type = valueType;
    size = byteSize;
    return status;
}

RegistryStatus AdvapiRegistry::CloseKey(RegistryKey key) {
    const Advapi& advapi = LoadAdvapi();
    if (advapi.closeKey == nullptr) {
        return ERROR_PROC_NOT_FOUND;
    }
    return advapi.closeKey(KeyHandle(key));
}

} // namespace krandel
