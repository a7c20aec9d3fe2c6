// Starts a program and measures the time until its main window is mapped, exactly:
// it listens on the X display's root window for MapNotify before starting the
// program, so no polling rounds the figure. Usage:
//     selvarine-startup-timer TITLE PROGRAM [ARGUMENT...]
// TITLE is the start of the window's title. When the window maps, the timer notes
// the wall time and the program's processor time so far; a second later it reads
// the program's resident memory, ends it and prints one line:
//     shown_ms=<ms> cpu_ms=<ms> rss_kib=<KiB>
// Without a window manager (a virtual X display) top-level windows map as children
// of the root window, which is what the timer watches.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace
{

using Clock = std::chrono::steady_clock;

constexpr int timeoutSeconds = 30;

long windowPid(Display* display, Window window)
{
    const auto pidAtom = XInternAtom(display, "_NET_WM_PID", True);
    if (pidAtom == None)
        return -1;
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                           &remaining, &data) == Success &&
        data != nullptr)
    {
        if (type == XA_CARDINAL && format == 32 && count == 1)
            pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
        XFree(data);
    }
    return pid;
}

std::string windowTitle(Display* display, Window window)
{
    const auto nameAtom = XInternAtom(display, "_NET_WM_NAME", True);
    XTextProperty property{};
    std::string title;
    if ((nameAtom != None && XGetTextProperty(display, window, &property, nameAtom) &&
         property.value != nullptr) ||
        (XGetWMName(display, window, &property) && property.value != nullptr))
    {
        title.assign(reinterpret_cast<const char*>(property.value), property.nitems);
        XFree(property.value);
    }
    return title;
}

// Processor time of every thread of the process so far, from the scheduler's
// nanosecond accounting.
double processorMilliseconds(pid_t pid)
{
    const auto folder = "/proc/" + std::to_string(pid) + "/task";
    auto* tasks = opendir(folder.c_str());
    if (tasks == nullptr)
        return -1.0;
    double total = 0.0;
    while (const auto* entry = readdir(tasks))
    {
        if (entry->d_name[0] == '.')
            continue;
        std::ifstream stat(folder + "/" + entry->d_name + "/schedstat");
        double nanoseconds = 0.0;
        if (stat >> nanoseconds)
            total += nanoseconds;
    }
    closedir(tasks);
    return total / 1e6;
}

long residentKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

void endProgram(pid_t pid)
{
    kill(pid, SIGTERM);
    for (int i = 0; i < 50; ++i)
    {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3)
    {
        std::fprintf(stderr, "usage: %s TITLE PROGRAM [ARGUMENT...]\n", argv[0]);
        return 2;
    }
    const std::string title = argv[1];
    auto* display = XOpenDisplay(nullptr);
    if (display == nullptr)
    {
        std::fprintf(stderr, "cannot open the X display\n");
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const auto start = Clock::now();
    pid_t pid = 0;
    if (const auto error = posix_spawn(&pid, argv[2], nullptr, nullptr, argv + 2, environ); error != 0)
    {
        std::fprintf(stderr, "cannot start %s: %s\n", argv[2], std::strerror(error));
        return 1;
    }

    const auto deadline = start + std::chrono::seconds(timeoutSeconds);
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    while (true)
    {
        while (XPending(display) > 0)
        {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != MapNotify)
                continue;
            const auto window = event.xmap.window;
            if (windowPid(display, window) != pid || windowTitle(display, window).rfind(title, 0) != 0)
                continue;
            const auto shown = Clock::now();
            const auto processor = processorMilliseconds(pid);
            std::this_thread::sleep_for(std::chrono::seconds(1));
            const auto resident = residentKiB(pid);
            endProgram(pid);
            XCloseDisplay(display);
            std::printf("shown_ms=%.1f cpu_ms=%.1f rss_kib=%ld\n",
                        std::chrono::duration<double, std::milli>(shown - start).count(), processor,
                        resident);
            return 0;
        }
        if (waitpid(pid, nullptr, WNOHANG) == pid)
        {
            std::fprintf(stderr, "%s ended before its window showed\n", argv[2]);
            return 1;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
        {
            std::fprintf(stderr, "no window titled \"%s\" within %d s\n", title.c_str(), timeoutSeconds);
            endProgram(pid);
            return 1;
        }
        // Wakes at least every 100 ms to notice a program that ended.
        if (poll(&connection, 1, static_cast<int>(std::min<long long>(left, 100))) < 0 && errno != EINTR)
            return 1;
    }
}
