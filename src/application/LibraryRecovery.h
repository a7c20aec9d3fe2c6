#pragma once

#include "data/DataCenter.h"
#include "editing/DataEditStatus.h"
#include "editing/LastSavedFileStatus.h"

namespace application
{

// The recovery copy (file::RecoveryCopy) of a library with unsaved changes: kept
// when the program is told to end, offered at the next start, and removed once
// the library it copies was saved or replaced, or given up at a quit. While an
// object lives, a library that becomes unmodified takes its copy with it.
class LibraryRecovery : private editing::DataEditStatusListener
{
public:
    LibraryRecovery(editing::DataEditStatus& edits, editing::LastSavedFileStatus& savedFile,
                    data::DataCenter& data);
    ~LibraryRecovery() override;

    LibraryRecovery(const LibraryRecovery&) = delete;
    LibraryRecovery& operator=(const LibraryRecovery&) = delete;

    // Copies the library when it has unsaved changes, at once, from inside any
    // modal loop. False when the copy could not be written.
    bool keepCopy() const;

    // When a copy is left, asks whether to open it or discard it. Opening it (also
    // what closing the dialog does, so that a stray Escape loses nothing) makes
    // the library the copy, modified, under the path of the file it had; the copy
    // stays until that library is saved. True when the copy was opened.
    bool offer();

    // The user quit without the changes, or saved them: no copy is wanted.
    static void discard();

private:
    void dataEditStatusChanged(bool edited) override;

    editing::DataEditStatus& edits;
    editing::LastSavedFileStatus& savedFile;
    data::DataCenter& data;
};

} // namespace application
