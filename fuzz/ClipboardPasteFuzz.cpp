#include "base/TextDecoder.h"
#include "data/ProgramData.h"
#include "editing/DesktopClipboard.h"
#include "editing/ProgramClipboard.h"

// Text on the clipboard, from any program, as Paste reads it: decoded as the
// clipboard reader decodes it, the format's envelope, then the block into a program.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto text = base::TextDecoder::utf8(data, size);
    juce::MemoryBlock block;
    if (!editing::DesktopClipboard::decode(editing::ProgramClipboard::formatName, text, block))
        return 0;
    data::ProgramData program;
    program.deserialize(data::SerializedData(block.getData(), block.getSize()));
    return 0;
}
