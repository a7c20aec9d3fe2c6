#pragma once

#include "application/LibraryRecovery.h"
#include "application/SynthesizerConnectionWatcher.h"
#include "midi/device/MidiDeviceManager.h"

#include <juce_core/juce_core.h>
#include <juce_events/juce_events.h>

namespace application
{

// The order in which the system comes up. The final step (open the ports,
// receive the library automatically) waits for the MIDI port scan when
// automatic scanning is on.
class ApplicationStartupProcess : public midi::MidiDeviceManagerListener, public juce::AsyncUpdater
{
public:
    // Listens to the MIDI device manager from the start (creating it).
    ApplicationStartupProcess();
    ~ApplicationStartupProcess() override;

    void start(const juce::String& commandLine);

    // The MIDI device manager's scan has ended; also every later scan.
    void scanFinished();
    void onScanFinished() override { scanFinished(); }

    void setCommandLineFileOpened() { commandLineFileOpened = true; }
    bool isCommandLineFileOpened() const { return commandLineFileOpened; }
    bool isScanFinished() const { return scanFinishedFlag; }
    bool isStartupCompleted() const { return startupCompleted; }
    // The user opened the recovery copy offered at the start.
    bool isRecoveryCopyOpened() const { return recoveryCopyOpened; }
    // The recovery copy of the library, made with the services this process starts.
    LibraryRecovery& getRecovery() { return recovery; }

    // The final start-up step.
    void handleAsyncUpdate() override;

    // The built-in preset file installed into the preset folder at every start.
    static constexpr const char* factoryPresetResourceName = "selvarine Factory Preset.slvrpreset";

    // Picks the typeface for the language and makes it the font library's.
    static void chooseFont();

private:
    static void setLanguage();
    static void loadPreferences();
    static void createSingletons();
    static void configureDeviceManagerAndFonts();
    static void applyPreferences();
    static void installFactoryPreset();
    static void installFrameworkTranslation();
    static void setUndoLimits();
    static void initialiseLibrary();
    static void reloadPresets();
    static void showPresetWindow();
    static void startPortScan();
    static void openPorts();
    static void receiveLibrary();
    static void receiveLibraryWhenSet();

    LibraryRecovery recovery;
    // From the end of the start on: an unplugged synthesizer is let go, and one that comes back
    // is received from as at start.
    SynthesizerConnectionWatcher connectionWatcher{[] { receiveLibraryWhenSet(); }};
    bool recoveryCopyOpened = false;
    bool commandLineFileOpened = false;
    bool scanFinishedFlag = false;
    bool startupCompleted = false;
};

} // namespace application
