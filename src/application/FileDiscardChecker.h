#pragma once

namespace application
{

// Asks whether unsaved changes of the library are to be saved first.
class FileDiscardChecker
{
public:
    static constexpr int goOn = 0;
    static constexpr int cancelled = 1;
    static constexpr int otherAnswer = 2;

    // goOn when the library is unmodified, the user answered No, or Yes and
    // the save succeeded; cancelled when the user cancelled, saving failed or
    // another modal dialog is showing.
    int check() const;
};

} // namespace application
