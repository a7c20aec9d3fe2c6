#include "ui/InterfaceScale.h"

#include "base/PreferencesData.h"

#include <algorithm>
#include <cstdlib>
#include <dlfcn.h>
#include <juce_gui_basics/juce_gui_basics.h>

namespace ui
{

namespace
{

constexpr double standardDpi = 96.0;

// The display's X resources (the text "xrdb -query" prints), read through the X
// library that the framework has loaded.
juce::String readXResources()
{
    auto* library = ::dlopen("libX11.so.6", RTLD_LAZY | RTLD_LOCAL);
    if (library == nullptr)
        return {};
    using OpenDisplay = void* (*)(const char*);
    using ResourceText = char* (*)(void*);
    using CloseDisplay = int (*)(void*);
    const auto open = reinterpret_cast<OpenDisplay>(::dlsym(library, "XOpenDisplay"));
    const auto resources = reinterpret_cast<ResourceText>(::dlsym(library, "XResourceManagerString"));
    const auto close = reinterpret_cast<CloseDisplay>(::dlsym(library, "XCloseDisplay"));
    juce::String text;
    if (open != nullptr && resources != nullptr && close != nullptr)
        if (auto* display = open(nullptr))
        {
            if (const auto* found = resources(display))
                text = juce::String::fromUTF8(found);
            close(display);
        }
    ::dlclose(library);
    return text;
}

// The main display's scale without the interface size applied to it.
double nativeDisplayScale()
{
    auto& desktop = juce::Desktop::getInstance();
    const auto* display = desktop.getDisplays().getPrimaryDisplay();
    return display != nullptr && display->scale > 0.0 ? display->scale / desktop.getGlobalScaleFactor() : 1.0;
}

} // namespace

int InterfaceScale::nearestSize(double percent)
{
    return *std::min_element(sizes.begin(), sizes.end(),
                             [percent](int a, int b)
                             { return std::abs(a - percent) < std::abs(b - percent); });
}

int InterfaceScale::percentFor(const juce::String& gdkScale, const juce::String& xResources)
{
    if (const auto factor = gdkScale.trim().getIntValue();
        factor >= 1 && gdkScale.trim().containsOnly("0123456789"))
        return nearestSize(factor * 100.0);
    for (const auto& line : juce::StringArray::fromLines(xResources))
        if (line.trimStart().startsWith("Xft.dpi:"))
            if (const auto dpi = line.fromFirstOccurrenceOf(":", false, false).trim().getDoubleValue();
                dpi > 0.0)
                return nearestSize(dpi / standardDpi * 100.0);
    return 0;
}

int InterfaceScale::desktopPercent()
{
    const auto* gdkScale = std::getenv("GDK_SCALE");
    auto percent = percentFor(gdkScale != nullptr ? juce::String::fromUTF8(gdkScale) : juce::String(), {});
    // Only then, as it takes a connection of its own to the X server.
    if (percent == 0)
        percent = percentFor({}, readXResources());
    return percent != 0 ? percent : nearestSize(nativeDisplayScale() * 100.0);
}

int InterfaceScale::chosenPercent()
{
    const auto stored = base::PreferencesData::getInstance()->getInt(base::keys::interfaceSize, 0);
    return std::find(sizes.begin(), sizes.end(), stored) != sizes.end() ? stored : desktopPercent();
}

juce::Rectangle<int> InterfaceScale::boundsAfterChange(juce::Rectangle<int> bounds, double oldFactor,
                                                       double newFactor, juce::Rectangle<int> display)
{
    // The same place on the screen and the same size in the interface's units, moved left and
    // up as far as that keeps the window on its display (its top left corner in any case).
    const auto topLeft = (bounds.getPosition().toDouble() * oldFactor / newFactor).roundToInt();
    const auto x = juce::jmax(display.getX(), juce::jmin(topLeft.x, display.getRight() - bounds.getWidth()));
    const auto y =
        juce::jmax(display.getY(), juce::jmin(topLeft.y, display.getBottom() - bounds.getHeight()));
    return bounds.withPosition(x, y);
}

void InterfaceScale::apply(int percent)
{
    auto& desktop = juce::Desktop::getInstance();
    const auto oldFactor = static_cast<double>(desktop.getGlobalScaleFactor());
    const auto newFactor = static_cast<float>(percent / 100.0 / nativeDisplayScale());
    if (juce::approximatelyEqual(static_cast<double>(newFactor), oldFactor))
        return;
    std::vector<std::pair<juce::Component::SafePointer<juce::Component>, juce::Rectangle<int>>> windows;
    for (int i = 0; i < desktop.getNumComponents(); ++i)
        if (auto* window = desktop.getComponent(i); window != nullptr && window->isVisible())
            windows.emplace_back(window, window->getBounds());
    desktop.setGlobalScaleFactor(newFactor);
    for (auto& [window, bounds] : windows)
    {
        const auto centre = (bounds.getCentre().toDouble() * oldFactor / newFactor).roundToInt();
        const auto* display = desktop.getDisplays().getDisplayForPoint(centre);
        bounds = boundsAfterChange(bounds, oldFactor, newFactor,
                                   display != nullptr ? display->userArea
                                                      : desktop.getDisplays().getTotalBounds(true));
    }
    // The framework keeps a window's size in the interface's units but leaves its native
    // window, and the size limits told to the window manager, as they were: each is set
    // anew, so the window grows or shrinks with its content at once.
    for (auto& [window, bounds] : windows)
        if (window != nullptr)
        {
            if (window->getBounds() == bounds)
                window->setBounds(bounds.withWidth(bounds.getWidth() + 1));
            window->setBounds(bounds);
        }
}

} // namespace ui
