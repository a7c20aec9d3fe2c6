#include "file/scala/TextScalaFileWriter.h"

#include "base/FileReplacer.h"

namespace file
{

TextScalaFileWriter::TextScalaFileWriter(FileInformation fileInformation)
    : information(std::move(fileInformation))
{
}

void TextScalaFileWriter::addEntry(DataEntry entry)
{
    entries.push_back(std::move(entry));
}

// Goes through the file replacer like every other saved file, so a failed
// export never destroys the file it was to replace.
int TextScalaFileWriter::write(const juce::File& file) const
{
    juce::MemoryOutputStream text;
    text << "! " << information.name << "\r\n";
    for (const auto& entry : entries)
        text.write(entry.bytes.getData(), entry.bytes.getSize());
    return base::FileReplacer::replace(file, text.getMemoryBlock());
}

} // namespace file
