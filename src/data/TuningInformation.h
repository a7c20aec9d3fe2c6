#pragma once

#include <juce_core/juce_core.h>

namespace data
{

// Programmer and comment of a user tuning; kept by this program only.
class TuningInformation
{
public:
    const juce::String& getProgrammer() const { return programmer; }
    const juce::String& getComment() const { return comment; }

    void setProgrammer(const juce::String& text) { programmer = text; }
    void setComment(const juce::String& text) { comment = text; }

    bool operator==(const TuningInformation&) const = default;

private:
    juce::String programmer;
    juce::String comment;
};

} // namespace data
