/*
 * Checks how Scala scale and keyboard map text is parsed, and how a scale, with or without a map,
 * becomes tuning entries: 128 for a scale tuning, 12 for an octave tuning. Degrees are read in
 * semitones, so 100 cents reads as 1. Each entry holds a 7-bit note and a fraction in 16384ths of
 * a semitone, split into two 7-bit bytes. The parse cases run as a table in which an empty degree
 * list means the parse must fail. The other tests pin edge cases of scale size, clamping, maps and
 * line ends.
 */
#include "file/scala/ScalaKeyboardMap.h"
#include "file/scala/ScalaScale.h"
#include "file/scala/ScalaTuningCalculator.h"

#include <gtest/gtest.h>

using file::ScalaKeyboardMap;
using file::ScalaScale;
using file::ScalaTuningCalculator;
using Entry = ScalaTuningCalculator::NoteEntry;

namespace
{

// Wraps the text in the MemoryBlock the parsers take.
juce::MemoryBlock textBlock(const std::string& text)
{
    return juce::MemoryBlock(text.data(), text.size());
}

// Replaces each LF in the text with the given line end.
std::string withLineEnds(std::string text, const std::string& lineEnd)
{
    std::string out;
    for (char c : text)
        out += c == '\n' ? lineEnd : std::string(1, c);
    return out;
}

// Builds an entry from a whole note, masked to 7 bits so that -12 becomes 116, and a fraction in
// 16384ths split into high and low 7-bit bytes: 320 gives 2 and 64.
Entry entry(int whole, int fraction)
{
    return {static_cast<juce::uint8>(whole & 0x7f), static_cast<juce::uint8>(fraction / 128),
            static_cast<juce::uint8>(fraction % 128)};
}

} // namespace

struct ScalaParseCase
{
    const char* name;
    std::string text;
    // Expected degrees 1 to n, in semitones.
    std::vector<float> degrees; // empty: the parse fails
};

class ScalaParseTest : public ::testing::TestWithParam<ScalaParseCase>
{
};

TEST_P(ScalaParseTest, ReadsDegreesOrFails)
{
    const auto& param = GetParam();
    const auto scale = ScalaScale::parse(textBlock(param.text));
    if (param.degrees.empty())
    {
        EXPECT_FALSE(scale.has_value());
        return;
    }
    ASSERT_TRUE(scale.has_value());
    ASSERT_EQ(static_cast<int>(param.degrees.size()), scale->getNoteCount());
    for (size_t k = 0; k < param.degrees.size(); ++k)
        EXPECT_NEAR(param.degrees[k], scale->getDegree(static_cast<int>(k) + 1), 1e-4) << "degree " << k + 1;
}

