/*
 * Maps a tuning editor number to a kind and an index, and sends the edit buffer's load and store
 * to the current tuning of that kind.
 */
#include "data/SelectedTuning.h"

#include "data/TuningEditStatus.h"

namespace data
{

namespace
{
constexpr int firstUserScale = TuningEditStatus::firstUserScale;
}

// number is declared first, so isValid() already sees it here; 8 gives scale index 2, and 14 gives
// scale index 0.
SelectedTuning::SelectedTuning(int userTuningNumber)
    : number(userTuningNumber), kind(userTuningNumber >= firstUserScale ? Kind::scale : Kind::octave),
      index(isValid() ? userTuningNumber % firstUserScale : 0)
{
}

SelectedTuning SelectedTuning::current()
{
    return SelectedTuning(TuningEditStatus::getInstance()->getSelectedUserTuning());
}

bool SelectedTuning::isValid() const
{
    return number >= 0 && number < TuningEditStatus::numUserTunings;
}

void SelectedTuning::loadIntoEditBuffer() const
{
    withCurrent([this](auto& current) { current.selectTune(index); });
}

void SelectedTuning::storeEditBuffer() const
{
    withCurrent([this](auto& current) { current.storeTune(index); });
}

} // namespace data
