#pragma once

namespace editing
{

// Cut, Copy and Paste of the first selected library program through the
// clipboard format "x58147_ProgramData" (one serialized program block).
class ProgramClipboard
{
public:
    static constexpr auto formatName = "x58147_ProgramData";

    // Puts the program on the clipboard; false when no program is selected.
    static bool copyProgram();
    // Copies, then clears the program to the init program as one undo step.
    static bool cutProgram();
    // Replaces the program with the clipboard's as one undo step. False, with
    // nothing changed, when no program is selected or the clipboard holds no
    // readable program.
    static bool pasteProgram();
};

} // namespace editing
