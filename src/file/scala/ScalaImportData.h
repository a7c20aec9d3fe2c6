#pragma once

#include "base/Singleton.h"
#include "file/scala/ScalaKeyboardMap.h"
#include "file/scala/ScalaScale.h"
#include "file/scala/ScalaTuningCalculator.h"

#include <juce_events/juce_events.h>

namespace file
{

// The last imported Scala scale and the loaded keyboard map, shared by
// octave and scale imports for the whole run. Also usable as a local object.
class ScalaImportData : public base::Singleton<ScalaImportData>, public juce::DeletedAtShutdown
{
public:
    ScalaImportData() = default;

    // Real scale and map files are a few kilobytes; larger files are refused as not importable.
    static constexpr size_t maximumFileSize = 1024 * 1024;

    // Reads and parses a ".scl" file and keeps it as the last imported scale;
    // a loaded map whose formal octave differs from its note count is dropped.
    // A read error code; a failure keeps the previous scale.
    int importScale(const juce::File& file);

    // Reads a ".kbm" file; on failure no map is in effect any more. A read error code.
    int importKeyboardMap(const juce::File& file);
    void resetKeyboardMap();
    const ScalaKeyboardMap& getKeyboardMap() const { return keyboardMap; }

    // The last imported scale laid onto a scale or octave tuning, through the
    // map when it fits; nothing when the map points past the scale's period.
    std::optional<std::vector<ScalaTuningCalculator::NoteEntry>> calculate(bool octave) const;

private:
    ScalaScale scale;
    ScalaKeyboardMap keyboardMap;

    JUCE_DECLARE_NON_COPYABLE(ScalaImportData)
};

} // namespace file
