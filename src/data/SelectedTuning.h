#pragma once

#include "data/CurrentOctaveTuningData.h"
#include "data/CurrentScaleTuningData.h"
#include "data/LibraryData.h"

namespace data
{

// One user tuning named by the tuning editor's number (0-5 user octaves 1-6, 6-11 user
// scales 1-6): its kind, its index within the kind, and the records of that kind, so that
// code doing the same thing to a scale or an octave says it once. A number of 6 or more
// names a scale, anything lower an octave; a number out of range names tuning 0 of its kind.
class SelectedTuning
{
public:
    enum class Kind
    {
        octave,
        scale
    };

    explicit SelectedTuning(int userTuningNumber);
    // The tuning editor's selection.
    static SelectedTuning current();

    bool isValid() const;
    Kind getKind() const { return kind; }
    bool isScale() const { return kind == Kind::scale; }
    int getNumber() const { return number; }
    // The user scale or octave, 0-5.
    int getIndex() const { return index; }
    // The index when the selection is of that kind, otherwise tuning 0 of that kind.
    int getIndexWithin(Kind otherKind) const { return otherKind == kind ? index : 0; }

    // Whichever of the two belongs to the selection's kind.
    template <typename T> T pick(T forOctave, T forScale) const { return isScale() ? forScale : forOctave; }

    // Calls f with the current tuning of the selection's kind (the edit buffer and its copy).
    template <typename F> decltype(auto) withCurrent(F&& f) const
    {
        if (isScale())
            return f(*CurrentScaleTuningData::getInstance());
        return f(*CurrentOctaveTuningData::getInstance());
    }

    // Calls f with the selected tuning's record in the library.
    template <typename F> decltype(auto) withLibraryTune(LibraryData& library, F&& f) const
    {
        if (isScale())
            return f(library.getScaleTuning(index));
        return f(library.getOctaveTuning(index));
    }

    // Loads the selected tuning from the library into its current tuning and edit buffer.
    void loadIntoEditBuffer() const;
    // Stores the edit buffer of its current tuning back into the selected tuning.
    void storeEditBuffer() const;

private:
    int number;
    Kind kind;
    int index;
};

} // namespace data
