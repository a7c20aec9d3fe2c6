/*
 * Splits the selected number into a scale or an octave index, giving 0 when the number is outside
 * that kind: 8 gives scale 2 and octave 0.
 */
#include "data/TuningEditStatus.h"

namespace x58147_data
{

int TuningEditStatus::getSelectedUserScale() const
{
    return selectedUserTuning >= firstUserScale && selectedUserTuning < numUserTunings
               ? selectedUserTuning - firstUserScale
               : 0;
}

int TuningEditStatus::getSelectedUserOctave() const
{
    return selectedUserTuning >= 0 && selectedUserTuning < firstUserScale ? selectedUserTuning : 0;
}

} // namespace x58147_data
