#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace base
{

// SHA-256 of a byte block (FIPS 180-4), by the framework's cryptography module; the history
// names records by it.
class Sha256
{
public:
    using Digest = std::array<std::uint8_t, 32>;

    static Digest of(const void* data, std::size_t size);
};

} // namespace base
