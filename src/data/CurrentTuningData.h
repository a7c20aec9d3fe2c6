#pragma once

#include "base/ListenerHolder.h"
#include "data/FactoryTuningTable.h"
#include "data/TuningEditCommitter.h"
#include "data/TuningEditStatus.h"

#include <juce_events/juce_events.h>

#include <array>
#include <cstdio>

namespace data
{

// What the current scale and octave tunings share. The Tune base is the edit
// buffer the tuning editor reads and writes; beside it live the current copy
// (the tuning last loaded from or stored into the library, the one that is sent)
// and one display flag per entry for the editor's use.
template <typename Tune, typename Observer, void (Observer::*callback)()>
class CurrentTuningData : public base::ListenerHolder<Observer>,
                          public juce::AsyncUpdater,
                          public juce::ChangeListener,
                          public Tune
{
public:
    ~CurrentTuningData() override { this->cancelPendingUpdate(); }

    // Hands the selected user tuning of this kind to the transmitter unless transmission
    // is paused, then notifies the observers.
    void update()
    {
        if (!TuningEditStatus::getInstance()->isTransmissionPaused())
            transmit(libraryTune(selectedTune()));
        this->triggerAsyncUpdate();
    }

    const Tune& getEditBuffer() const { return *this; }
    // Takes the bytes only; the information record is not part of the edit.
    void setEditBuffer(const Tune& buffer) { Tune::operator=(buffer); }

    const Tune& getCurrentCopy() const { return currentCopy; }

    // Stores the edit buffer into the selected user tuning as one undo step, or directly
    // when no committer is installed.
    void commitEditBuffer()
    {
        if (auto* committer = TuningEditCommitter::getInstalled())
            commitWith(*committer, selectedTune());
        else
            storeTune(selectedTune());
    }

    // Loads library tuning n (6 taken as 0) into the current copy and the edit buffer, then update().
    void selectTune(int n)
    {
        if (n > numUserTunings)
        {
            std::printf(selectMessage, n);
            return;
        }
        const auto& tune = libraryTune(n == numUserTunings ? 0 : n);
        currentCopy = tune;
        setEditBuffer(tune);
        update();
    }

    // Makes the edit buffer, each byte masked to 7 bits, the current copy and writes its
    // bytes into library tuning n (6 taken as 0; the information stays), then hands it to
    // the transmitter unless transmission is paused.
    void storeTune(int n)
    {
        if (n > numUserTunings)
        {
            std::printf(storeMessage, n);
            return;
        }
        for (int entry = 0; entry < static_cast<int>(Tune::numEntries); ++entry)
        {
            currentCopy.setNote(entry, this->getNote(entry));
            currentCopy.setCentH(entry, this->getCentH(entry));
            currentCopy.setCentL(entry, this->getCentL(entry));
        }
        libraryTune(n == numUserTunings ? 0 : n) = currentCopy;
        if (!TuningEditStatus::getInstance()->isTransmissionPaused())
            transmit(currentCopy);
    }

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
    static constexpr int numUserTunings = 6;

    // The diagnostics for numbers above 6 in selectTune() and storeTune().
    CurrentTuningData(const char* selectMessageToUse, const char* storeMessageToUse)
        : selectMessage(selectMessageToUse), storeMessage(storeMessageToUse)
    {
    }

    // What differs between scales and octaves.
    virtual Tune& libraryTune(int n) = 0;
    virtual int selectedTune() const = 0;
    virtual void transmit(const Tune& tune) = 0;
    virtual void commitWith(TuningEditCommitter& committer, int n) = 0;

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

    const char* selectMessage;
    const char* storeMessage;
    Tune currentCopy;
    std::array<bool, Tune::numEntries> displayFlags{};
};

} // namespace data