// Worked cases: 3/2 is 1200 × log2(1.5) ≈ 701.955 cents, that is 7.01955. Spaces inside a number
// are skipped, and a sign may only lead. A number takes one dot or one slash, not both. 2/0 reads
// as 2, which is 12 semitones, while 0/1 is refused. A zero byte ends the text, so the announced
// second value is missing.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScalaParseTest,
    ::testing::Values(
        ScalaParseCase{
            "CentsRatioInteger", "! a.scl\n!\nthree\n 3\n!\n 100.0\n3/2\n2\n", {1.0f, 7.01955f, 12.0f}},
        ScalaParseCase{"SpacesBetweenDigits", "d\n1\n1 00.0\n", {1.0f}},
        ScalaParseCase{"Negative", "d\n1\n-100.0\n", {-1.0f}},
        ScalaParseCase{"DoubleSign", "d\n1\n--100.0\n", {}},
        ScalaParseCase{"SignAfterDigit", "d\n1\n1-00.0\n", {}},
        ScalaParseCase{"DoubleDot", "d\n1\n100.0.0\n", {}},
        ScalaParseCase{"DoubleSlash", "d\n1\n3/2/1\n", {}},
        ScalaParseCase{"DotThenSlash", "d\n1\n3.2/1\n", {}},
        ScalaParseCase{"CommentLinesAndTrailingComment",
                       "! c\n! c\nd\n! before count\n2\n! between\n150.0 ! note\n! between\n2/1 octave\n",
                       {1.5f, 12.0f}},
        ScalaParseCase{"ZeroDenominatorCountsAsOne", "d\n1\n2/0\n", {12.0f}},
        ScalaParseCase{"LastValueAtEndOfFile", "d\n2\n100.0\n1200.0", {1.0f, 12.0f}},
        ScalaParseCase{"FiveAnnouncedFourGiven", "d\n5\n100.0\n200.0\n300.0\n400.0\n", {}},
        ScalaParseCase{"EmptyDescriptionCountOnNextLine", "\n2\n100.0\n2\n", {1.0f, 12.0f}},
        ScalaParseCase{"ZeroRatioIsRefused", "d\n1\n0/1\n", {}},
        ScalaParseCase{"ZeroByteEndsText", std::string("d\n2\n100.0\n\0 2\n", 14), {}},
        ScalaParseCase{"OnlyComments", "! nothing\n", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScalaParse, LineEndsParseAlike)
{
    const std::string text = "! x.scl\n!\n\n3\n100.0\n3/2 ! fifth\n2\n";
    // LF, CR and CRLF give the same three degrees, including on the line with a trailing comment.
    for (const auto* lineEnd : {"\n", "\r", "\r\n"})
    {
        const auto scale = ScalaScale::parse(textBlock(withLineEnds(text, lineEnd)));
        ASSERT_TRUE(scale.has_value()) << "line end size " << std::strlen(lineEnd);
        EXPECT_EQ(3, scale->getNoteCount());
        EXPECT_FLOAT_EQ(1.0f, scale->getDegree(1));
        EXPECT_NEAR(7.01955f, scale->getDegree(2), 1e-4);
        EXPECT_FLOAT_EQ(12.0f, scale->getDegree(3));
    }
}

namespace
{

// A scale of 579 notes, degree k at k × 10 cents; what follows the 512th value would fail a parse.
std::string scaleOf579Notes()
{
    // Degree k is k × 10 cents, so degree 512 is 51.2 semitones.
    std::string text = "! big.scl\n!\n579 notes\n579\n!\n";
    for (int k = 1; k <= 512; ++k)
        text += " " + std::to_string(k * 10) + ".0\n";
    // A line that breaks every number rule, placed after value 512.
    return text + "--1/2/3.4.5\n";
}

} // namespace

// Of a scale of more than 512 notes the first 512 values are read, which is all a tuning of
// 128 keys needs without a map: the notes take degrees 0 to 127.
TEST(ScalaParse, OfMoreThan512NotesTheFirst512ValuesAreRead)
{
    const auto scale = ScalaScale::parse(textBlock(scaleOf579Notes()));
    ASSERT_TRUE(scale.has_value());
    // The announced count is kept even though only 512 values were read.
    EXPECT_EQ(579, scale->getNoteCount());
    EXPECT_TRUE(scale->hasDegree(512));
    EXPECT_FLOAT_EQ(51.2f, scale->getDegree(512));
    EXPECT_FALSE(scale->hasDegree(513));
    EXPECT_FALSE(scale->hasDegree(579));

    for (const auto octave : {false, true})
    {
        // Without a map, entry i takes degree i, so at most 128 degrees are needed and none is
        // unread.
        const auto entries = ScalaTuningCalculator::calculate(*scale, nullptr, octave);
        ASSERT_TRUE(entries.has_value()) << octave;
        for (size_t i = 0; i < entries->size(); ++i)
        {
            const auto pitch = scale->getDegree(static_cast<int>(i));
            EXPECT_EQ((*entries)[i], octave ? ScalaTuningCalculator::toOctaveEntry(pitch)
                                            : ScalaTuningCalculator::toScaleEntry(pitch))
                << i;
        }
    }
}

// A map that reaches a degree past the values read, or a note in another period (whose
// pitch was not read), fails rather than taking 0 for the missing pitch.
TEST(ScalaParse, AMapNeedingAnUnreadPitchFails)
{
    const auto scale = *ScalaScale::parse(textBlock(scaleOf579Notes()));
    const auto map = [](int size, int lastNote, int unreadAt)
    {
        // A map of the given size covering keys 0 to lastNote, with middle 60, 69 at 440 and
        // formal octave 579. Each key maps to its own index, except unreadAt, which is sent to
        // degree 520.
        std::string text = std::to_string(size) + "\n0\n" + std::to_string(lastNote) + "\n60\n69\n440\n579\n";
        for (int k = 0; k < size; ++k)
            text += std::to_string(k == unreadAt ? 520 : k) + "\n";
        ScalaKeyboardMap parsed;
        EXPECT_TRUE(parsed.parse(textBlock(text), "m.kbm"));
        return parsed;
    };
    // 200 keys cover notes 0 to 127 in one period, so key 100 takes degree 100.
    const auto within = map(200, 127, -1);
    const auto entries = ScalaTuningCalculator::calculate(scale, &within, false);
    ASSERT_TRUE(entries.has_value());
    EXPECT_EQ(ScalaTuningCalculator::toScaleEntry(scale.getDegree(100)), (*entries)[100]);

    const auto pastTheValues = map(200, 127, 100);
    // Degree 520 lies past the 512 values read, so the calculation fails.
    EXPECT_FALSE(ScalaTuningCalculator::calculate(scale, &pastTheValues, false).has_value());
    // A note that is not retuned needs no pitch.
    const auto notRetuned = map(200, 99, 100);
    // With 99 as the last retuned note, key 100 is skipped, so its missing pitch does no harm.
    EXPECT_TRUE(ScalaTuningCalculator::calculate(scale, &notRetuned, false).has_value());
    const auto everyTwelveKeys = map(12, 127, -1);
    // With 12 keys, notes from 12 on fall in later periods, whose period degree 579 was never
    // read.
    EXPECT_FALSE(ScalaTuningCalculator::calculate(scale, &everyTwelveKeys, false).has_value());
}

TEST(ScalaCalculate, ThreeNoteScaleOnScaleTuning)
{
    // Degrees of one semitone, 3/2 and an octave.
    const ScalaScale scale(3, {1.0f, 7.0195500f, 12.0f});
    const auto entries = ScalaTuningCalculator::calculate(scale, nullptr, false);
    ASSERT_TRUE(entries.has_value());
    ASSERT_EQ(128u, entries->size());
    EXPECT_EQ(entry(0, 0), (*entries)[0]);
    EXPECT_EQ(entry(1, 0), (*entries)[1]);
    // 7.01955 gives note 7 and fraction 0.01955 × 16384 ≈ 320.
    EXPECT_EQ(entry(7, 320), (*entries)[2]);
    EXPECT_EQ(entry(12, 0), (*entries)[3]);
    // Key 5 is degree 2 one period up: 12 + 7.01955.
    EXPECT_EQ(entry(19, 320), (*entries)[5]);
}

TEST(ScalaCalculate, ScaleTuningClampsBelowZeroAndAbove127AndHalf)
{
    const ScalaScale down(1, {-1.0f});
    // Key 1 at -1 clamps to 0.
    EXPECT_EQ(entry(0, 0), ScalaTuningCalculator::calculate(down, nullptr, false)->at(1));
    const ScalaScale up(1, {1.5f});
    const auto entries = *ScalaTuningCalculator::calculate(up, nullptr, false);
    // Each step is 1.5, so key 100 would be 150; it clamps to the top, note 127 with 8028, the
    // same as key 127.
    EXPECT_EQ(entry(127, 8028), entries[100]);
    EXPECT_EQ(entry(127, 8028), entries[127]);
}

TEST(ScalaCalculate, OctaveTuningKeepsFractionPositive)
{
    // -0.25 is kept as -1 + 0.75, that is note 127 (7-bit -1) with fraction 12288.
    EXPECT_EQ(Entry({127, 96, 0}), ScalaTuningCalculator::toOctaveEntry(-0.25));
    EXPECT_EQ(entry(-12, 0), ScalaTuningCalculator::toOctaveEntry(-12.0));
    // -40 clamps to -12.5 (-13 + 8192/16384), and 30 clamps to 23 with 8028.
    EXPECT_EQ(entry(-13, 8192), ScalaTuningCalculator::toOctaveEntry(-40.0));
    EXPECT_EQ(entry(23, 8028), ScalaTuningCalculator::toOctaveEntry(30.0));

    const ScalaScale scale(2, {-0.25f, 12.0f});
    const auto entries = *ScalaTuningCalculator::calculate(scale, nullptr, true);
    ASSERT_EQ(12u, entries.size());
    EXPECT_EQ(Entry({127, 96, 0}), entries[1]);
    // Key 3 is degree 1 one period up: -0.25 + 12 = 11.75, which is note 11 with 12288.
    EXPECT_EQ(entry(11, 12288), entries[3]);
}

TEST(ScalaCalculate, EmptyScaleGivesZeroNotes)
{
    // An empty scale gives all-zero entries rather than a failure.
    const auto entries = *ScalaTuningCalculator::calculate(ScalaScale(), nullptr, false);
    for (const auto& e : entries)
        EXPECT_EQ(entry(0, 0), e);
}

namespace
{
// Twelve keys over notes 0 to 127, middle 60, note 69 at 440 so that there is no offset, formal
// octave degree 12, and each key on its own degree.
const std::string twelveKeyMap =
    "! map\n12\n0\n127\n60\n69\n440.0\n12\n! Mapping.\n0\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n";
}

TEST(ScalaKeyboardMapParse, TwelveKeyMapMapsNote61ToDegreeOneOfRepetitionFive)
{
    ScalaKeyboardMap map;
    ASSERT_TRUE(map.parse(textBlock(twelveKeyMap), "m.kbm"));
    EXPECT_EQ(12, map.getMapSize());
    EXPECT_EQ(12, map.getFormalOctaveDegree());
    EXPECT_FLOAT_EQ(0.0f, map.getOffset());
    EXPECT_EQ("m.kbm", map.getFileName());

    std::vector<float> degrees;
    for (int k = 1; k <= 12; ++k)
        degrees.push_back(k * 1.1f);
    const ScalaScale scale(12, degrees);
    const auto entries = *ScalaTuningCalculator::calculate(scale, &map, false);
    const double period = scale.getDegree(12);
    // 61 = 5 × 12 + 1, so key 61 takes degree 1 raised by five periods; 59 = 4 × 12 + 11 takes
    // degree 11 raised by four.
    EXPECT_EQ(ScalaTuningCalculator::toScaleEntry(scale.getDegree(1) + 5 * period), entries[61]);
    EXPECT_EQ(ScalaTuningCalculator::toScaleEntry(scale.getDegree(11) + 4 * period), entries[59]);
}

TEST(ScalaKeyboardMapParse, OffsetRangeAndMappingPastPeriod)
{
    ScalaKeyboardMap map;
    // Note 68 at 452.892975 Hz, which is half a semitone above 440. So note 68 sounds 1.5
    // semitones above where note 69 at 440 would place it.
    ASSERT_TRUE(map.parse(textBlock("2\n10\n20\n60\n 68\n 452.892975\n2\n0\n1\n"), "o.kbm"));
    EXPECT_NEAR(1.5f, map.getOffset(), 1e-4);
    const ScalaScale two(2, {1.0f, 2.0f});
    const auto entries = *ScalaTuningCalculator::calculate(two, &map, false);
    // Keys 9 and 21 lie outside 10 to 20 and are not retuned.
    EXPECT_EQ(entry(0, 0), entries[9]);
    EXPECT_EQ(entry(0, 0), entries[21]);
    // 11 = 5 × 2 + 1, so key 11 takes degree 1 raised by five periods of 2.0, plus the offset.
    EXPECT_EQ(ScalaTuningCalculator::toScaleEntry(1.0 + 5 * 2.0 + map.getOffset()), entries[11]);

    ASSERT_TRUE(map.parse(textBlock("2\n0\n127\n60\n69\n440\n2\n0\n2\n"), "bad.kbm"));
    // Mapping key 1 to degree 2 of a two-degree scale makes the calculation fail.
    EXPECT_FALSE(ScalaTuningCalculator::calculate(two, &map, false).has_value());
}

TEST(ScalaKeyboardMapParse, FailuresLeaveTheMapReset)
{
    const std::string tooLarge = "257\n0\n127\n60\n69\n440.0\n12\n";
    // The bad texts are a non-number mapping, a frequency with two dots, a file cut off after the
    // frequency, a zero frequency with its mappings cut short, and a size of 257.
    for (const auto& text :
         {std::string("12\n0\n127\n60\n69\n440.0\n12\n0\n1\nx\n3\n4\n5\n6\n7\n8\n9\n10\n11\n"),
          std::string("12\n0\n127\n60\n69\n440.0.0\n12\n"), std::string("12\n0\n127\n60\n69\n440"),
          std::string("12\n0\n127\n60\n69\n0.0\n12\n0\n"), tooLarge})
    {
        ScalaKeyboardMap map;
        // A good map is parsed first, so the reset is seen over a map that was in effect.
        ASSERT_TRUE(map.parse(textBlock(twelveKeyMap), "m.kbm"));
        EXPECT_FALSE(map.parse(textBlock(text), "bad.kbm")) << text;
        EXPECT_FALSE(map.isInEffect());
        EXPECT_EQ(60, map.getMiddleNote());
        // After the reset the mapping is the identity and the middle note is back to 60.
        EXPECT_EQ(127, map.getMapping(127));
        EXPECT_TRUE(map.getFileName().isEmpty());
    }
}

TEST(ScalaKeyboardMapParse, NegativeReferenceNoteAndSizeZero)
{
    ScalaKeyboardMap map;
    // Size 0 parses but puts no map in effect.
    ASSERT_TRUE(map.parse(textBlock("0\n0\n127\n60\n-3\n440\n12\n"), "z.kbm"));
    EXPECT_FALSE(map.isInEffect());
    EXPECT_EQ(-3, map.getReferenceNote());
    // 440 is the pitch of note 69, so a reference note of -3 at 440 gives an offset of 69 − (-3) =
    // 72.
    EXPECT_FLOAT_EQ(72.0f, map.getOffset());
}
