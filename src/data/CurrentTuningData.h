#pragma once

#include "data/FactoryTuningTable.h"
#include "data/ListenerHolder.h"

#include <juce_events/juce_events.h>

#include <array>
#include <cstdio>

namespace x58147_data
{

// What the current scale and octave tunings share. The Tune base is the edit
// buffer the tuning editor reads and writes; beside it live the current copy
// (the tuning last loaded from or stored into the library, the one that is sent)
// and one display flag per entry for the editor's use.
template <typename Tune, typename Observer, void (Observer::*callback)()>
class CurrentTuningData : public ListenerHolder<Observer>,
                          public juce::AsyncUpdater,
                          public juce::ChangeListener,
                          public Tune
{
public:
    ~CurrentTuningData() override { this->cancelPendingUpdate(); }

    const Tune& getEditBuffer() const { return *this; }
    // Takes the bytes only; the information record is not part of the edit.
    void setEditBuffer(const Tune& buffer) { Tune::operator=(buffer); }

    const Tune& getCurrentCopy() const { return currentCopy; }

    // Set while the editor shows the entry as negative cents on the next higher note.
    bool getDisplayFlag(int n) const { return isEntry(n) && displayFlags[static_cast<size_t>(n)]; }
    void setDisplayFlag(int n, bool flag)
    {
        if (isEntry(n))
            displayFlags[static_cast<size_t>(n)] = flag;
    }

    // The factory templates: bytes of template t's entry, -1 for a note of 128 or more.
    static int getTemplateCount() { return FactoryTuningTable::numTemplates; }
    static int getTemplateNote(int t, int note) { return FactoryTuningTable::getNote(t, note); }
    static int getTemplateCentH(int t, int note) { return FactoryTuningTable::getCentH(t, note); }
    static int getTemplateCentL(int t, int note) { return FactoryTuningTable::getCentL(t, note); }

    // Every undo-manager change only redraws; the editor reloads the buffer itself.
    void changeListenerCallback(juce::ChangeBroadcaster*) override { this->triggerAsyncUpdate(); }
    void handleAsyncUpdate() override
    {
        this->callListeners([](Observer& observer) { (observer.*callback)(); });
    }

protected:
    // Loads a library tuning into the current copy and the edit buffer.
    void load(const Tune& libraryTune)
    {
        currentCopy = libraryTune;
        setEditBuffer(libraryTune);
    }

    // Writes the edit buffer, each byte masked to 7 bits, into a library tuning
    // (bytes only) by way of the current copy.
    void store(Tune& libraryTune)
    {
        currentCopy = libraryTune;
        for (int n = 0; n < static_cast<int>(Tune::numEntries); ++n)
        {
            currentCopy.setNote(n, this->getNote(n));
            currentCopy.setCentH(n, this->getCentH(n));
            currentCopy.setCentL(n, this->getCentL(n));
        }
        libraryTune = currentCopy;
    }

    // Template numbers above 22 (or below 0) are refused with a diagnostic.
    static bool isValidTemplate(int t)
    {
        if (t >= 0 && t < FactoryTuningTable::numTemplates)
            return true;
        std::printf("Preset Numbre is invalid:%03d\n", t);
        return false;
    }

private:
    static bool isEntry(int n) { return n >= 0 && static_cast<size_t>(n) < Tune::numEntries; }

    Tune currentCopy;
    std::array<bool, Tune::numEntries> displayFlags{};
};

} // namespace x58147_data
