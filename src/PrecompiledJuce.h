#pragma once

#include "PrecompiledJuceHeadless.h"

#include <juce_graphics/juce_graphics.h>
#include <juce_gui_basics/juce_gui_basics.h>
