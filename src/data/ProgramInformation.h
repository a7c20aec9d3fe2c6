/*
 * Plain value record of four free texts, with getters, setters and memberwise equality. No text is
 * checked or limited.
 */
#pragma once

#include <juce_core/juce_core.h>

namespace data
{

// Free text that travels with a program but is never sent to the synthesizer.
class ProgramInformation
{
public:
    const juce::String& getProgrammer() const { return programmer; }
    const juce::String& getComment() const { return comment; }
    const juce::String& getPlayListID() const { return playListID; }
    const juce::String& getSearchWord() const { return searchWord; }

    void setProgrammer(const juce::String& text) { programmer = text; }
    void setComment(const juce::String& text) { comment = text; }
    void setPlayListID(const juce::String& text) { playListID = text; }
    void setSearchWord(const juce::String& text) { searchWord = text; }

    // Compares all four texts, letter case included. The program bytes are compared separately
    // through ProgramData::hasSameBytes.
    bool operator==(const ProgramInformation&) const = default;

private:
    juce::String programmer;
    juce::String comment;
    juce::String playListID;
    juce::String searchWord;
};

} // namespace data
