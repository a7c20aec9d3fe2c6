/*
 * Finds compiled-in PNG resources by name, decoding each once and caching the result in the
 * singleton's map.
 */
#include "ui/BuiltInImages.h"

#include "SelvarineBinaryData.h"

namespace ui
{

juce::Image BuiltInImages::get(const juce::String& name)
{
    return getInstance()->find(name);
}

juce::Image BuiltInImages::getForScheme(const juce::String& name, bool dark)
{
    // A name "X" with dark true asks for "XDark", that is resources/images/XDark.png.
    return get(name + (dark ? "Dark" : "Light"));
}

bool BuiltInImages::isDecoded(const juce::String& name)
{
    const auto* images = getInstanceWithoutCreating();
    // Does not build the singleton just to answer.
    return images != nullptr && images->decoded.count(name) != 0;
}

juce::Image BuiltInImages::find(const juce::String& name)
{
    if (const auto known = decoded.find(name); known != decoded.end())
        return known->second;
    const auto fileName = name + ".png";
    juce::Image image;
    // Linear search of the resource table by original file name.
    for (int i = 0; i < SelvarineBinaryData::namedResourceListSize; ++i)
        if (fileName == SelvarineBinaryData::originalFilenames[i])
        {
            int size = 0;
            if (const auto* data =
                    SelvarineBinaryData::getNamedResource(SelvarineBinaryData::namedResourceList[i], size))
            {
                // false: the stream reads the resource data in place rather than copying it.
                juce::MemoryInputStream stream(data, static_cast<size_t>(size), false);
                image = juce::PNGImageFormat().decodeImage(stream);
            }
            break;
        }
    // Cached even when invalid, so a missing name is searched for only once.
    decoded.emplace(name, image);
    return image;
}

} // namespace ui
