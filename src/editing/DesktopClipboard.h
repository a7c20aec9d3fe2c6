#pragma once

#include "base/Singleton.h"

#include <juce_events/juce_events.h>
#include <map>

namespace editing
{

// Named data formats on the desktop clipboard. The clipboard itself carries
// text only, so a block of a named format travels as text of one exact form:
// the format name on the first line, then the block in base64, nothing else.
// Any other text is not that format. The name "TEXT" is plain text. Each call
// reads the clipboard once, and only texts up to maximumTextBytes.
class DesktopClipboard : public base::Singleton<DesktopClipboard>, public juce::DeletedAtShutdown
{
public:
    static constexpr unsigned int textFormat = 13;
    // A program travels in a few kilobytes.
    static constexpr size_t maximumTextBytes = 1024 * 1024;

    DesktopClipboard() = default;

    // The number of a format: 13 for "TEXT", otherwise the number the name
    // was registered with for this process (the same for every caller).
    unsigned int getFormat(const juce::String& name);

    bool isFormatAvailable(const juce::String& name);
    bool getData(const juce::String& name, juce::MemoryBlock& block);
    bool setData(const juce::String& name, const void* bytes, size_t length);

    // Whether a clipboard text is a block of the named format; the block when it is.
    static bool decode(const juce::String& name, const juce::String& text, juce::MemoryBlock& block);

private:
    static bool readAndDecode(const juce::String& name, juce::MemoryBlock& block);

    std::map<juce::String, unsigned int> formats;

    JUCE_DECLARE_NON_COPYABLE(DesktopClipboard)
};

} // namespace editing
