/*
 * Copies the framework's SHA-256 result into a fixed 32-byte array, so callers hold digests by
 * value without a memory block.
 */
#include "base/Sha256.h"

#include <algorithm>
#include <juce_cryptography/juce_cryptography.h>

namespace base
{

Sha256::Digest Sha256::of(const void* data, std::size_t size)
{
    const auto raw = juce::SHA256(data, size).getRawData();
    Digest digest{};
    jassert(raw.getSize() == digest.size());
    std::copy_n(static_cast<const std::uint8_t*>(raw.getData()), digest.size(), digest.begin());
    return digest;
}

} // namespace base
