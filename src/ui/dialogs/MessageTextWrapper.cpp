#include "ui/dialogs/MessageTextWrapper.h"

#include <vector>

namespace ui
{

namespace
{

// Characters that never start a line: closing brackets and punctuation, small kana and the
// long vowel mark.
bool neverStartsALine(juce::juce_wchar c)
{
    static const juce::String closing =
        juce::String::fromUTF8("、。，．・：；？！ー…‥）」』】〕〉》］｝,.:;?!)]}%"
                               "ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ");
    return closing.containsChar(c);
}

// Characters that never end a line: opening brackets.
bool neverEndsALine(juce::juce_wchar c)
{
    static const juce::String opening = juce::String::fromUTF8("（「『【〔〈《［｛([{");
    return opening.containsChar(c);
}

// The pieces of one paragraph between which a line may break: runs of spaces, Latin words
// and single Japanese characters, with the punctuation that must stay with them.
std::vector<juce::String> breakableUnits(const juce::String& paragraph)
{
    std::vector<juce::String> units;
    auto kind = [](juce::juce_wchar c) {
        return c == ' ' ? 0 : MessageTextWrapper::breaksAnywhere(c) ? 1 : 2;
    };
    for (int i = 0; i < paragraph.length();)
    {
        const auto c = paragraph[i];
        auto end = i + 1;
        if (kind(c) != 1)
            while (end < paragraph.length() && kind(paragraph[end]) == kind(c))
                ++end;
        units.push_back(paragraph.substring(i, end));
        i = end;
    }
    std::vector<juce::String> joined;
    for (const auto& unit : units)
    {
        const auto attach = !joined.empty() && !unit.containsOnly(" ") && !joined.back().containsOnly(" ") &&
                            (neverStartsALine(unit[0]) || neverEndsALine(joined.back().getLastCharacter()));
        if (attach)
            joined.back() += unit;
        else
            joined.push_back(unit);
    }
    return joined;
}

juce::String wrapParagraph(const juce::String& paragraph, float maxWidth,
                           const MessageTextWrapper::WidthOf& widthOf)
{
    juce::StringArray lines;
    juce::String line;
    for (const auto& unit : breakableUnits(paragraph))
    {
        const auto isSpace = unit.containsOnly(" ");
        if (line.isEmpty() && isSpace && !lines.isEmpty())
            continue;
        if (line.isEmpty() || widthOf(line + unit) <= maxWidth)
        {
            line += unit;
            continue;
        }
        lines.add(line.trimEnd());
        line = isSpace ? juce::String() : unit;
    }
    lines.add(line.trimEnd());
    return lines.joinIntoString("\n");
}

} // namespace

bool MessageTextWrapper::breaksAnywhere(juce::juce_wchar c)
{
    return (c >= 0x3000 && c <= 0x30ff)     // Japanese punctuation, hiragana and katakana
           || (c >= 0x3400 && c <= 0x9fff)  // ideographs
           || (c >= 0xf900 && c <= 0xfaff)  // compatibility ideographs
           || (c >= 0xff00 && c <= 0xffef); // full-width forms
}

juce::String MessageTextWrapper::wrap(const juce::String& message, float maxWidth, const WidthOf& widthOf)
{
    bool holdsJapanese = false;
    for (auto p = message.getCharPointer(); !p.isEmpty(); ++p)
        holdsJapanese = holdsJapanese || breaksAnywhere(*p);
    if (!holdsJapanese)
        return message;
    juce::StringArray paragraphs;
    for (const auto& paragraph : juce::StringArray::fromLines(message))
        paragraphs.add(wrapParagraph(paragraph, maxWidth, widthOf));
    return paragraphs.joinIntoString("\n");
}

} // namespace ui
