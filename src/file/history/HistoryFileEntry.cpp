/*
 * Turns a data file into a history entry. The file's kind picks the reader, a successful read is
 * wrapped by the matching HistoryEntry factory, and the reader's error code is returned unchanged.
 */
#include "file/history/HistoryFileEntry.h"

#include "data/LibraryData.h"
#include "data/PresetData.h"
#include "file/DataFileKind.h"
#include "file/FileErrorCodes.h"
#include "file/LibraryFileReader.h"
#include "file/PresetFileReader.h"
#include "file/ProgramFileReader.h"
#include "file/voicing/VoicingEditorLibraryDataImporter.h"

#include <memory>

namespace file
{

int HistoryFileEntry::read(const juce::File& file, EntryKind kind, HistoryEntry& entry)
{
    using namespace file;
    // This stays the result for any kind the switch does not handle, so such files give
    // ReadErrorInvalidType without being read.
    auto result = static_cast<int>(ReadErrorInvalidType);
    switch (DataFileKind::fromFile(file))
    {
    case DataFileKind::library:
    case DataFileKind::voicingEditor:
    {
        auto library = std::make_unique<data::LibraryData>();
        result = DataFileKind::fromFile(file) == DataFileKind::library
                     ? LibraryFileReader(library.get()).read(file)
                     : VoicingEditorLibraryDataImporter(library.get()).read(file);
        if (result == ReadErrorNoError)
            entry = HistoryEntry::ofLibrary(kind, *library);
        break;
    }
    case DataFileKind::program:
    {
        data::ProgramData program;
        result = ProgramFileReader(&program).read(file);
        if (result == ReadErrorNoError)
            entry = HistoryEntry::ofProgram(kind, program);
        break;
    }
    case DataFileKind::preset:
    {
        auto preset = std::make_unique<data::PresetData>();
        result = PresetFileReader(preset.get()).read(file);
        if (result == ReadErrorNoError)
            entry = HistoryEntry::ofPreset(kind, *preset);
        break;
    }
    default:
        break;
    }
    // This is set after the switch on every path. Even a failed or rejected read leaves the
    // entry's source as the file's path, while the rest of the entry stays as the caller passed
    // it.
    entry.source = file.getFullPathName();
    return result;
}

} // namespace file
