#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace base
{

// SHA-256 of a byte block (FIPS 180-4); the history names records by it.
class Sha256
{
public:
    using Digest = std::array<std::uint8_t, 32>;

    static Digest of(const void* data, std::size_t size);
    // The same without the processor's SHA instructions, which `of` uses where there are any.
    static Digest ofPortable(const void* data, std::size_t size);
};

} // namespace base
