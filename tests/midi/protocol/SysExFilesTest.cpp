/*
 * Checks the SysEx file format both ways: SysExExporter's bytes against dumps built here from the
 * message layout, and SysExImport's parsing and file reading. Parse cases feed joined dumps,
 * foreign messages and damaged pieces. They compare the records kept with the tallies of skipped
 * messages by reason, stray bytes and repeated slots. The read tests cover the size limit, files
 * that are not regular, memory that stays bounded on hostile input, and progress calls that report
 * shares and can cancel.
 */
#include "file/TempFolder.h"
#include "midi/SocketSelvarinePeer.h"
#include "midi/protocol/SysExExporter.h"
#include "midi/protocol/SysExImport.h"

#include <algorithm>
#include <fcntl.h>
#include <future>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif
#endif

using test_support::SocketSelvarinePeer;

namespace
{

// Full message sizes: 7 header bytes, then for a program 2 number bytes, 512 packed bytes and the
// end byte make 522; for tunings, 1 index byte, 384 or 36 data bytes and the end byte make 393 and
// 45.
constexpr size_t programDump = 522, scaleDump = 393, octaveDump = 45;

// The channel is ORed into byte 2, so only channels 0 to 15 keep its high nibble 3; the function
// goes at byte 6.
std::vector<uint8_t> header(int channel, uint8_t function)
{
    return {0xF0, 0x42, static_cast<uint8_t>(0x30 | channel), 0x00, 0x01, 0x2C, function};
}

// Copies length bytes from start; the caller keeps start plus length within the vector.
std::vector<uint8_t> slice(const std::vector<uint8_t>& bytes, size_t start, size_t length)
{
    return {bytes.begin() + static_cast<std::ptrdiff_t>(start),
            bytes.begin() + static_cast<std::ptrdiff_t>(start + length)};
}

// A program dump as the message layout gives it, packed by the test peer's own code.
std::vector<uint8_t> expectedProgramDump(const data::ProgramData& program, int number, int channel)
{
    auto message = header(channel, 0x4C);
    // The number goes out as its low 7 bits, then the rest, e.g. 199 becomes 0x47, 0x01 and 150
    // becomes 0x16, 0x01.
    message.push_back(static_cast<uint8_t>(number & 0x7F));
    message.push_back(static_cast<uint8_t>(number >> 7));
    const auto packed = SocketSelvarinePeer::pack(program.getBytes(), 448);
    message.insert(message.end(), packed.begin(), packed.end());
    message.push_back(0xF7);
    return message;
}

template <typename Tuning>
std::vector<uint8_t> expectedTuningDump(uint8_t function, const Tuning& tuning, int index, int channel)
{
    auto message = header(channel, function);
    message.push_back(static_cast<uint8_t>(index));
    // Tuning dumps are not packed: each byte goes out with only its top bit cleared.
    for (size_t i = 0; i < Tuning::size; ++i)
        message.push_back(tuning.getBytes()[i] & 0x7F);
    message.push_back(0xF7);
    return message;
}

// Every program gets different bytes, n * 7 + i * 13 kept to 8 bits, and each tuning one changed
// value, so a dump in the wrong slot or order fails the comparison.
std::unique_ptr<data::LibraryData> distinctLibrary()
{
    auto library = std::make_unique<data::LibraryData>();
    for (int n = 0; n < data::LibraryData::numPrograms; ++n)
    {
        std::vector<uint8_t> bytes(448);
        for (size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<uint8_t>(n * 7 + i * 13);
        library->getProgram(n).setBytes(bytes.data(), bytes.size());
    }
    for (int i = 0; i < data::LibraryData::numTunings; ++i)
    {
        library->getScaleTuning(i).setCentH(100, 20 + i);
        library->getOctaveTuning(i).setCentL(11, 40 + i);
    }
    return library;
}

using Bytes = std::vector<uint8_t>;

// Joins two byte runs for building files; a is taken by value, so neither operand changes.
Bytes operator+(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

data::ProgramData programFilledWith(uint8_t value)
{
    data::ProgramData program;
    std::vector<uint8_t> bytes(448, value);
    program.setBytes(bytes.data(), bytes.size());
    return program;
}

// The message with a byte put in at the position.
Bytes with(Bytes message, size_t position, uint8_t byte)
{
    message.insert(message.begin() + static_cast<std::ptrdiff_t>(position), byte);
    return message;
}

// A global dump, function 0x51 on channel 0, of 96 zero bytes except the eight favorites at bytes
// 64 to 71, packed like a program.
Bytes globalDump(const std::array<uint8_t, 8>& favorites)
{
    std::array<uint8_t, 96> global{};
    std::copy(favorites.begin(), favorites.end(), global.begin() + 64);
    auto message = header(0, 0x51);
    const auto packed = SocketSelvarinePeer::pack(global.data(), global.size());
    message.insert(message.end(), packed.begin(), packed.end());
    message.push_back(0xF7);
    return message;
}

} // namespace

TEST(SysExExporterTest, ALibraryIsItsProgramsByNumberThenScalesThenOctaves)
{
    const auto library = distinctLibrary();
    const auto bytes = midi::SysExExporter::exportLibrary(*library, 5);
    ASSERT_EQ(bytes.size(), 200 * programDump + 6 * scaleDump + 6 * octaveDump);
    // 127 and 128 lie on either side of the point where the number's second byte goes from 0 to 1.
    for (int n : {0, 1, 127, 128, 199})
        EXPECT_EQ(slice(bytes, static_cast<size_t>(n) * programDump, programDump),
                  expectedProgramDump(library->getProgram(n), n, 5))
            << n;
    // The tunings follow the 200 programs, at 200 * 522 = 104400 bytes: six scales, then six
    // octaves.
    const auto tunings = 200 * programDump;
    for (int i = 0; i < 6; ++i)
    {
        EXPECT_EQ(slice(bytes, tunings + static_cast<size_t>(i) * scaleDump, scaleDump),
                  expectedTuningDump(0x44, library->getScaleTuning(i), i, 5));
        EXPECT_EQ(slice(bytes, tunings + 6 * scaleDump + static_cast<size_t>(i) * octaveDump, octaveDump),
                  expectedTuningDump(0x45, library->getOctaveTuning(i), i, 5));
    }
}

TEST(SysExExporterTest, SelectedProgramsGoOnceEachInNumberOrder)
{
    const auto library = distinctLibrary();
    // The repeated 150 is written once and the list order is not kept: 3 comes first, giving two
    // dumps of 522 bytes.
    const auto bytes = midi::SysExExporter::exportPrograms(*library, {150, 3, 150}, 0);
    ASSERT_EQ(bytes.size(), 2 * programDump);
    EXPECT_EQ(slice(bytes, 0, programDump), expectedProgramDump(library->getProgram(3), 3, 0));
    EXPECT_EQ(slice(bytes, programDump, programDump), expectedProgramDump(library->getProgram(150), 150, 0));
}

TEST(SysExImportTest, FileShapes)
{
    using midi::SysExImport;
    const auto p7 = expectedProgramDump(programFilledWith(0x91), 7, 0);
    // Program 7 again with other bytes on channel 3, for the repeated-slot case and to show which
    // dump wins.
    const auto p7again = expectedProgramDump(programFilledWith(0x22), 7, 3);
    const auto p199 = expectedProgramDump(programFilledWith(0x05), 199, 0);
    data::ScaleTuningData scale;
    scale.setNote(5, 77);
    const auto s2 = expectedTuningDump(0x44, scale, 2, 0);
    data::OctaveTuningData octave;
    octave.setCentH(3, 9);
    const auto o5 = expectedTuningDump(0x45, octave, 5, 0);
    const Bytes otherMaker = {0xF0, 0x43, 0x10, 0x4C, 0x00, 0x7F, 0xF7};
    // The same dump with byte 5 changed from 0x2C, so only the family differs.
    const Bytes otherFamily = [&]
    {
        auto m = p199;
        m[5] = 0x2D;
        return m;
    }();
    const Bytes inquiry = {0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7};
    const Bytes noteOn = {0x90, 0x40, 0x7F};
    const Bytes unknown = header(0, 0x55) + Bytes{0xF7};

    struct Case
    {
        const char* name;
        Bytes file;
        std::vector<int> programs;
        size_t scales, octaves;
        std::map<SysExImport::Reason, int> skipped;
        size_t stray = 0;
        std::vector<std::pair<int, int>> repeated = {};
    };
    // File order does not matter, because programs come back by number. Real-time bytes 0xF8 and
    // 0xFE inside a dump are dropped and not counted as stray, while a note's three bytes between
    // messages are. A message without its end byte is truncated whether the file ends, a status
    // byte such as 0x90 arrives or a new 0xF0 starts. F0 F7 counts as empty, and a finished
    // message of the wrong size as wrongLength, without losing the dumps around it. A second dump
    // for one slot reports that slot once in repeated.
    const Case cases[] = {
        {"mixed order", o5 + p199 + s2 + p7, {7, 199}, 1, 1, {}},
        {"real-time bytes inside", with(with(p7, 300, 0xF8), 9, 0xFE), {7}, 0, 0, {}},
        {"foreign messages and notes between",
         otherMaker + p7 + noteOn + inquiry + otherFamily + unknown,
         {7},
         0,
         0,
         {{SysExImport::otherMaker, 1},
          {SysExImport::notADump, 1},
          {SysExImport::otherDevice, 1},
          {SysExImport::unknownFunction, 1}},
         3},
        {"truncated last message", p7 + slice(p199, 0, 300), {7}, 0, 0, {{SysExImport::truncated, 1}}},
        {"a status byte cuts a message",
         slice(p199, 0, 40) + noteOn + p7,
         {7},
         0,
         0,
         {{SysExImport::truncated, 1}},
         3},
        {"a new message cuts one", slice(p199, 0, 40) + p7, {7}, 0, 0, {{SysExImport::truncated, 1}}},
        {"empty and short",
         Bytes{0xF0, 0xF7} + p7 + Bytes{0xF0, 0x42, 0x30, 0xF7},
         {7},
         0,
         0,
         {{SysExImport::empty, 1}, {SysExImport::wrongLength, 1}}},
        {"wrong length", slice(p7, 0, 100) + Bytes{0xF7} + s2, {}, 1, 0, {{SysExImport::wrongLength, 1}}},
        {"several dumps for one slot", p7 + p7again, {7}, 0, 0, {}, 0, {{SysExImport::Slot::program, 7}}},
        {"only foreign messages",
         otherMaker + inquiry + noteOn,
         {},
         0,
         0,
         {{SysExImport::otherMaker, 1}, {SysExImport::notADump, 1}},
         3},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto imported = SysExImport::parse(c.file.data(), c.file.size());
        std::vector<int> programs;
        for (const auto& [number, program] : imported.programs)
            programs.push_back(number);
        EXPECT_EQ(programs, c.programs);
        EXPECT_EQ(imported.scales.size(), c.scales);
        EXPECT_EQ(imported.octaves.size(), c.octaves);
        // Every reason the case does not name must count zero, so an extra skip fails too.
        for (int reason = 0; reason < SysExImport::numReasons; ++reason)
        {
            const auto found = c.skipped.find(static_cast<SysExImport::Reason>(reason));
            EXPECT_EQ(imported.skipped[static_cast<size_t>(reason)],
                      found == c.skipped.end() ? 0 : found->second)
                << reason;
        }
        EXPECT_EQ(imported.strayBytes, c.stray);
        std::vector<std::pair<int, int>> repeated;
        for (const auto& slot : imported.repeated)
            repeated.emplace_back(slot.kind, slot.index);
        EXPECT_EQ(repeated, c.repeated);
        // Expected to hold exactly when a program or tuning was kept.
        EXPECT_EQ(imported.hasRecords(true), !c.programs.empty() || c.scales + c.octaves > 0);
    }

    // The last dump of a slot wins; real-time bytes never reach the record.
    const auto twice = p7 + with(p7again, 200, 0xF8);
    // Byte 100 of program 7 must be 0x22 from the second dump, even though an 0xF8 was put into
    // its data at byte 200.
    EXPECT_EQ(SysExImport::parse(twice.data(), twice.size()).programs.at(7).getBytes()[100], 0x22);
    const auto tunings = s2 + o5;
    const auto t = SysExImport::parse(tunings.data(), tunings.size());
    EXPECT_EQ(t.scales.at(2).getNote(5), 77);
    EXPECT_EQ(t.octaves.at(5).getCentH(3), 9);
}

TEST(SysExImportTest, FavoritesComeFromGlobalDataAndTheCurrentProgramGoesToItsSlot)
{
    using midi::SysExImport;
    // A current program dump, function 0x40, has no number bytes: the header, 512 packed bytes and
    // the end byte.
    auto current = header(0, 0x40);
    const auto packed = SocketSelvarinePeer::pack(programFilledWith(0x44).getBytes(), 448);
    current.insert(current.end(), packed.begin(), packed.end());
    current.push_back(0xF7);
    // The first global dump's favorites are all in range and kept. The second holds 200, which
    // counts once as outOfRange, so favorite 7 stays 199.
    const auto file =
        globalDump({1, 2, 3, 4, 5, 6, 7, 199}) + current + globalDump({1, 2, 3, 4, 5, 6, 7, 200});
    const auto imported = SysExImport::parse(file.data(), file.size());
    ASSERT_TRUE(imported.favorites.has_value());
    EXPECT_EQ(imported.skipped[SysExImport::outOfRange], 1);
    EXPECT_TRUE(imported.currentProgram.has_value());

    auto library = std::make_unique<data::LibraryData>();
    // 42 is the slot for the current program; program 41 keeps its initial name, so no other slot
    // is touched.
    imported.applyTo(*library, 42);
    EXPECT_EQ(library->getFavoriteData().getFavorite(0, 7), 199);
    EXPECT_EQ(library->getProgram(42).getBytes()[0], 0x44);
    EXPECT_EQ(library->getProgram(41).getProgramName().trimEnd(), "Init Program");
}

TEST(SysExImportTest, ExportThenImportIsByteExact)
{
    const auto library = distinctLibrary();
    // Both exports use channel 0, so the re-export can match byte for byte.
    const auto bytes = midi::SysExExporter::exportLibrary(*library, 0);
    const auto imported = midi::SysExImport::parse(bytes.data(), bytes.size());
    EXPECT_EQ(imported.programs.size(), 200u);
    // A whole export skips nothing under any reason.
    EXPECT_EQ(imported.skipped, (std::array<int, midi::SysExImport::numReasons>{}));
    auto restored = std::make_unique<data::LibraryData>();
    imported.applyTo(*restored, -1);
    EXPECT_EQ(midi::SysExExporter::exportLibrary(*restored, 0), bytes);
    for (int n = 0; n < 200; ++n)
        EXPECT_EQ(0, std::memcmp(restored->getProgram(n).getBytes(), library->getProgram(n).getBytes(), 448));
}

TEST(SysExImportTest, FilesOverSixteenMebibytesAreRefused)
{
    TempFolder folder;
    using Read = midi::SysExImport::ReadResult;
    midi::SysExImport imported;
    const auto bytes = expectedProgramDump(programFilledWith(1), 0, 0);
    // One byte over the limit: a program dump followed by 0xFE filler, a real-time byte, so that
    // only the size decides the result.
    std::vector<uint8_t> large(static_cast<size_t>(midi::SysExImport::maxFileSize) + 1, 0xFE);
    std::copy(bytes.begin(), bytes.end(), large.begin());
    EXPECT_EQ(midi::SysExImport::read(folder.write("large.syx", large.data(), large.size()), imported),
              Read::tooLarge);
    // At exactly the limit the same bytes read ok and give the one program, with the filler
    // dropped.
    large.resize(static_cast<size_t>(midi::SysExImport::maxFileSize));
    EXPECT_EQ(midi::SysExImport::read(folder.write("limit.syx", large.data(), large.size()), imported),
              Read::ok);
    EXPECT_EQ(imported.programs.size(), 1u);
    // Note bytes only: readable, but nothing usable in them.
    const uint8_t junk[] = {0x90, 0x40};
    EXPECT_EQ(midi::SysExImport::read(folder.write("junk.syx", junk, sizeof junk), imported),
              Read::nothingUsable);
    EXPECT_EQ(midi::SysExImport::read(folder.file("missing.syx"), imported), Read::cannotRead);
}

// A FIFO would keep the reader waiting for a writer, a device may never end: neither is opened.
TEST(SysExImportTest, AFifoOrOtherNonRegularFileIsRefusedWithoutWaiting)
{
    TempFolder folder;
    const auto fifo = folder.file("pipe.syx");
    ASSERT_EQ(::mkfifo(fifo.getFullPathName().toRawUTF8(), 0600), 0);
    // A FIFO, a device that never ends and a directory must each be refused as not a file.
    for (const auto& file : {fifo, juce::File("/dev/zero"), folder.get()})
    {
        SCOPED_TRACE(file.getFullPathName().toStdString());
        auto reading = std::async(std::launch::async,
                                  [file]
                                  {
                                      midi::SysExImport imported;
                                      return midi::SysExImport::read(file, imported);
                                  });
        // Ten seconds is far longer than a refusal takes, so reaching it means the read blocked.
        if (reading.wait_for(std::chrono::seconds(10)) != std::future_status::ready)
        {
            // A writer that comes and goes ends the reader's wait, so the test reports rather than hangs.
            ::close(::open(fifo.getFullPathName().toRawUTF8(), O_WRONLY | O_NONBLOCK));
            ADD_FAILURE() << "the read waited on the file";
        }
        EXPECT_EQ(reading.get(), midi::SysExImport::ReadResult::notAFile);
    }
}

namespace
{

// The heap the process holds now, as the address sanitizer counts it; 0 without it.
size_t heapInUse()
{
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    return __sanitizer_get_current_allocated_bytes();
#endif
#endif
    return 0;
}

} // namespace

// 16 MiB of start bytes once took one allocated message each (about 1 GB), and empty
// messages 540 MB: now what is skipped is counted, and the read holds a bounded amount of
// memory whatever the file holds, while it tells its progress.
TEST(SysExImportTest, HostileFilesOfSixteenMebibytesAreReadInBoundedMemory)
{
    TempFolder folder;
    using Read = midi::SysExImport::ReadResult;
    // The file is exactly at the limit, so it is read rather than refused.
    const auto size = static_cast<size_t>(midi::SysExImport::maxFileSize);
    const auto dump = expectedProgramDump(programFilledWith(9), 42, 0);
    struct Case
    {
        const char* name;
        Bytes pattern;
        Read result;
        int empty;
    };
    // With start bytes only, each 0xF0 is cut by the next, the last by the dump's own start, so
    // all size - 522 start bytes before the dump count as empty. With F0 F7 pairs, each pair is
    // one empty message, size / 2 in all, and nothing usable remains.
    const Case cases[] = {
        {"start bytes, then one dump", {0xF0}, Read::ok, static_cast<int>(size - dump.size())},
        {"empty messages", {0xF0, 0xF7}, Read::nothingUsable, static_cast<int>(size / 2)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Bytes bytes(size);
        for (size_t i = 0; i < size; ++i)
            bytes[i] = c.pattern[i % c.pattern.size()];
        // Only the ok case overwrites the last 522 bytes with a program dump for slot 42.
        if (c.result == Read::ok)
            std::copy(dump.begin(), dump.end(), bytes.end() - static_cast<std::ptrdiff_t>(dump.size()));
        const auto file = folder.write("hostile.syx", bytes.data(), bytes.size());
        // Frees the file's copy in memory before the baseline is taken, so the measurement starts
        // without it.
        bytes = {};

        const auto before = heapInUse();
        size_t mostInUse = before;
        std::vector<double> shares;
        midi::SysExImport imported;
        // Each progress call records the share and samples the heap; these are the only points
        // inside the read the test can see.
        const auto result = midi::SysExImport::read(file, imported,
                                                    [&](double share)
                                                    {
                                                        shares.push_back(share);
                                                        mostInUse = std::max(mostInUse, heapInUse());
                                                        return true;
                                                    });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(imported.skipped[midi::SysExImport::empty], c.empty);
        EXPECT_EQ(imported.programs.size(), c.result == Read::ok ? 1u : 0u);
        // The pieces read (64 KiB each) and the parser's one message: far below a mebibyte.
        EXPECT_LT(mostInUse - before, size_t{1024 * 1024});
        // Shares must never step back, must come more than 100 times and must end at exactly 1.0.
        ASSERT_FALSE(shares.empty());
        EXPECT_TRUE(std::is_sorted(shares.begin(), shares.end()));
        EXPECT_GT(shares.size(), 100u);
        EXPECT_DOUBLE_EQ(shares.back(), 1.0);
    }
}

TEST(SysExImportTest, AReadStopsWhenItsProgressSaysSo)
{
    TempFolder folder;
    const auto library = distinctLibrary();
    const auto bytes = midi::SysExExporter::exportLibrary(*library, 0);
    const auto file = folder.write("all.syx", bytes.data(), bytes.size());
    midi::SysExImport imported;
    int calls = 0;
    // ++calls < 1 is false on the first call, so the read must stop at once, return canceled and
    // keep no program.
    EXPECT_EQ(midi::SysExImport::read(file, imported, [&calls](double) { return ++calls < 1; }),
              midi::SysExImport::ReadResult::canceled);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(imported.programs.empty());
}
