/*
 * Checks that saving a library file never damages the file already on disk. The writer puts the
 * new bytes in a temporary file beside the target and only then puts that file in the target's
 * place. Each test starts from a target holding known text and a library whose first program is
 * renamed, so a successful save shows up when the file is read back. FileReplacer::ScopedHooks
 * swaps in a failing stream for the temporary file or a refusing replace step. The untouched old
 * text, and a folder holding exactly one entry, show that nothing was lost or left behind.
 */
#include "TempFolder.h"
#include "TestSupport.h"
#include "base/FileReplacer.h"
#include "data/LibraryData.h"
#include "file/FileErrorCodes.h"
#include "file/LibraryFileReader.h"
#include "file/LibraryFileWriter.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace file;

namespace
{

// Passes the first bytes to the file and then fails, as a full disk would.
class FailingStream : public juce::OutputStream
{
public:
    // Wraps a real file stream and lets only allowedBytes through in total, so a test can choose
    // the point at which the save fails.
    FailingStream(const juce::File& file, size_t allowedBytes) : out(file), allowed(allowedBytes) {}
    bool write(const void* data, size_t size) override
    {
        // Writes whatever the budget still allows. For example, with 1000 left a write of 1500
        // bytes passes 1000, leaves 0 and returns false, and every later write passes nothing and
        // also returns false.
        const auto count = juce::jmin(size, allowed);
        out.write(data, count);
        allowed -= count;
        return count == size;
    }
    void flush() override { out.flush(); }
    bool setPosition(juce::int64 position) override { return out.setPosition(position); }
    juce::int64 getPosition() override { return out.getPosition(); }

private:
    juce::FileOutputStream out;
    size_t allowed;
};

class SafeSaveTest : public ::testing::Test
{
protected:
    // Gives the target text that no save could produce, and renames program 0 so the saved library
    // differs from a default one.
    void SetUp() override
    {
        test_support::resetSingletons();
        target = folder.file("lib.slvrlib");
        target.replaceWithText("the user's only copy");
        library->getProgram(0).setProgramName("New");
    }
    void TearDown() override { test_support::resetSingletons(); }

    int save() { return LibraryFileWriter(library.get()).write(target); }
    // Checks two things: the target still holds its first text, and the folder holds just that one
    // entry, so no temporary file survived the failure.
    void expectOldFileAlone()
    {
        EXPECT_EQ(target.loadFileAsString(), "the user's only copy");
        EXPECT_EQ(folder.get().getNumberOfChildFiles(juce::File::findFilesAndDirectories, "*"), 1);
    }

