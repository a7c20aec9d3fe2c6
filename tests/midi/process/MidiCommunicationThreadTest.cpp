/*
 * Runs a scripted process on a MidiCommunicationThread three ways: a normal run, a worker that
 * throws, and a thread that cannot start. Each case checks the start result, that the run ends,
 * that one listener hears of the end exactly once, and the result code. A failing run must carry
 * resultFailedToOpenDialog and a message text equal to the localized text for that code.
 */
#include "midi/process/MidiCommunicationThread.h"

#include "TestSupport.h"
#include "base/StringTable.h"

#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>

namespace
{

// Stands in for a worker: execute either returns resultNoError or throws, as chosen at
// construction.
class ScriptedProcess : public midi::MidiCommunicationProcess
{
public:
    explicit ScriptedProcess(bool throws) : throws(throws) {}
    int execute() override
    {
        if (throws)
            throw std::runtime_error("worker failed");
        return midi::resultNoError;
    }
    juce::String getTitle() const override { return "Scripted"; }
    bool isCancelable() const override { return true; }

private:
    bool throws;
};

struct EndCounter : midi::MidiCommunicationThreadListener
{
    void onThreadFinished() override { ++ends; }
    int ends = 0;
};

// Whatever keeps the worker from running, the run ends with an error that its
// dialog or console shows, and its listeners hear of the end.
TEST(MidiCommunicationThread, ARunThatCannotStartOrThrowsEndsWithAnError)
{
    const struct
    {
        const char* what;
        bool throws;
        size_t stackSize;
        bool started;
    } cases[] = {
        {"runs", false, 0, true},
        {"throws", true, 0, true},
        // No system gives a thread a stack of half the address space.
        {"cannot start", false, std::numeric_limits<size_t>::max() / 2, false},
    };
    for (const auto& c : cases)
    {
        ScriptedProcess process(c.throws);
        midi::MidiCommunicationThread thread(process, c.stackSize);
        EndCounter counter;
        thread.addListener(&counter);
        // start() returns false for the oversized stack, yet waitForEnd must still succeed and the
        // listener must still be told of the end.
        EXPECT_EQ(c.started, thread.start()) << c.what;
        ASSERT_TRUE(thread.waitForEnd(5000)) << c.what;
        // The end notice is awaited with pumpUntil rather than checked at once, and the count must
        // be exactly one.
        EXPECT_TRUE(test_support::pumpUntil([&] { return counter.ends == 1; })) << c.what;
        const auto failed = c.throws || !c.started;
        EXPECT_EQ(failed ? midi::resultFailedToOpenDialog : midi::resultNoError, thread.getResult())
            << c.what;
        if (failed)
        {
            EXPECT_EQ(base::StringTable::getInstance()->getLocalizedText(
                          midi::messageKeyForCode(thread.getResult())),
                      process.getMessageText())
                << c.what;
        }
        thread.removeListener(&counter);
    }
}

} // namespace
