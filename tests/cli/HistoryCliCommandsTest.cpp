/*
 * Exercises the history of received, opened and saved files through the fixture's cli helper, with
 * XDG_DATA_HOME pointed at the fixture's temporary folder so the history database is made there.
 * Tests read the history back either through the history, find, show and export subcommands,
 * splitting their tab-separated lines into fields, or directly through HistoryDatabase and
 * SqliteDatabase. Listings are newest first. An entry line holds the word entry, the id, a UTC
 * time, the kind, the file or source, a record count and the kind of content.
 */
#include "cli/CliCommandFixture.h"
#include "data/LibraryData.h"
#include "file/LibraryFileReader.h"
#include "file/LibraryFileWriter.h"
#include "file/TempFolder.h"
#include "file/history/HistoryDatabase.h"
#include "file/history/HistoryRecorder.h"
#include "file/history/SqliteDatabase.h"

namespace
{

class HistoryCliCommandsTest : public test_support::CliCommandFixture
{
protected:
    void SetUp() override
    {
        CliCommandFixture::SetUp();
        // The history's default file follows XDG_DATA_HOME, so pointing it at the test's own
        // folder keeps the history of the user running the tests untouched.
        setenv("XDG_DATA_HOME", temp.get().getFullPathName().toRawUTF8(), 1);
    }

    void TearDown() override
    {
        // It is unset before the base teardown so no later test inherits a folder that is about to
        // be removed.
        unsetenv("XDG_DATA_HOME");
        CliCommandFixture::TearDown();
    }

    juce::StringArray lines() const
    {
        // Trailing newlines are trimmed first so the end of the output does not become an empty
        // last line.
        return juce::StringArray::fromLines(juce::String(out.str()).trimEnd());
    }
    juce::String file(const char* name) const { return temp.file(name).getFullPathName(); }

    static std::unique_ptr<data::LibraryData> read(const juce::String& path)
    {
        auto library = std::make_unique<data::LibraryData>();
        // EXPECT is used rather than ASSERT because gtest's fatal assertions only work in
        // functions returning void; a failed read still returns the library object.
        EXPECT_EQ(0, file::LibraryFileReader(library.get()).read(juce::File(path)));
        return library;
    }

    TempFolder temp;
};

} // namespace

TEST_F(HistoryCliCommandsTest, AReceiveIsListedAndExportsByteExactAfterAWrite)
{
    // The receive takes program 8 from the peer. Its bytes are filled with one value, then the
    // name is written from byte 4 with its terminating zero, so it reads back as "Glass Bells".
    peer->programs[7].fill(0x21);
    std::copy_n("Glass Bells\0", 12, peer->programs[7].begin() + 4);
    ASSERT_EQ(cli({"receive", file("before.slvrlib")}), 0) << err.str();
    // A receive whose entries are recorded without trouble prints nothing to standard error, where
    // a history warning would otherwise go.
    EXPECT_TRUE(err.str().empty()) << err.str();

    auto changed = read(file("before.slvrlib"));
    changed->getProgram(7).setProgramName("Overwritten");
    ASSERT_EQ(0, file::LibraryFileWriter(changed.get()).write(juce::File(file("changed.slvrlib"))));
    // The changed file's content is new to the history, so the write records an open of that file
    // as well as the write itself.
    ASSERT_EQ(cli({"write", "--yes", "--no-backup", file("changed.slvrlib")}), 0) << err.str();

    ASSERT_EQ(cli({"history"}, false), 0) << err.str();
    const auto listed = lines();
    // Between the receive and the write: the file the receive saved and the one the write opened.
    ASSERT_EQ(listed.size(), 4) << out.str();
    const auto write = juce::StringArray::fromTokens(listed[0], "\t", "");
    const auto receive = juce::StringArray::fromTokens(listed[3], "\t", "");
    const auto saved = juce::StringArray::fromTokens(listed[2], "\t", "");
    EXPECT_TRUE(listed[1].contains("\topen\t" + file("changed.slvrlib") + "\t200")) << listed[1];
    EXPECT_TRUE(listed[2].contains("\tsave\t" + file("before.slvrlib") + "\t200")) << listed[2];
    ASSERT_EQ(receive.size(), 7);
    EXPECT_EQ(receive[0], "entry");
    // The time is ISO-style UTC: the character at index 10 is the T between date and time, and the
    // field ends in Z.
    EXPECT_TRUE(receive[2].endsWith("Z") && receive[2][10] == 'T') << receive[2];
    EXPECT_EQ(receive[3], "receive");
    EXPECT_EQ(receive[4], juce::String(peer->path()));
    EXPECT_EQ(receive[5], "200");
    EXPECT_EQ(receive[6], "library");
    EXPECT_EQ(write[3], "write");

    ASSERT_EQ(cli({"history", "--limit", "1"}, false), 0);
    // --limit 1 keeps only the newest entry, the write.
    EXPECT_EQ(lines(), juce::StringArray(listed[0]));

    ASSERT_EQ(cli({"find", "glass"}, false), 0);
    // Matching ignores case. The one hit names the save entry's id, the slot counted from 1 (index
    // 7 is slot 8) and the name.
    EXPECT_EQ(lines().joinIntoString("|"), "program\t" + saved[1] + "\t8\tGlass Bells");
    ASSERT_EQ(cli({"history", "export", receive[1], file("restored.slvrlib")}, false), 0) << err.str();
    // Comparing serialized libraries shows the export restores exactly what the receive saved.
    EXPECT_TRUE(read(file("before.slvrlib"))->serialize() == read(file("restored.slvrlib"))->serialize());
    // The exported file is recorded as saved.
    ASSERT_EQ(cli({"history", "--limit", "1"}, false), 0);
    EXPECT_TRUE(lines()[0].contains("\tsave\t" + file("restored.slvrlib") + "\t200")) << lines()[0];

    ASSERT_EQ(cli({"history", "show", write[1]}, false), 0);
    const auto shown = juce::String(out.str());
    // show prints the entry's own listing line first, followed by the same record lines info
    // prints, ending with the sixth octave and a newline.
    EXPECT_TRUE(shown.startsWith(listed[0] + "\nprogram\t1\t"));
    EXPECT_TRUE(shown.contains("\nprogram\t8\tOverwritten\t"));
    EXPECT_TRUE(shown.contains("\nfavorites\t"));
    EXPECT_TRUE(shown.endsWith("\n") && shown.contains("\noctave\t6\t"));
}

