#pragma once

#include "base/Singleton.h"

#include <juce_core/juce_core.h>
#include <juce_events/juce_events.h>
#include <memory>

namespace base
{

// Tag names of the settings in "PreferencesData.xml".
namespace keys
{
inline constexpr const char* autoReceive = "AutoReceive";
inline constexpr const char* midiPortAutoScan = "MidiPortAutoScan";
inline constexpr const char* midiInPort = "MidiInPort";
inline constexpr const char* midiOutPort = "MidiOutPort";
inline constexpr const char* warnBeforeWriting = "WarnBeforeWriting";
// Read with the default true and not inserted, so the preferences file keeps its layout.
inline constexpr const char* backUpBeforeWriting = "BackUpBeforeWriting";
// Read with the default false and not inserted: Write Changes receives first even when the history
// knows the synthesizer's state, which its panel may have changed since.
inline constexpr const char* receiveBeforeWritingChanges = "ReceiveBeforeWritingChanges";
inline constexpr const char* lastSavedFolder = "LastSavedFolder";
inline constexpr const char* showPresetWindow = "ShowPresetWindow";
inline constexpr const char* programListHeight = "ProgramListHeight";
inline constexpr const char* mainWindowPositionX = "MainWindowPositionX";
inline constexpr const char* mainWindowPositionY = "MainWindowPositionY";
inline constexpr const char* mainWindowWidth = "MainWindowWidth";
inline constexpr const char* mainWindowHeight = "MainWindowHeight";
inline constexpr const char* presetWindowPositionX = "PresetWindowPositionX";
inline constexpr const char* presetWindowPositionY = "PresetWindowPositionY";
inline constexpr const char* presetWindowWidth = "PresetWindowWidth";
inline constexpr const char* presetWindowHeight = "PresetWindowHeight";
inline constexpr const char* interfaceSize = "InterfaceSize";
// Written when the history window closes, so absent until it was once open.
inline constexpr const char* historyWindowPositionX = "HistoryWindowPositionX";
inline constexpr const char* historyWindowPositionY = "HistoryWindowPositionY";
inline constexpr const char* historyWindowWidth = "HistoryWindowWidth";
inline constexpr const char* historyWindowHeight = "HistoryWindowHeight";
} // namespace keys

// The user's settings, kept as the parsed root element of the preferences
// file: loaded on creation, written back when the object is deleted at
// shut-down (and by the preferences dialog's OK).
class PreferencesData : public Singleton<PreferencesData>, public juce::DeletedAtShutdown
{
public:
    PreferencesData();
    ~PreferencesData() override;

    static constexpr const char* fileName = "PreferencesData.xml";

    bool getBool(const juce::String& key, bool defaultValue) const;
    int getInt(const juce::String& key, int defaultValue) const;
    juce::String getText(const juce::String& key, const juce::String& defaultValue) const;

    // The list row height kept in "ProgramListHeight", within the range the
    // preferences dialog offers, so a damaged file cannot make the lists unusable.
    static constexpr int minimumListRowHeight = 20;
    static constexpr int maximumListRowHeight = 40;
    int getProgramListHeight() const;

    void setBool(const juce::String& key, bool value);
    void setInt(const juce::String& key, int value);
    void setText(const juce::String& key, const juce::String& value);

    // Only when the key is missing.
    void setDefaultBool(const juce::String& key, bool value);
    void setDefaultInt(const juce::String& key, int value);
    void setDefaultText(const juce::String& key, const juce::String& value);

    // Inserts every missing key that has a default, before anything reads a setting.
    void insertDefaults();

    bool save() const;

private:
    juce::XmlElement& findOrAppend(const juce::String& key);

    juce::File file;
    std::unique_ptr<juce::XmlElement> root;
};

} // namespace base
