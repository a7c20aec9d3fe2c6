#pragma once

#include "data/TuneScaleInformation.h"
#include "data/xml/TuningInformationXmlReaderWriter.h"

namespace x58147_data
{

inline constexpr char tuneScaleInformationKind[] = "TuneScaleInformation";

// The scale tuning information document, root "selvarine_TuneScaleInformation".
using TuneScaleInformationXmlReaderWriter =
    TuningInformationXmlReaderWriter<TuneScaleInformation, tuneScaleInformationKind>;

} // namespace x58147_data