TEST_F(HistoryCliCommandsTest, FileCommandsRecordTheFilesTheyOpenAndSaveEachContentOnce)
{
    // new records one save entry for a.slvrlib.
    ASSERT_EQ(cli({"new", file("a.slvrlib")}, false), 0) << err.str();
    // Reading a file again as the history knows it records nothing new, however often.
    for (int i = 0; i < 3; ++i)
    {
        ASSERT_EQ(cli({"info", file("a.slvrlib")}, false), 0) << err.str();
        ASSERT_EQ(cli({"export-syx", file("a.slvrlib"), file("a.syx")}, false), 0) << err.str();
    }
    // convert saves one program, recorded as a program entry with 1 record. Because that save
    // recorded its content, the info of b.slvrprog that follows adds nothing.
    ASSERT_EQ(cli({"convert", file("a.slvrlib"), file("b.slvrprog"), "--program", "2"}, false), 0)
        << err.str();
    ASSERT_EQ(cli({"info", file("b.slvrprog")}, false), 0) << err.str();
    // Failures and kinds of file the history does not keep add nothing.
    temp.file("broken.slvrlib").replaceWithText("no zip");
    EXPECT_NE(cli({"info", file("broken.slvrlib")}, false), 0);
    // A .slvrtuns output is not a kind the history keeps, so this succeeds without an entry.
    ASSERT_EQ(cli({"convert", file("a.slvrlib"), file("c.slvrtuns")}, false), 0) << err.str();
    // A file changed behind the history's back is new to it.
    auto changed = read(file("a.slvrlib"));
    changed->getProgram(0).setProgramName("Changed");
    ASSERT_EQ(0, file::LibraryFileWriter(changed.get()).write(juce::File(file("a.slvrlib"))));
    ASSERT_EQ(cli({"info", file("a.slvrlib")}, false), 0) << err.str();

    ASSERT_EQ(cli({"history"}, false), 0) << err.str();
    juce::StringArray seen;
    for (const auto& line : lines())
    {
        const auto fields = juce::StringArray::fromTokens(line, "\t", "");
        seen.add(fields[3] + " " + juce::File(fields[4]).getFileName() + " " + fields[5] + " " + fields[6]);
    }
    // Newest first: the changed a.slvrlib opened by info, the program convert saved, and the
    // library new saved. The three rounds of info and export-syx add nothing.
    EXPECT_EQ(seen.joinIntoString("|"),
              "open a.slvrlib 200 library|save b.slvrprog 1 program|save a.slvrlib 200 library");
}

