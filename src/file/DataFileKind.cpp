/*
 * Classifies a data file by its extension alone, compared in lower case, and gives each kind a
 * fixed lowercase name.
 */
#include "file/DataFileKind.h"

namespace file
{

DataFileKind::Kind DataFileKind::fromFile(const juce::File& file)
{
    // The extension is lowercased, so "Song.SLVRLIB" counts as a library. Only the part after the
    // last dot is compared, so "a.slvrlib.bak" is unknown.
    const auto extension = file.getFileExtension().toLowerCase();
    if (extension == ".slvrlib")
        return library;
    if (extension == ".slvrprog")
        return program;
    if (extension == ".slvrpreset")
        return preset;
    // Three extensions map to scale and three to octave. Any other extension, or none, falls
    // through to unknown.
    if (extension == ".slvrtuns" || extension == ".tvndtuns" || extension == ".slvrkmtuns")
        return scale;
    if (extension == ".slvrtuno" || extension == ".tvndtuno" || extension == ".slvrkmtuno")
        return octave;
    if (extension == ".slvre_all")
        return voicingEditor;
    return unknown;
}

juce::String DataFileKind::getName(Kind kind)
{
    switch (kind)
    {
    case library:
        return "library";
    case program:
        return "program";
    case preset:
        return "preset";
    case scale:
        return "scale";
    case octave:
        return "octave";
    case voicingEditor:
        return "voicing-editor";
    case unknown:
        break;
    }
    // unknown breaks out of the switch to here and gets the empty name.
    return {};
}

} // namespace file
