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
        for (const auto& digest : {base::Sha256::of(c.input.data(), c.input.size()),
                                   base::Sha256::ofPortable(c.input.data(), c.input.size())})
            EXPECT_EQ(juce::String::toHexString(digest.data(), static_cast<int>(digest.size()), 0), c.digest)
                << c.input.size() << " bytes";
    }
}

// Where the processor has SHA instructions, `of` uses them; every length of block
// and tail must come out as the portable rounds compute it.
TEST(Sha256Test, TheProcessorsInstructionsAgreeWithThePortableRounds)
{
    juce::Random random(58147);
    std::vector<std::uint8_t> bytes(1000);
    for (auto& byte : bytes)
        byte = static_cast<std::uint8_t>(random.nextInt(256));
    for (std::size_t size = 0; size <= bytes.size(); ++size)
        ASSERT_EQ(base::Sha256::of(bytes.data(), size), base::Sha256::ofPortable(bytes.data(), size))
            << size << " bytes";
}
