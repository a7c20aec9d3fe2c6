/*
 * Keeps the preferences as one XML element in memory, with each key a child element holding its
 * value in a "Value" attribute. The file in the application folder is read on construction and
 * written back through FileReplacer by save() and by the destructor. Getters return the default
 * when the key's element is missing, and setters create the element on first use. setDefault*
 * fills only absent keys, so insertDefaults never overwrites a stored choice.
 */
#include "base/PreferencesData.h"

#include "base/ApplicationFolder.h"
#include "base/FileReplacer.h"
#include "base/WriteErrorCode.h"
#include "base/XmlText.h"

namespace base
{

namespace
{
constexpr const char* rootTag = "PreferencesData";
constexpr const char* valueAttribute = "Value";
} // namespace

PreferencesData::PreferencesData() : file(ApplicationFolder::get().getChildFile(fileName))
{
    // The guarded reader: the bare parser hangs or overflows the stack on some damaged files.
    if (juce::MemoryBlock bytes; file.existsAsFile() && file.loadFileAsData(bytes))
        root = base::XmlText::parse(bytes);
    // A missing, unreadable or unparsable file starts from an empty root, so root is never null
    // afterwards and the getters need no check.
    if (root == nullptr)
        root = std::make_unique<juce::XmlElement>(rootTag);
}

PreferencesData::~PreferencesData()
{
    // Any changes are written on destruction; the result of save() is ignored here.
    save();
}

bool PreferencesData::getBool(const juce::String& key, bool defaultValue) const
{
    const auto* element = root->getChildByName(key);
    return element != nullptr ? element->getBoolAttribute(valueAttribute, defaultValue) : defaultValue;
}

int PreferencesData::getInt(const juce::String& key, int defaultValue) const
{
    const auto* element = root->getChildByName(key);
    return element != nullptr ? element->getIntAttribute(valueAttribute, defaultValue) : defaultValue;
}

int PreferencesData::getProgramListHeight() const
{
    // The stored height is clamped to the row-height limits; a missing key gives 25 before the
    // clamp.
    return juce::jlimit(minimumListRowHeight, maximumListRowHeight, getInt(keys::programListHeight, 25));
}

juce::String PreferencesData::getText(const juce::String& key, const juce::String& defaultValue) const
{
    const auto* element = root->getChildByName(key);
    return element != nullptr ? element->getStringAttribute(valueAttribute, defaultValue) : defaultValue;
}

juce::XmlElement& PreferencesData::findOrAppend(const juce::String& key)
{
    if (auto* element = root->getChildByName(key))
        return *element;
    // A key that is not yet present is appended as a new child.
    return *root->createNewChildElement(key);
}

void PreferencesData::setBool(const juce::String& key, bool value)
{
    // Bools are stored as "1" and "0".
    findOrAppend(key).setAttribute(valueAttribute, value ? "1" : "0");
}

void PreferencesData::setInt(const juce::String& key, int value)
{
    findOrAppend(key).setAttribute(valueAttribute, juce::String(value));
}

void PreferencesData::setText(const juce::String& key, const juce::String& value)
{
    findOrAppend(key).setAttribute(valueAttribute, value);
}

void PreferencesData::setDefaultBool(const juce::String& key, bool value)
{
    if (root->getChildByName(key) == nullptr)
        setBool(key, value);
}

void PreferencesData::setDefaultInt(const juce::String& key, int value)
{
    if (root->getChildByName(key) == nullptr)
        setInt(key, value);
}

void PreferencesData::setDefaultText(const juce::String& key, const juce::String& value)
{
    if (root->getChildByName(key) == nullptr)
        setText(key, value);
}

void PreferencesData::insertDefaults()
{
    setDefaultBool(keys::midiPortAutoScan, true);
    setDefaultBool(keys::autoReceive, true);
    setDefaultBool(keys::warnBeforeWriting, true);
    setDefaultText(keys::midiInPort, "");
    setDefaultText(keys::midiOutPort, "");
    setDefaultText(keys::lastSavedFolder, "");
    setDefaultBool(keys::showPresetWindow, false);
    setDefaultInt(keys::programListHeight, 25);
}

// Returns false for a default-constructed file and for any write error; either way the old file
// stays as it was.
bool PreferencesData::save() const
{
    // The same safe replace as the data files: the old file survives any failure.
    return file != juce::File() && FileReplacer::replace(file, XmlText::toBytes(*root)) == WriteErrorNoError;
}

} // namespace base
