#pragma once

#include <cstddef>
#include <cstdint>

namespace krandel {

// Folds the small numbers of a table key into one hash, FNV-1a fashion.
class KeyHash {
public:
    template <typename Numbers>
    KeyHash& AddAll(const Numbers& numbers) {
        for (const auto number : numbers) {
            Add(number);
        }
        return *this;
    }
    KeyHash& Add(std::int64_t number) {
        hash_ = (hash_ ^ static_cast<std::uint64_t>(number)) * 0x100000001b3u;
        return *this;
    }
    std::size_t Value() const { return static_cast<std::size_t>(hash_ ^ (hash_ >> 29)); }

private:
    std::uint64_t hash_ = 0xcbf29ce484222325u;
};

} // namespace krandel
