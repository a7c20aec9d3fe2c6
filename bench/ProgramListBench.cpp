#include "ui/FontLibrary.h"
#include "ui/LeftPaneComponent.h"

#include <benchmark/benchmark.h>

namespace
{

// Scrolls the list from the first row to the last, one row per step, painting
// the visible rows each time, as a drag of the scroll bar would.
void BM_ScrollProgramListThroughAllRows(benchmark::State& state)
{
    ui::FontLibrary::getInstance()->buildTable();
    ui::LeftPaneComponent pane;
    pane.setBounds(0, 0, 840, 262);
    auto& table = pane.getProgramList().getTable();
    auto* viewport = table.getViewport();
    juce::Image canvas(juce::Image::ARGB, pane.getWidth(), pane.getHeight(), true);
    for (auto _ : state)
    {
        for (int row = 0; row < table.getNumRows(); ++row)
        {
            viewport->setViewPosition(0, row * table.getRowHeight());
            juce::Graphics g(canvas);
            pane.paintEntireComponent(g, true);
        }
        viewport->setViewPosition(0, 0);
    }
    state.counters["rows"] = table.getNumRows();
}
BENCHMARK(BM_ScrollProgramListThroughAllRows)->Unit(benchmark::kMillisecond);

} // namespace