TEST_F(HistoryCliCommandsTest, AddsFilesPrunesAndBacksUp)
{
    const auto library = std::make_unique<data::LibraryData>();
    for (const auto* name : {"a.slvrlib", "b.slvrlib"})
        ASSERT_EQ(0, file::LibraryFileWriter(library.get()).write(juce::File(file(name))));
    temp.file("broken.slvrlib").replaceWithText("no zip");

    // Each file is added on its own. The broken one reports its read error and sets status 1,
    // while the two good ones are still recorded and print one line each.
    EXPECT_EQ(cli({"history", "add", file("a.slvrlib"), file("broken.slvrlib"), file("b.slvrlib")}, false),
              1);
    EXPECT_NE(err.str().find("broken.slvrlib: read error 14"), std::string::npos) << err.str();
    EXPECT_EQ(lines().size(), 2);
    // Unlike opening, add records a file again even when its content is already known, which makes
    // three entries.
    ASSERT_EQ(cli({"history", "add", file("a.slvrlib")}, false), 0);

    ASSERT_EQ(cli({"history"}, false), 0);
    EXPECT_EQ(lines().size(), 3);
    EXPECT_TRUE(lines()[0].contains("\tadd\t" + file("a.slvrlib") + "\t200")) << lines()[0];
    // Of the three entries, prune reports one removed, and the backup copy then holds the
    // remaining two.
    ASSERT_EQ(cli({"history", "prune", "--keep", "1"}, false), 0) << err.str();
    EXPECT_EQ(lines(), juce::StringArray("removed\t1"));
    ASSERT_EQ(cli({"history", "backup", file("copy.sqlite3")}, false), 0) << err.str();
    file::HistoryDatabase copy;
    ASSERT_TRUE(copy.open(juce::File(file("copy.sqlite3"))));
    EXPECT_EQ(copy.entries().size(), 2u);
}

