#pragma once

namespace application
{

// Applies the stored settings to the running system.
class PreferencesDataUpdater
{
public:
    // Automatic port scan, or the MIDI IN and OUT ports named in the settings.
    void applyPortSettings() const;

    // List fonts follow the stored row height; the lists re-read it when notified.
    void applyListFontSize() const;

    // Every window and dialog at the stored interface size, or the desktop's.
    void applyInterfaceSize() const;

    // 0.6 of the stored list row height, truncated (15 for the default 25).
    static int getListFontHeight();
};

} // namespace application
