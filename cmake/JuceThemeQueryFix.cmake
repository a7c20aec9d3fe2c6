# The framework (7.0.5 and 8.0.6) asks whether the desktop's theme is dark when its Desktop object is
# made, and on a desktop without an XSETTINGS manager it asks by starting
# "gsettings" and waiting up to 200 ms for it: a child process on the way to every
# program's first window. The program's colours follow the synthesizer, never the
# desktop's theme, so here juce_gui_basics.cpp is compiled from a copy whose theme
# question reads the XSETTINGS alone; everything else is the framework's file as
# installed.

selvarine_patch_juce_module(juce_gui_basics ${SELVARINE_JUCE_WINDOW_SYSTEM_FILE} [=[
        ChildProcess gsettings;

        if (File ("/usr/bin/gsettings").existsAsFile()
            && gsettings.start ("/usr/bin/gsettings get org.gnome.desktop.interface gtk-theme", ChildProcess::wantStdOut))
        {
            if (gsettings.waitForProcessToFinish (200))
                return gsettings.readAllProcessOutput();
        }

        return {};]=] [=[

        return {};]=])
