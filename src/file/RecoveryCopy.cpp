/*
 * Keeps a recovery copy in the application folder as two files: a library file and an XML file
 * whose root carries the library's former path as an attribute. write puts down the library first
 * and then the path, read and readLibraryPath read them back separately, and remove deletes them
 * in that same order.
 */
#include "file/RecoveryCopy.h"

#include "base/ApplicationFolder.h"
#include "base/FileReplacer.h"
#include "base/WriteErrorCode.h"
#include "base/XmlText.h"
#include "file/LibraryFileReader.h"
#include "file/LibraryFileWriter.h"

namespace file
{

namespace
{
constexpr const char* rootTag = "RecoveryCopy";
constexpr const char* libraryFileAttribute = "LibraryFile";
} // namespace

juce::File RecoveryCopy::getFile()
{
    return base::ApplicationFolder::get().getChildFile(fileName);
}

juce::File RecoveryCopy::getInformationFile()
{
    return base::ApplicationFolder::get().getChildFile(informationFileName);
}

bool RecoveryCopy::exists()
{
    return getFile().existsAsFile();
}

juce::Time RecoveryCopy::getTime()
{
    return getFile().getLastModificationTime();
}

int RecoveryCopy::write(const data::LibraryData& library, const juce::String& libraryPath)
{
    // The library first: a kill may follow within seconds, and the edits matter more than the name.
    if (const auto result = LibraryFileWriter(&library).write(getFile()); result != base::WriteErrorNoError)
        return result;
    juce::XmlElement information(rootTag);
    information.setAttribute(libraryFileAttribute, libraryPath);
    // This error code becomes write's result, and a failure here still leaves the new library copy
    // on disk.
    return base::FileReplacer::replace(getInformationFile(), base::XmlText::toBytes(information));
}

int RecoveryCopy::read(data::LibraryData& library)
{
    return LibraryFileReader(&library).read(getFile());
}

juce::String RecoveryCopy::readLibraryPath()
{
    juce::MemoryBlock bytes;
    if (!getInformationFile().loadFileAsData(bytes))
        return {};
    const auto information = base::XmlText::parse(bytes);
    // A missing file, unparsable XML or another root tag all give an empty path, the same as for
    // an untitled library.
    if (information == nullptr || !information->hasTagName(rootTag))
        return {};
    return information->getStringAttribute(libraryFileAttribute);
}

// Because && stops at the first false, a library copy that cannot be deleted keeps its information
// file too.
bool RecoveryCopy::remove()
{
    // The path goes only with the copy it names.
    return getFile().deleteFile() && getInformationFile().deleteFile();
}

} // namespace file
