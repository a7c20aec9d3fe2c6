/*
 * Stores named binary blocks on a clipboard that holds only text. setData writes the format name
 * on one line and the block in base64 after it, or writes plain text for "TEXT". getData and
 * isFormatAvailable each read the clipboard text once and decode it. getFormat numbers names
 * through one process-wide table and caches the numbers in the instance.
 */
#include "editing/DesktopClipboard.h"

#include "editing/ClipboardTextReader.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace editing
{

namespace
{

constexpr auto textFormatName = "TEXT";

// A name not seen before gets the next free number, one above the last one given, and a name
// already seen keeps its first number. For example, the first two names get 0xc000 and 0xc001.
unsigned int registerFormat(const juce::String& name)
{
    static std::map<juce::String, unsigned int> registered;
    static unsigned int nextFormat = 0xc000;
    auto [position, added] = registered.try_emplace(name, nextFormat);
    if (added)
        ++nextFormat;
    return position->second;
}

} // namespace

unsigned int DesktopClipboard::getFormat(const juce::String& name)
{
    if (name == textFormatName)
        return textFormat;
    auto found = formats.find(name);
    if (found == formats.end())
        found = formats.emplace(name, registerFormat(name)).first;
    return found->second;
}

bool DesktopClipboard::decode(const juce::String& name, const juce::String& text, juce::MemoryBlock& block)
{
    if (name == textFormatName)
    {
        // The block gets the text's bytes even when the text is empty, but empty text still
        // reports no data.
        block.replaceAll(text.toRawUTF8(), text.getNumBytesAsUTF8());
        return text.isNotEmpty();
    }
    const auto header = name + "\n";
    if (!text.startsWith(header))
        return false;
    const auto payload = text.substring(header.length());
    juce::MemoryOutputStream decoded;
    // A header with nothing after it, or a payload that is not valid base64, does not count as
    // this format.
    if (payload.isEmpty() || !juce::Base64::convertFromBase64(decoded, payload))
        return false;
    block = decoded.getMemoryBlock();
    return true;
}

bool DesktopClipboard::readAndDecode(const juce::String& name, juce::MemoryBlock& block)
{
    // Text over maximumTextBytes, or no text at all, yields an empty optional, so the call fails
    // before decoding.
    const auto text = editing::ClipboardTextReader::read(maximumTextBytes);
    return text.has_value() && decode(name, *text, block);
}

bool DesktopClipboard::isFormatAvailable(const juce::String& name)
{
    juce::MemoryBlock ignored;
    return readAndDecode(name, ignored);
}

bool DesktopClipboard::getData(const juce::String& name, juce::MemoryBlock& block)
{
    // Decoding goes into a local block, so the caller's block is left untouched when the read
    // fails.
    juce::MemoryBlock decoded;
    if (!readAndDecode(name, decoded))
        return false;
    block = std::move(decoded);
    return true;
}

bool DesktopClipboard::setData(const juce::String& name, const void* bytes, size_t length)
{
    if (name == textFormatName)
    {
        juce::SystemClipboard::copyTextToClipboard(
            juce::String::fromUTF8(static_cast<const char*>(bytes), static_cast<int>(length)));
        return true;
    }
    juce::MemoryOutputStream encoded;
    // The header is written exactly as decode expects it: the name, then a newline, then base64
    // with nothing after it.
    encoded << name << "\n";
    if (!juce::Base64::convertToBase64(encoded, bytes, length))
        return false;
    juce::SystemClipboard::copyTextToClipboard(encoded.toString());
    return true;
}

} // namespace editing