TEST_F(HistoryCliCommandsTest, CommandLinesThatCannotBeCarriedOut)
{
    // Status 2 marks command lines rejected as written: a missing argument, a non-numeric id, a
    // limit or keep of 0, or an unknown subcommand. An id that parses but names no entry gets 1.
    const struct
    {
        juce::StringArray arguments;
        int status;
    } cases[] = {
        {{"history", "--limit", "0"}, 2}, {{"history", "show"}, 2},
        {{"history", "show", "x"}, 2},    {{"history", "export", "1"}, 2},
        {{"history", "prune"}, 2},        {{"history", "prune", "--keep", "0"}, 2},
        {{"history", "show", "99"}, 1},   {{"find"}, 2},
        {{"history", "bogus"}, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cli(c.arguments, false), c.status) << c.arguments.joinIntoString(" ");
}

TEST_F(HistoryCliCommandsTest, TheProgramAndTheToolRecordAtOnce)
{
    juce::StringArray files;
    const auto library = std::make_unique<data::LibraryData>();
    for (int i = 0; i < 20; ++i)
    {
        library->getProgram(0).setProgramName("File " + juce::String(i));
        files.add(file(("f" + std::to_string(i) + ".slvrlib").c_str()));
        ASSERT_EQ(0, file::LibraryFileWriter(library.get()).write(juce::File(files[i])));
    }
    juce::StringArray command{SELVARINE_CLI_PATH, "history", "add"};
    command.addArray(files);
    juce::ChildProcess tool;
    // The tool runs as a separate process, so its twenty adds reach the same database file while
    // this process records twenty entries of its own.
    ASSERT_TRUE(tool.start(command, juce::ChildProcess::wantStdOut | juce::ChildProcess::wantStdErr));

    file::HistoryRecorder recorder;
    recorder.setFile(file::HistoryDatabase::defaultFile());
    for (int i = 0; i < 20; ++i)
    {
        auto entry = file::HistoryEntry::ofLibrary(file::EntryKind::receive, *library);
        entry.source = "port";
        recorder.record(std::move(entry));
    }
    // waitUntilIdle lets every queued record reach the database before the count. Twenty from the
    // tool plus twenty from the recorder make 40, so neither writer lost an entry to the other.
    recorder.waitUntilIdle();
    const auto toolOutput = tool.readAllProcessOutput();
    EXPECT_EQ(tool.getExitCode(), 0u) << toolOutput;

    file::HistoryDatabase database;
    ASSERT_TRUE(database.open(file::HistoryDatabase::defaultFile()));
    EXPECT_EQ(database.entries().size(), 40u);
}

TEST_F(HistoryCliCommandsTest, ACommandsEntriesShareOneConnectionThatClosesWithTheCommand)
{
    // A receive records two entries: the receive and the save of its file.
    ASSERT_EQ(cli({"receive", file("received.slvrlib")}), 0) << err.str();
    EXPECT_TRUE(err.str().empty()) << err.str();
    const auto historyFile = file::HistoryDatabase::defaultFile();
    // Closed with the command: its write-ahead log was checkpointed into the file and removed.
    EXPECT_FALSE(historyFile.getSiblingFile(historyFile.getFileName() + "-wal").exists());
    file::HistoryDatabase database;
    ASSERT_TRUE(database.open(historyFile)) << database.getProblem();
    const auto entries = database.entries();
    ASSERT_EQ(entries.size(), 2u);
    // entries() lists newest first, so the save that followed the receive comes first.
    EXPECT_EQ(entries[0].kind, "save");
    EXPECT_EQ(entries[1].kind, "receive");

    // A history that cannot be opened costs each entry a warning, never the command.
    const auto notAFolder = temp.file("not-a-folder");
    ASSERT_TRUE(notAFolder.replaceWithText("a file where the data folder would be"));
    // With a plain file where the data folder would go, the history cannot be opened.
    setenv("XDG_DATA_HOME", notAFolder.getFullPathName().toRawUTF8(), 1);
    ASSERT_EQ(cli({"receive", file("again.slvrlib")}), 0) << err.str();
    EXPECT_TRUE(juce::File(file("again.slvrlib")).existsAsFile());
    const auto warnings = juce::StringArray::fromLines(juce::String(err.str()).trimEnd());
    // There is one warning for each of the two entries the receive would have recorded.
    ASSERT_EQ(warnings.size(), 2) << err.str();
    for (const auto& warning : warnings)
        EXPECT_TRUE(warning.contains("warning: not recorded in the history")) << warning;
}

TEST_F(HistoryCliCommandsTest, EveryErrorOfTheHistoryFailsTheCommandWithItsReason)
{
    const auto library = std::make_unique<data::LibraryData>();
    ASSERT_EQ(0, file::LibraryFileWriter(library.get()).write(juce::File(file("a.slvrlib"))));
    ASSERT_EQ(cli({"history", "add", file("a.slvrlib")}, false), 0) << err.str();
    const auto history = file::HistoryDatabase::defaultFile();

    // A text beyond what the search can take is refused, not answered with nothing.
    EXPECT_EQ(cli({"find", juce::String::repeatedString("a", 60000)}, false), 2);
    EXPECT_TRUE(juce::String(err.str()).contains("too long")) << err.str();

    // Onto the live history, or into a folder, a backup is refused and the history stays.
    EXPECT_EQ(cli({"history", "backup", history.getFullPathName()}, false), 1);
    EXPECT_TRUE(juce::String(err.str()).contains("the history itself")) << err.str();
    EXPECT_EQ(cli({"history", "backup", temp.get().getFullPathName()}, false), 1);
    EXPECT_TRUE(juce::String(err.str()).contains("folder")) << err.str();
    ASSERT_EQ(cli({"history"}, false), 0);
    EXPECT_EQ(lines().size(), 1);

    {
        // The raw connection lives in its own block so it closes before the commands open the
        // history. Dropping a table gives every later query a database error to report.
        file::SqliteDatabase raw;
        ASSERT_EQ(0, raw.open(history));
        ASSERT_EQ(0, raw.execute("DROP TABLE entry_programs"));
    }
    const juce::StringArray commands[] = {{"history"},
                                          {"find", "init"},
                                          {"history", "show", "1"},
                                          {"history", "export", "1", file("out.slvrlib")},
                                          {"history", "prune", "--keep", "1"}};
    // Each command fails with status 1 and passes on the database's own message after the tool's
    // name.
    for (const auto& command : commands)
    {
        EXPECT_EQ(cli(command, false), 1) << command.joinIntoString(" ");
        EXPECT_TRUE(juce::String(err.str()).startsWith("selvarine-cli: ")) << err.str();
        EXPECT_TRUE(juce::String(err.str()).contains("no such table: entry_programs")) << err.str();
    }
    // The failed export leaves no output file behind.
    EXPECT_FALSE(juce::File(file("out.slvrlib")).exists());

    // A damaged file is moved aside, and the command says so.
    history.getSiblingFile(history.getFileName() + "-wal").deleteFile();
    history.getSiblingFile(history.getFileName() + "-shm").deleteFile();
    // Text long enough to pass for a header makes a file that cannot be read as a database. The
    // command still succeeds after moving it aside to a name that starts with the history's path
    // and ".damaged-".
    ASSERT_TRUE(history.replaceWithText("not a database, but long enough to look like a header........"));
    ASSERT_EQ(cli({"history"}, false), 0) << err.str();
    EXPECT_TRUE(juce::String(err.str()).contains("was damaged; it was moved to " + history.getFullPathName() +
                                                 ".damaged-"))
        << err.str();
}

TEST_F(HistoryCliCommandsTest, FindListsAHundredProgramsUnlessToldAndSaysWhenThereAreMore)
{
    auto library = std::make_unique<data::LibraryData>();
    // The 200 programs are named "Pad 0" to "Pad 199".
    for (int n = 0; n < data::LibraryData::numPrograms; ++n)
        library->getProgram(n).setProgramName("Pad " + juce::String(n));
    ASSERT_EQ(0, file::LibraryFileWriter(library.get()).write(juce::File(file("pads.slvrlib"))));
    ASSERT_EQ(cli({"history", "add", file("pads.slvrlib")}, false), 0) << err.str();

    // Each case gives the arguments, the number of lines expected, and whether standard error
    // should mention --limit. It does so only when more matches exist than were listed.
    const struct
    {
        juce::StringArray arguments;
        int lines;
        bool more;
    } cases[] = {
        {{"find", "pad"}, 100, true},
        {{"find", "pad", "--limit", "5"}, 5, true},
        {{"find", "--limit", "500", "pad"}, 200, false},
        {{"find", "pad 19", "--limit", "11"}, 11, false},
    };
    // "pad 19" matches Pad 19 and Pad 190 to Pad 199, eleven in all, so a limit of 11 lists them
    // all with no note. A limit of 500 covers all 200.
    for (const auto& c : cases)
    {
        ASSERT_EQ(cli(c.arguments, false), 0) << err.str();
        EXPECT_EQ(lines().size(), c.lines) << c.arguments.joinIntoString(" ");
        EXPECT_EQ(juce::String(err.str()).contains("--limit"), c.more) << err.str();
    }
    ASSERT_EQ(cli({"find", "pad", "--limit", "2"}, false), 0);
    // Each line holds program, the entry id, the slot counted from 1 and the name, in slot order.
    EXPECT_EQ(lines(), juce::StringArray({"program\t1\t1\tPad 0", "program\t1\t2\tPad 1"}));
    // A limit of 0, --limit with no value and a second search text are usage errors.
    for (const auto& bad : {juce::StringArray{"find", "pad", "--limit", "0"},
                            juce::StringArray{"find", "--limit"}, juce::StringArray{"find", "pad", "more"}})
        EXPECT_EQ(cli(bad, false), 2) << bad.joinIntoString(" ");
}

TEST_F(HistoryCliCommandsTest, AnExportOfAPartialStateNamesTheUnknownSlotsAndFillsThemOnlyWhenAsked)
{
    const auto library = std::make_unique<data::LibraryData>();
    ASSERT_EQ(0, file::LibraryFileWriter(library.get()).write(juce::File(file("a.slvrlib"))));
    ASSERT_EQ(cli({"convert", file("a.slvrlib"), file("b.slvrprog"), "--program", "2"}, false), 0)
        << err.str();
    ASSERT_EQ(cli({"history", "add", file("b.slvrprog"), file("a.slvrlib")}, false), 0) << err.str();
    // history add prints one line per file in argument order, so the first is the program entry
    // and the second the whole library.
    const auto program = juce::StringArray::fromTokens(lines()[0], "\t", "")[1];
    const auto whole = juce::StringArray::fromTokens(lines()[1], "\t", "")[1];

    // One program fills 1 of the 213 records of a library (200 programs, 6 scales, 6 octaves,
    // favorites). The export refuses, lists the unknown ranges, names --allow-placeholders and
    // writes nothing.
    EXPECT_EQ(cli({"history", "export", program, file("partial.slvrlib")}, false), 1);
    const auto refusal = juce::String(err.str());
    for (const auto* part :
         {"programs 2-200", "scales 1-6", "octaves 1-6", "favorites", "--allow-placeholders"})
        EXPECT_TRUE(refusal.contains(part)) << refusal;
    EXPECT_FALSE(juce::File(file("partial.slvrlib")).exists());

    ASSERT_EQ(cli({"history", "export", program, file("partial.slvrlib"), "--allow-placeholders"}, false), 0)
        << err.str();
    // With the flag it writes the file and warns that 212 of the 213 records were filled in.
    EXPECT_TRUE(juce::String(err.str()).contains("warning: 212 of 213 records")) << err.str();
    EXPECT_TRUE(juce::File(file("partial.slvrlib")).existsAsFile());

    ASSERT_EQ(cli({"history", "export", whole, file("whole.slvrlib")}, false), 0) << err.str();
    // An entry of a whole library exports with no warning.
    EXPECT_TRUE(err.str().empty()) << err.str();
}
