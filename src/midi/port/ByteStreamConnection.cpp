/*
 * Opens a raw MIDI device node or connects to a Unix-domain stream socket, then pairs that
 * descriptor with a non-blocking wake pipe. Reads pass each chunk that arrives to every attached
 * input port under inputLock. Writes loop until every byte has gone out, polling both the
 * descriptor and the wake pipe until one deadline for the whole message runs out. abortWrite puts
 * a byte into the pipe only while a write is running, and the next write drains that byte before
 * it starts. An end of stream on read, or any failed write, sets broken; after that, writeAll and
 * isAlive report failure.
 */
#include "midi/port/ByteStreamConnection.h"

#include "midi/port/MidiInputPort.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <initializer_list>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace midi
{

namespace
{

// Negative entries are skipped, so wake pipe ends that were never created (still -1) close
// nothing.
void closeAll(std::initializer_list<int> descriptors)
{
    for (const auto descriptor : descriptors)
        if (descriptor >= 0)
            ::close(descriptor);
}

// Only a socket whose listener passes the credential check is kept.
int connectSocket(const juce::String& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const auto utf8 = path.toStdString();
    // The value-initialised address leaves the last byte of sun_path zero only if the path is
    // shorter than the field, so a path that would fill it is refused.
    if (utf8.empty() || utf8.size() >= sizeof(address.sun_path))
        return -1;
    std::copy(utf8.begin(), utf8.end(), address.sun_path);
    // SOCK_NONBLOCK makes later reads and sends return EAGAIN instead of blocking; readAvailable
    // and writeAll rely on that.
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (descriptor < 0)
        return -1;
    if (::connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0)
    {
        ::close(descriptor);
        return -1;
    }
    ucred credentials{};
    socklen_t size = sizeof(credentials);
    // SO_PEERCRED yields the credentials of the process that listens on the other end, which the
    // user check below compares with this process's effective user.
    if (::getsockopt(descriptor, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
    {
        ::close(descriptor);
        return -1;
    }
    if (!ByteStreamConnection::isTrustedSocketUser(credentials.uid, ::geteuid()))
    {
        std::fprintf(stderr,
                     "Refused the MIDI socket %s: it is served by user %u, not by this user or root.\n",
                     utf8.c_str(), static_cast<unsigned>(credentials.uid));
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

int openDescriptor(const juce::String& path, ByteStreamConnection::Kind kind)
{
    // O_NONBLOCK serves the same purpose as for sockets; O_NOCTTY keeps a terminal-like node from
    // becoming the controlling terminal.
    if (kind == ByteStreamConnection::Kind::deviceNode)
        return ::open(path.toRawUTF8(), O_RDWR | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    return connectSocket(path);
}

// Empties the wake pipe's read end; because the pipe is non-blocking, the loop stops with EAGAIN
// once nothing is left.
void drain(int descriptor)
{
    char bytes[16];
    while (::read(descriptor, bytes, sizeof(bytes)) > 0)
    {
    }
}

// One byte makes the read end readable, and that ends the poll in writeAll; a write that fails
// finds the pipe already readable.
void wake(int descriptor)
{
    const char byte = 0;
    [[maybe_unused]] const auto written = ::write(descriptor, &byte, 1);
}

} // namespace

bool ByteStreamConnection::isTrustedSocketUser(uid_t listenerUser, uid_t ownUser)
{
    // User 0 is root.
    return listenerUser == ownUser || listenerUser == 0;
}

std::shared_ptr<ByteStreamConnection> ByteStreamConnection::open(const juce::String& path, Kind kind,
                                                                 int writeDeadlineMilliseconds)
{
    const int descriptor = openDescriptor(path, kind);
    if (descriptor < 0)
        return nullptr;
    std::shared_ptr<ByteStreamConnection> connection(
        new ByteStreamConnection(descriptor, writeDeadlineMilliseconds));
    // On failure the new connection is dropped, and its destructor closes the descriptor that was
    // opened.
    if (::pipe2(connection->wakeWriter, O_CLOEXEC | O_NONBLOCK) != 0)
        return nullptr;
    return connection;
}

ByteStreamConnection::ByteStreamConnection(int descriptor, int writeDeadline)
    : fd(descriptor), writeDeadlineMilliseconds(writeDeadline)
{
}

ByteStreamConnection::~ByteStreamConnection()
{
    closeAll({fd, wakeWriter[0], wakeWriter[1]});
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

bool ByteStreamConnection::readAvailable()
{
    // At most 4096 bytes per call; the caller waits on descriptor() and calls again. EAGAIN means
    // nothing has arrived yet, and a count of zero means end of stream.
    uint8_t buffer[4096];
    std::lock_guard<std::mutex> guard(inputLock);
    const auto count = ::read(fd, buffer, sizeof(buffer));
    if (count < 0 && (errno == EINTR || errno == EAGAIN))
        return true;
    if (count <= 0)
    {
        // The peer closed or the device vanished; writes fail from now on.
        broken = true;
        return false;
    }
    for (auto* port : inputs)
        port->receiveBytes(buffer, static_cast<size_t>(count));
    return true;
}

bool ByteStreamConnection::write(const uint8_t* bytes, size_t length)
{
    // writeLock keeps whole messages from interleaving; abortLock guards the writing/aborted pair
    // that abortWrite also uses.
    std::lock_guard<std::mutex> guard(writeLock);
    {
        std::lock_guard<std::mutex> abortGuard(abortLock);
        writing = true;
        // Only an abort leaves a wake-up behind.
        if (aborted)
        {
            drain(wakeWriter[0]);
            aborted = false;
        }
    }
    const auto written = writeAll(bytes, length);
    {
        std::lock_guard<std::mutex> abortGuard(abortLock);
        writing = false;
    }
    // What the device got of a message cut short cannot be taken back.
    if (!written)
        broken = true;
    return written;
}

bool ByteStreamConnection::writeAll(const uint8_t* bytes, size_t length)
{
    // One deadline covers the whole message: with 2000 ms, a send that stalls for 1500 ms leaves
    // only about 500 ms for any later stall.
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(writeDeadlineMilliseconds);
    while (length > 0)
    {
        if (broken)
            return false;
        const auto count = ::send(fd, bytes, length, MSG_NOSIGNAL);
        // MSG_NOSIGNAL stops a closed socket from raising SIGPIPE; on a device node send fails
        // with ENOTSOCK, and a plain write is used instead.
        const auto written = (count < 0 && errno == ENOTSOCK) ? ::write(fd, bytes, length) : count;
        if (written < 0)
        {
            if (errno == EINTR)
                continue;
            if (errno != EAGAIN)
                return false;
            // Rounding up turns, for example, 0.4 ms left into a 1 ms poll instead of giving up
            // while time remains.
            const auto left =
                std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now())
                    .count();
            if (left <= 0)
                return false;
            pollfd watched[2] = {{fd, POLLOUT, 0}, {wakeWriter[0], POLLIN, 0}};
            const auto ready = ::poll(watched, 2, static_cast<int>(left));
            if (ready < 0 && errno == EINTR)
                continue;
            // Zero ready means the deadline has passed; a readable wake pipe means abortWrite
            // asked this write to give up.
            if (ready <= 0 || watched[1].revents != 0)
                return false;
            continue;
        }
        bytes += written;
        length -= static_cast<size_t>(written);
    }
    return true;
}

void ByteStreamConnection::abortWrite()
{
    std::lock_guard<std::mutex> guard(abortLock);
    // The byte is only written while a write is running, so an idle connection never keeps a stale
    // wake-up.
    if (writing)
    {
        wake(wakeWriter[1]);
        aborted = true;
    }
}

bool ByteStreamConnection::isAlive() const
{
    if (broken)
        return false;
    pollfd watched{fd, POLLRDHUP, 0};
    // A zero timeout makes this a check only; POLLRDHUP reports that a socket peer has shut down
    // its side.
    return ::poll(&watched, 1, 0) >= 0 && (watched.revents & (POLLHUP | POLLERR | POLLRDHUP | POLLNVAL)) == 0;
}

} // namespace midi
