#include "cli/CommandLineTool.h"
#include "midi/virtual/VirtualSynthBackend.h"

#include <cstdint>
#include <iostream>
#include <juce_events/juce_events.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace
{
// Fills the heap up to its first huge page; only its header is ever written.
void* heapPadding = nullptr;

// The first touch of each 4 KB page costs a fault, which on a virtual machine can take
// 15 µs; a receive grows the heap by about 2 MB, some 500 pages. Here the heap grows in
// 2 MB pages instead: the heap is extended at once past the next 2 MB boundary, the
// stretch up to that boundary is taken by one untouched block so that allocations start
// on it, and the kernel is asked for huge pages from there on. Where it has none, the
// heap simply stays in small pages.
void growHeapInHugePages()
{
    constexpr std::uintptr_t hugePage = 2u << 20;
    constexpr std::uintptr_t smallPage = 4096;
    constexpr int hugeStretch = 6 << 20;
    // Larger blocks too come from the heap, and freed memory stays for the next use.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);

    const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
    const auto topStart = end - mallinfo2().keepcost;
    const auto boundary = (end + 2 * smallPage + hugePage - 1) & ~(hugePage - 1);
    mallopt(M_TOP_PAD, hugeStretch);
    // Ends a page before the boundary, where the heap's free remainder gets its header.
    heapPadding = malloc(boundary - smallPage - topStart - 2 * sizeof(std::size_t));
    mallopt(M_TOP_PAD, 128 * 1024); // the default

    const auto hugeEnd = reinterpret_cast<std::uintptr_t>(sbrk(0)) & ~(hugePage - 1);
    if (heapPadding != nullptr && hugeEnd > boundary)
        madvise(reinterpret_cast<void*>(boundary), hugeEnd - boundary, MADV_HUGEPAGE);
}
} // namespace

int main(int argc, char* argv[])
{
    // A command is short and allocates mostly on one thread at a time: one heap for all
    // threads reuses freed memory instead of touching new pages for each thread's heap.
    mallopt(M_ARENA_MAX, 1);
    growHeapInHugePages();
    // A message manager lets commands use the same asynchronous machinery as the app.
    juce::ScopedJuceInitialiser_GUI juceInitialiser;
    juce::StringArray arguments;
    for (int i = 0; i < argc; ++i)
        arguments.add(juce::String::fromUTF8(argv[i]));
    // "--virtual-synth" may stand anywhere on the line, before or after the command.
    arguments = midi::VirtualSynthBackend::applyCommandLine(arguments);
    return cli::CommandLineTool::run(arguments, std::cout, std::cerr);
}
