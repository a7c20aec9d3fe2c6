#include "file/scala/ScalaKeyboardMap.h"
#include "file/scala/ScalaScale.h"
#include "file/scala/ScalaTuningCalculator.h"

// The input is read as a scale and as a keyboard map; what both accept is laid
// onto both kinds of tuning, with and without the map.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const juce::MemoryBlock text(data, size);
    const auto scale = file::ScalaScale::parse(text);
    file::ScalaKeyboardMap map;
    const auto mapped = map.parse(text, "fuzz.kbm");
    if (!scale.has_value())
        return 0;
    const auto fits = mapped && map.isInEffect() && map.getFormalOctaveDegree() == scale->getNoteCount();
    for (const auto octave : {false, true})
    {
        file::ScalaTuningCalculator::calculate(*scale, nullptr, octave);
        if (fits)
            file::ScalaTuningCalculator::calculate(*scale, &map, octave);
    }
    return 0;
}
