#pragma once

#include <juce_core/juce_core.h>

namespace file
{

// Gives a chosen file name the extension of the command that saves or imports it,
// whether the name was typed with another extension or none.
class FileExtensionChecker
{
public:
    // A leading "." is added when missing.
    explicit FileExtensionChecker(const juce::String& extension);

    // The file in the same folder named as the given one without its extension
    // (the part before the last ".") followed by the checker's extension.
    juce::File apply(const juce::File& file) const;

    const juce::String& getExtension() const { return extension; }

private:
    juce::String extension;
};

} // namespace file
