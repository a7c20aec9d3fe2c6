/*
 * Plain value record of one preset file's describing texts, version and program count, with
 * getters, setters and memberwise equality. Nothing here checks or limits the values that are set.
 */
#pragma once

#include <juce_core/juce_core.h>

namespace data
{

// Describes one preset file: its identity, authorship and program count.
class PresetInformation
{
public:
    // The program count that a new or cleared record starts with.
    static constexpr int defaultNumOfProg = 200;

    // Empties the texts, Version 0, NumOfProg 200.
    void clear() { *this = PresetInformation(); }

    const juce::String& getDataID() const { return dataID; }
    const juce::String& getName() const { return name; }
    const juce::String& getAuthor() const { return author; }
    const juce::String& getCopyright() const { return copyright; }
    const juce::String& getDate() const { return date; }
    const juce::String& getPrefix() const { return prefix; }
    int getVersion() const { return version; }
    int getNumOfProg() const { return numOfProg; }

    void setDataID(const juce::String& text) { dataID = text; }
    void setName(const juce::String& text) { name = text; }
    void setAuthor(const juce::String& text) { author = text; }
    void setCopyright(const juce::String& text) { copyright = text; }
    void setDate(const juce::String& text) { date = text; }
    void setPrefix(const juce::String& text) { prefix = text; }
    void setVersion(int value) { version = value; }
    // Version and program count are stored exactly as given; 0 or negative values are accepted.
    void setNumOfProg(int value) { numOfProg = value; }

    // Compares all eight fields, so two records differ if any text differs, even only in letter
    // case.
    bool operator==(const PresetInformation&) const = default;

private:
    juce::String dataID;
    juce::String name;
    juce::String author;
    juce::String copyright;
    juce::String date;
    juce::String prefix;
    int version = 0;
    int numOfProg = defaultNumOfProg;
};

} // namespace data
