/*
 * Starts the built program as a child process for tests that need the whole application, and lets
 * them signal it and wait for its exit. The constructor copies the environment without HOME and
 * XDG_CONFIG_HOME, adds HOME set to the given folder, and spawns the program in the given working
 * directory with standard output sent to a truncated file. A failed spawn leaves pid at -1, so
 * started() reports false. waitForExit polls for the exit and caches its status, and the
 * destructor kills and reaps any process whose exit was never collected. windowNames returns the
 * xwininfo tree of the display, or an empty string when that tool cannot start.
 */
#pragma once

#include "TestSupport.h"

#include <csignal>
#include <fcntl.h>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace test_support
{

// The real program, started with its own home folder and its standard output in a file.
class AppProcess
{
public:
    AppProcess(const juce::File& home, const juce::File& workingDirectory, const juce::StringArray& arguments,
               const juce::File& output)
    {
        // XDG_CONFIG_HOME is dropped and not replaced, so a program that follows the XDG rules
        // looks for its settings under the new HOME rather than the caller's configuration folder.
        std::vector<std::string> environment;
        for (char** entry = environ; *entry != nullptr; ++entry)
        {
            const std::string variable(*entry);
            if (variable.rfind("HOME=", 0) != 0 && variable.rfind("XDG_CONFIG_HOME=", 0) != 0)
                environment.push_back(variable);
        }
        environment.push_back("HOME=" + home.getFullPathName().toStdString());

        // argv[0] is the program's own path and the test's arguments follow it.
        std::vector<std::string> argumentTexts{SELVARINE_APP_PATH};
        for (const auto& argument : arguments)
            argumentTexts.push_back(argument.toStdString());

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The child changes to the working directory before exec, so the test process's own
        // directory is untouched; addchdir_np is a non-portable extension.
        posix_spawn_file_actions_addchdir_np(&actions, workingDirectory.getFullPathName().toRawUTF8());
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.getFullPathName().toRawUTF8(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // These pointers point into argumentTexts and environment, so both vectors must stay alive
        // and unchanged until posix_spawn returns; they are locals that last until the constructor
        // ends.
        const auto argv = pointers(argumentTexts);
        const auto envp = pointers(environment);
        if (posix_spawn(&pid, SELVARINE_APP_PATH, &actions, nullptr, argv.data(), envp.data()) != 0)
            pid = -1;
        posix_spawn_file_actions_destroy(&actions);
    }

    // Only a process that started and whose exit waitForExit never collected is killed; the
    // waitpid reaps it so no zombie is left.
    ~AppProcess()
    {
        if (pid > 0 && !exitStatus)
        {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    }

    AppProcess(const AppProcess&) = delete;
    AppProcess& operator=(const AppProcess&) = delete;

    bool started() const { return pid > 0; }
    void terminate() const { signal(SIGTERM); }
    void signal(int signalNumber) const { ::kill(pid, signalNumber); }

    // The exit code (128 plus the signal's number for a process a signal ended), or nothing when
    // the process is still running after the timeout.
    std::optional<int> waitForExit(int timeoutMilliseconds)
    {
        const auto end = juce::Time::getMillisecondCounter() + static_cast<juce::uint32>(timeoutMilliseconds);
        // Each pass polls with WNOHANG and sleeps 20 ms when nothing has changed; once exitStatus
        // is set, later calls return it at once without calling waitpid again. Example: a process
        // ended by SIGTERM (15) reports 143.
        while (!exitStatus && juce::Time::getMillisecondCounter() < end)
        {
            int status = 0;
            if (::waitpid(pid, &status, WNOHANG) == pid)
                exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            else
                juce::Thread::sleep(20);
        }
        return exitStatus;
    }

private:
    // Takes a non-const reference because data() must yield char*; the trailing nullptr ends the
    // array, as argv and envp require.
    static std::vector<char*> pointers(std::vector<std::string>& texts)
    {
        std::vector<char*> result;
        for (auto& text : texts)
            result.push_back(text.data());
        result.push_back(nullptr);
        return result;
    }

    pid_t pid = -1;
    std::optional<int> exitStatus;
};

// The names of the top-level windows on the display.
inline juce::String windowNames()
{
    juce::ChildProcess listing;
    if (!listing.start(juce::StringArray{"xwininfo", "-root", "-tree"}, juce::ChildProcess::wantStdOut))
        return {};
    return listing.readAllProcessOutput();
}

} // namespace test_support
