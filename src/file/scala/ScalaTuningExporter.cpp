/*
 * Builds the text of Scala scale (.scl) and keyboard map (.kbm) files from whole-cent note values
 * and writes them through TextScalaFileWriter, which puts a "! name" line first and then the named
 * blocks in the order they were added. writeScale stores every degree relative to the first note
 * and records that note's cents in a trailing comment line. writeMap brings the offset back by
 * moving the reference note by its whole semitones and the reference frequency by the remaining
 * part.
 */
#include "file/scala/ScalaTuningExporter.h"

#include "file/scala/TextScalaFileWriter.h"

#include <cmath>
#include <cstdio>

namespace file
{

namespace
{

constexpr auto lineEnd = "\r\n";

juce::String formatFixed(double value)
{
    char text[64];
    std::snprintf(text, sizeof(text), "%0.6f", value);
    return text;
}

TextScalaFileWriter::DataEntry textEntry(const juce::String& name, const juce::String& text)
{
    return {name, juce::MemoryBlock(text.toRawUTF8(), text.getNumBytesAsUTF8())};
}

} // namespace

// The fraction counts 1/16384 of a semitone, and adding half the divisor rounds to the nearest
// cent. Fraction 100 gives (10000 + 8192) / 16384 = 1. Semitone 60 with fraction 16383 gives 6000
// + 100 = 6100.
int ScalaTuningExporter::toCents(int semitone, int fraction)
{
    return semitone * 100 + (fraction * 100 + 8192) / 16384;
}

int ScalaTuningExporter::writeScale(const juce::File& file, const std::vector<int>& cents, int periodCents)
{
    // Scala degree 0 is implicit, so the loop starts at index 1 and the period line ends the list;
    // cents.size() lines follow the count.
    const int offset = cents.empty() ? 0 : cents.front();
    const auto count = juce::String(static_cast<int>(cents.size()));

    juce::String degrees;
    for (size_t i = 1; i < cents.size(); ++i)
        degrees << " " << formatFixed(cents[i] - offset) << lineEnd;
    degrees << " " << formatFixed(periodCents) << lineEnd;

    TextScalaFileWriter writer({file.getFileName()});
    writer.addEntry(
        textEntry("Description", juce::String("!") + lineEnd + " Export tavernode Librarian File" + lineEnd));
    writer.addEntry(textEntry("NoteCount", count + lineEnd + "!" + lineEnd));
    writer.addEntry(textEntry("Degrees", degrees));
    writer.addEntry(textEntry("Offset", "! Offset:" + formatFixed(offset) + lineEnd));
    return writer.write(file);
}

// Only the part of the offset below a whole semitone goes into the frequency, because writeMap
// moves the reference note by the whole part. Offset 250 gives 440 * 2^(0.5/12) ≈ 452.89 Hz;
// offset -250 gives ≈ 427.47 Hz.
float ScalaTuningExporter::referenceFrequency(int offsetCents)
{
    const float semitones = static_cast<float>(offsetCents) / 100.0f;
    return 440.0f * std::pow(2.0f, (semitones - std::trunc(semitones)) / 12.0f);
}

// The map size and the formal octave are both count, and keys map to degrees one to one. The
// reference note is 69 - offsetCents / 100, which truncates like std::trunc in referenceFrequency:
// offset 250 tunes note 67 to ≈ 452.89 Hz.
int ScalaTuningExporter::writeMap(const juce::File& file, int count, int offsetCents)
{
    const auto line = [](const juce::String& text) { return text + lineEnd; };

    juce::String header;
    header << line("! Export tavernode Librarian File") << line("! Size of map:") << line(juce::String(count))
           << line("! First MIDI note number to retune:") << line("0")
           << line("! Last MIDI note number to retune:") << line("127")
           << line("! Middle note where scale degree 0 is mapped to:") << line("60")
           << line("! Reference note for which frequency is given:")
           << line(" " + juce::String(69 - offsetCents / 100))
           << line("! Frequency to tune the above note to (floating point e,g 440.0):")
           << line(" " + formatFixed(referenceFrequency(offsetCents)))
           << line("! Scale degree to consider as formal octave:") << line(juce::String(count))
           << line("! Mapping.");

    juce::String mapping;
    for (int k = 0; k < count; ++k)
        mapping << line(" " + juce::String(k));

    TextScalaFileWriter writer({file.getFileName()});
    writer.addEntry(textEntry("Header", header));
    writer.addEntry(textEntry("Mapping", mapping));
    return writer.write(file);
}

} // namespace file
