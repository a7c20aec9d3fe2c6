#pragma once

#include "data/OctaveTuningInformation.h"
#include "data/xml/TuningInformationXmlReaderWriter.h"

namespace data
{

inline constexpr char octaveTuningInformationKind[] = "TuneOctInformation";

// The octave tuning information document, root "selvarine_OctaveTuningInformation".
using OctaveTuningInformationXmlReaderWriter =
    TuningInformationXmlReaderWriter<OctaveTuningInformation, octaveTuningInformationKind>;

} // namespace data
