#include "midi/port/ByteStreamConnection.h"

#include "midi/port/MidiInputPort.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace midi
{

// A peer that stops reading for this long is treated as gone.
static constexpr int writeTimeoutMilliseconds = 2000;

static int openDescriptor(const juce::String& path, ByteStreamConnection::Kind kind)
{
    if (kind == ByteStreamConnection::Kind::deviceNode)
        return ::open(path.toRawUTF8(), O_RDWR | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);

    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const auto utf8 = path.toStdString();
    if (utf8.empty() || utf8.size() >= sizeof(address.sun_path))
        return -1;
    std::copy(utf8.begin(), utf8.end(), address.sun_path);
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (descriptor < 0)
        return -1;
    if (::connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0)
    {
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

std::shared_ptr<ByteStreamConnection> ByteStreamConnection::open(const juce::String& path, Kind kind)
{
    const int descriptor = openDescriptor(path, kind);
    if (descriptor < 0)
        return nullptr;
    int wake[2];
    if (::pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0)
    {
        ::close(descriptor);
        return nullptr;
    }
    return std::shared_ptr<ByteStreamConnection>(new ByteStreamConnection(descriptor, wake[0], wake[1]));
}

ByteStreamConnection::ByteStreamConnection(int descriptor, int wakeRead, int wakeWrite)
    : fd(descriptor), wakeReadFd(wakeRead), wakeWriteFd(wakeWrite)
{
    reader = std::thread([this] { readLoop(); });
}

ByteStreamConnection::~ByteStreamConnection()
{
    const char stop = 0;
    [[maybe_unused]] const auto written = ::write(wakeWriteFd, &stop, 1);
    reader.join();
    ::close(fd);
    ::close(wakeReadFd);
    ::close(wakeWriteFd);
}

void ByteStreamConnection::attachInput(MidiInputPort& port)
{
    std::lock_guard<std::mutex> guard(inputLock);
    inputs.push_back(&port);
}

void ByteStreamConnection::detachInput(MidiInputPort& port)
{
    std::lock_guard<std::mutex> guard(inputLock);
    inputs.erase(std::remove(inputs.begin(), inputs.end(), &port), inputs.end());
}

void ByteStreamConnection::readLoop()
{
    uint8_t buffer[4096];
    for (;;)
    {
        pollfd watched[2] = {{fd, POLLIN, 0}, {wakeReadFd, POLLIN, 0}};
        if (::poll(watched, 2, -1) < 0)
        {
            if (errno == EINTR)
                continue;
            break;
        }
        if (watched[1].revents != 0)
            return;
        if (watched[0].revents == 0)
            continue;
        const auto count = ::read(fd, buffer, sizeof(buffer));
        if (count < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (count <= 0)
            break;
        std::lock_guard<std::mutex> guard(inputLock);
        for (auto* port : inputs)
            port->receiveBytes(buffer, static_cast<size_t>(count));
    }
    // The peer closed or the device vanished; writes fail from now on.
    broken = true;
}

bool ByteStreamConnection::write(const uint8_t* bytes, size_t length)
{
    std::lock_guard<std::mutex> guard(writeLock);
    while (length > 0)
    {
        if (broken)
            return false;
        const auto count = ::send(fd, bytes, length, MSG_NOSIGNAL);
        const auto written = (count < 0 && errno == ENOTSOCK) ? ::write(fd, bytes, length) : count;
        if (written < 0)
        {
            if (errno == EINTR)
                continue;
            if (errno != EAGAIN)
                return false;
            pollfd watched{fd, POLLOUT, 0};
            if (::poll(&watched, 1, writeTimeoutMilliseconds) <= 0)
                return false;
            continue;
        }
        bytes += written;
        length -= static_cast<size_t>(written);
    }
    return true;
}

} // namespace midi
