#include "ui/BuiltInImages.h"

#include "SelvarineBinaryData.h"

namespace ui
{

juce::Image BuiltInImages::get(const juce::String& name)
{
    const auto fileName = name + ".png";
    for (int i = 0; i < SelvarineBinaryData::namedResourceListSize; ++i)
        if (fileName == SelvarineBinaryData::originalFilenames[i])
        {
            int size = 0;
            const auto* data =
                SelvarineBinaryData::getNamedResource(SelvarineBinaryData::namedResourceList[i], size);
            return data != nullptr ? juce::ImageCache::getFromMemory(data, size) : juce::Image();
        }
    return {};
}

juce::Image BuiltInImages::getForScheme(const juce::String& name, bool dark)
{
    return get(name + (dark ? "Dark" : "Light"));
}

} // namespace ui
