#pragma once

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <linux/capability.h>
#include <stdexcept>
#include <sys/syscall.h>
#include <unistd.h>

// Root passes every file permission check, so a test run as root could never meet a file it may
// not read or a folder it may not write. While this guard lives the calling thread loses that
// override and is checked like an ordinary user; for a user who is not root nothing changes.
// Capabilities belong to a thread, so only what runs on the calling thread is affected.
class FilePermissionsEnforced {
public:
    FilePermissionsEnforced() {
        __user_cap_data_struct lowered[_LINUX_CAPABILITY_U32S_3];
        if (!Call(SYS_capget, saved_)) {
            throw std::runtime_error("the thread's capabilities cannot be read");
        }
        std::copy(std::begin(saved_), std::end(saved_), std::begin(lowered));
        lowered[0].effective &= ~((1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH));
        if (!Call(SYS_capset, lowered)) {
            throw std::runtime_error("the thread's capabilities cannot be lowered");
        }
    }
    // Raising them again stays within what the thread is permitted, which cannot fail; were it
    // to, every later test would run with the wrong rights, so the run stops.
    ~FilePermissionsEnforced() {
        if (!Call(SYS_capset, saved_)) {
            std::abort();
        }
    }

    FilePermissionsEnforced(const FilePermissionsEnforced&) = delete;
    FilePermissionsEnforced& operator=(const FilePermissionsEnforced&) = delete;

private:
    static bool Call(long call, __user_cap_data_struct* data) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        return syscall(call, &header, data) == 0;
    }

    __user_cap_data_struct saved_[_LINUX_CAPABILITY_U32S_3]{};
};
