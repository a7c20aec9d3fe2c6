#pragma once

#include "ui/FileDropHook.h"

namespace application
{

// Opens the first library, program or preset file of a drop onto the main
// window; installed as the window's drop handler for as long as it lives.
class FileDropProcessor : public ui::FileDropHook
{
public:
    FileDropProcessor();
    ~FileDropProcessor() override;

    void processDroppedFiles(const juce::StringArray& files) override;
};

} // namespace application
