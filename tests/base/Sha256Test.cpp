/*
 * Checks base::Sha256::of, which hashes a byte range in one call, by comparing the hex form of its
 * digest with fixed values. One test uses text inputs, including a million bytes. The other uses
 * generated bytes at sizes around the 64-byte block and its padding.
 */
#include "base/Sha256.h"

#include <gtest/gtest.h>
#include <juce_core/juce_core.h>
#include <string>
#include <vector>

TEST(Sha256Test, MatchesTheStandardVectors)
{
    const struct
    {
        std::string input;
        const char* digest;
    } cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        // 56 bytes: the length no longer fits the first tail block.
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const auto& c : cases)
    {
        const auto digest = base::Sha256::of(c.input.data(), c.input.size());
        // The separator argument 0 gives plain hex with no spaces, matching the form of the
        // expected strings.
        EXPECT_EQ(juce::String::toHexString(digest.data(), static_cast<int>(digest.size()), 0), c.digest)
            << c.input.size() << " bytes";
    }
}

// The history names every record it ever stored by these digests: around the block and padding
// boundaries, and at a program's 448 bytes, they must stay as they were (bytes i * 7 + 3).
TEST(Sha256Test, DigestsAtTheBlockBoundariesStayAsStored)
{
    // 55 bytes plus the 0x80 byte and 8 length bytes fill one block exactly; 56 and 63 spill into
    // a second block, 64 is one full block, 65 just passes it, and 119/120 repeat that limit one
    // block later.
    const struct
    {
        size_t size;
        const char* digest;
    } cases[] = {
        {55, "e7313d333c272e639f790978283f9eb392e843d0f29b7016828bb1daa4aac70b"},
        {56, "4324d65f3c103567f5589c710bc08f8523f929a9272e3af36fc968e52abc6c27"},
        {63, "81c80242132f230c3bd41b3e63bbcff16107339549214a99614ff26664625055"},
        {64, "39e3d7b6b5d075d37d053ad89b24b41bef4f3c29760c84447cab3f3be1882241"},
        {65, "aacca6ff74fdbb296d165a45cecfa04e5127bc008770fbbdd48006f2d2fae95e"},
        {119, "9ce7368e4daf32341631b492e80359dc9f594b48453cd0dd5bf0b19279cc177e"},
        {120, "7836b787757e95e58b3ca5aec90b1b004e8deba1e50e9675af9cabf1a13a04b5"},
        {448, "fdb938950c6d8bd0a92d6fce0a4f1bf77c8a604e28117bb0a23c133c964bc7f6"},
    };
    for (const auto& c : cases)
    {
        std::vector<std::uint8_t> bytes(c.size);
        for (size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
        const auto digest = base::Sha256::of(bytes.data(), bytes.size());
        EXPECT_EQ(juce::String::toHexString(digest.data(), static_cast<int>(digest.size()), 0), c.digest)
            << c.size << " bytes";
    }
}
