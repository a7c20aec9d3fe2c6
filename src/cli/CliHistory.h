#pragma once

#include "file/history/HistoryDatabase.h"

#include <iosfwd>

namespace cli
{

// The command-line tool records into the history as it goes: synchronously, and
// without ever failing the command; a problem is one warning line.
class CliHistory
{
public:
    // Keeps one connection to the history for a command's length, opened when first
    // needed, so that the entries of one command share one opening and the closing
    // checkpoint with its syncs. Without a session every call opens its own.
    class Session
    {
    public:
        Session();
        ~Session();

    private:
        std::unique_ptr<file::HistoryDatabase> database;
        Session* previous;

        friend class CliHistory;
        JUCE_DECLARE_NON_COPYABLE(Session)
    };

    // False when the entry could not be recorded (the warning is printed, and the
    // problem given to `problem` when asked for).
    static bool record(file::HistoryEntry entry, std::ostream& err, juce::String* problem = nullptr);
    // Whether entries can be recorded now: the history opens and takes them. False
    // with a warning that says why.
    static bool canRecord(std::ostream& err);
    // Records a library, program, preset or voicing editor file that was just read or
    // written, as the file holds it; other kinds of file are not recorded.
    static void recordFile(file::EntryKind kind, const juce::File& file, std::ostream& err);
    // Records a library file just read into, or written from, `library`, which is what the
    // file holds, without reading the file again.
    static void recordLibrary(file::EntryKind kind, const juce::File& file, const data::LibraryData& library,
                              std::ostream& err);
    // The synthesizer's known state as of the newest entry of the source and identity; null
    // when the history holds none or cannot be read (a warning is printed for the latter).
    static std::unique_ptr<file::HistoryState> knownState(const juce::String& source,
                                                          const juce::String& identity, std::ostream& err);

    // "the history was damaged; it was moved to ..." when the database moved a damaged
    // file aside since `before` (a null file: since it was opened).
    static void warnMovedAside(const file::HistoryDatabase& database, const juce::File& before,
                               std::ostream& err);

private:
    // The session's connection, or `own` without a session, opened if it is not open
    // yet; when it cannot be opened, it stays closed and its problem says why.
    static file::HistoryDatabase& connect(std::unique_ptr<file::HistoryDatabase>& own, std::ostream& err);

    static Session* session;
};

} // namespace cli