    TempFolder folder;
    juce::File target;
    std::unique_ptr<data::LibraryData> library = std::make_unique<data::LibraryData>();
};

TEST_F(SafeSaveTest, ReplacesTheExistingFileOnSuccess)
{
    ASSERT_EQ(save(), base::WriteErrorNoError);
    auto read = std::make_unique<data::LibraryData>();
    ASSERT_EQ(LibraryFileReader(read.get()).read(target), ReadErrorNoError);
    // The name comes back padded with trailing spaces, so the comparison includes them.
    EXPECT_EQ(read->getProgram(0).getProgramName(), "New         ");
    EXPECT_EQ(folder.get().getNumberOfChildFiles(juce::File::findFilesAndDirectories, "*"), 1);
}

TEST_F(SafeSaveTest, FailureWhileWritingKeepsTheOldFileAndLeavesNoTemporaryFile)
{
    // A budget of 0 fails on the very first write, and 1000 fails after part of the file is
    // written. Both must report WriteErrorWriteData. The hooks go out of scope at the end of each
    // pass, so the next pass and later tests use the real stream again.
    for (size_t allowed : {size_t(0), size_t(1000)})
    {
        base::FileReplacer::ScopedHooks hooks({[allowed](const juce::File& temporary) {
                                                   return std::make_unique<FailingStream>(temporary, allowed);
                                               },
                                               {}});
        EXPECT_EQ(save(), base::WriteErrorWriteData);
        expectOldFileAlone();
    }
}

TEST_F(SafeSaveTest, TargetThatCannotBeReplacedIsKept)
{
    {
        // The second hook refuses the final replace step, so the temporary file is complete but
        // cannot take the target's place.
        base::FileReplacer::ScopedHooks hooks({{}, [](const juce::File&) { return false; }});
        EXPECT_EQ(save(), base::WriteErrorDeleteFile);
        expectOldFileAlone();
    }
    // The same failure is then produced for real by a read-only folder. Root is not stopped by
    // permissions, which is why the check is skipped under root.
    if (geteuid() == 0)
        GTEST_SKIP() << "root ignores file permissions; the injected case above covers it";
    folder.get().setReadOnly(true);
    EXPECT_EQ(save(), base::WriteErrorDeleteFile);
    // The folder is made writable again before the check, so the folder is left as it was for the
    // rest of the test.
    folder.get().setReadOnly(false);
    expectOldFileAlone();
}

// Uses lstat, so a link reports its own mode and not that of the file it names. The stat buffer
// starts zeroed, so a failed call yields mode 0 next to the reported failure.
mode_t modeOf(const juce::File& file)
{
    struct stat status
    {
    };
    EXPECT_EQ(::lstat(file.getFullPathName().toRawUTF8(), &status), 0) << file.getFullPathName();
    return status.st_mode;
}

TEST_F(SafeSaveTest, SavingThroughALinkReplacesTheFileItNames)
{
    const auto real = folder.file("real").getChildFile("lib.slvrlib");
    ASSERT_TRUE(real.getParentDirectory().createDirectory());
    ASSERT_TRUE(target.moveFileTo(real));
    // The link holds a relative path, so it is resolved from the folder the target sits in.
    ASSERT_EQ(::symlink("real/lib.slvrlib", target.getFullPathName().toRawUTF8()), 0);

    ASSERT_EQ(save(), base::WriteErrorNoError);
    // After the save the target name must still be a link, not a plain file that replaced it.
    EXPECT_TRUE(S_ISLNK(modeOf(target)));
    auto read = std::make_unique<data::LibraryData>();
    ASSERT_EQ(LibraryFileReader(read.get()).read(real), ReadErrorNoError);
    EXPECT_EQ(read->getProgram(0).getProgramName(), "New         ");
    // The real file's folder holds one entry, so the temporary file was made and removed next to
    // the real file.
    EXPECT_EQ(real.getParentDirectory().getNumberOfChildFiles(juce::File::findFilesAndDirectories, "*"), 1);
}

TEST_F(SafeSaveTest, TheNewFileKeepsTheOldFilesMode)
{
    // Two different modes in turn show that the mode is copied from the old file on each save, not
    // fixed at one value. Masking with 07777 keeps the special bits as well as the permission
    // bits.
    for (const mode_t mode : {mode_t(0600), mode_t(0664)})
    {
        ASSERT_EQ(::chmod(target.getFullPathName().toRawUTF8(), mode), 0);
        ASSERT_EQ(save(), base::WriteErrorNoError);
        EXPECT_EQ(modeOf(target) & 07777, mode);
    }
}

// While it is written the file must not be readable by others, and nothing placed
// at the temporary name may redirect the bytes.
TEST_F(SafeSaveTest, ANewFileIsPrivateAndALinkAtTheTemporaryNameIsNotFollowed)
{
    // Under umask 022 a plain new file would get 0644. Expecting 0600 shows that the writer sets
    // the mode itself. The old mask is restored straight after the write so it cannot affect later
    // tests.
    const auto previousMask = ::umask(022);
    const auto fresh = folder.file("fresh.slvrlib");
    const auto freshSaved = LibraryFileWriter(library.get()).write(fresh);
    ::umask(previousMask);
    ASSERT_EQ(freshSaved, base::WriteErrorNoError);
    EXPECT_EQ(modeOf(fresh) & 07777, mode_t(0600));

    const TempFolder elsewhere;
    const auto victim = elsewhere.file("victim");
    ASSERT_TRUE(victim.replaceWithText("someone else's file"));
    const auto temporary = base::FileReplacer::getTemporaryFile(target);
    // Plants a link at the exact temporary name the writer will use, pointing at a file in another
    // folder.
    ASSERT_EQ(::symlink(victim.getFullPathName().toRawUTF8(), temporary.getFullPathName().toRawUTF8()), 0);
    ASSERT_EQ(save(), base::WriteErrorNoError);
    EXPECT_EQ(victim.loadFileAsString(), "someone else's file");
    // Both checks are made, so neither a file nor a leftover link may remain at the temporary
    // name.
    EXPECT_FALSE(temporary.exists() || temporary.isSymbolicLink());
    auto read = std::make_unique<data::LibraryData>();
    EXPECT_EQ(LibraryFileReader(read.get()).read(target), ReadErrorNoError);
}

TEST_F(SafeSaveTest, TemporaryFileLeftByACrashIsRemovedByTheNextSave)
{
    const auto leftover = base::FileReplacer::getTemporaryFile(target);
    // Simulates a save that stopped half way: junk sits at the temporary name before the save
    // begins.
    ASSERT_TRUE(leftover.replaceWithText("half a save"));
    ASSERT_EQ(save(), base::WriteErrorNoError);
    EXPECT_EQ(folder.get().getNumberOfChildFiles(juce::File::findFilesAndDirectories, "*"), 1);
    auto read = std::make_unique<data::LibraryData>();
    EXPECT_EQ(LibraryFileReader(read.get()).read(target), ReadErrorNoError);
}

TEST_F(SafeSaveTest, MessagesComeFromTheStringTable)
{
    EXPECT_EQ(getWriteErrorMessage(base::WriteErrorDeleteFile), "Cannot delete the existing file.");
    EXPECT_EQ(getWriteErrorMessage(base::WriteErrorWriteData), "Failed to write data to the file.");
    EXPECT_EQ(getReadErrorMessage(ReadErrorDifferentTargetDevice), "This file is not a selvarine data file.");
    // A known code with no message, and the unknown code 99, both give an empty string.
    EXPECT_EQ(getReadErrorMessage(ReadErrorFailedToReadScaleTuningInformation), "");
    EXPECT_EQ(getReadErrorMessage(99), "");
}

} // namespace
