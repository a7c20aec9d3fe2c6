#pragma once

#include "data/TuneOctInformation.h"
#include "data/xml/TuningInformationXmlReaderWriter.h"

namespace x58147_data
{

inline constexpr char tuneOctInformationKind[] = "TuneOctInformation";

// The octave tuning information document, root "selvarine_TuneOctInformation".
using TuneOctInformationXmlReaderWriter =
    TuningInformationXmlReaderWriter<TuneOctInformation, tuneOctInformationKind>;

} // namespace x58147_data
