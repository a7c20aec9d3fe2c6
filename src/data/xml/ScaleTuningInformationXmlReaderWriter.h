#pragma once

#include "data/ScaleTuningInformation.h"
#include "data/xml/TuningInformationXmlReaderWriter.h"

namespace data
{

inline constexpr char scaleTuningInformationKind[] = "TuneScaleInformation";

// The scale tuning information document, root "selvarine_ScaleTuningInformation".
using ScaleTuningInformationXmlReaderWriter =
    TuningInformationXmlReaderWriter<ScaleTuningInformation, scaleTuningInformationKind>;

} // namespace data
