/*
 * Implements the single-instance handshake over a Unix-domain stream socket. claimOrHandOver takes
 * a lock file beside the socket, first tries handOver as a client, and calls listen only when no
 * listener exists. On the listening side the JUCE Linux event loop calls acceptConnections for new
 * peers. readFrom gathers each peer's bytes until end of stream, queues the decoded text in
 * received and acknowledges it; handleAsyncUpdate later hands the queue to the callback. The timer
 * closes connections that are older than the idle timeout and resumes accepting after it paused.
 */
#include "application/SingleInstanceSocket.h"

#include "base/TextDecoder.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace application
{

namespace
{

// Above this size readFrom closes the connection without acknowledging, so the sender runs alone.
constexpr size_t maximumCommandLineBytes = 64 * 1024;
// How often idle connections are looked for, and how long accepting pauses when
// descriptors have run out.
constexpr int checkIntervalMilliseconds = 100;

bool makeAddress(const juce::File& file, sockaddr_un& address)
{
    const auto path = file.getFullPathName().toStdString();
    std::memset(&address, 0, sizeof(address));
    address.sun_family = AF_UNIX;
    // One byte of sun_path must stay zero as the terminator, so a path of exactly sizeof(sun_path)
    // bytes is refused.
    if (path.size() >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size());
    return true;
}

bool writeAll(int fd, const char* data, size_t size)
{
    while (size > 0)
    {
        // MSG_NOSIGNAL makes a closed peer an error return rather than SIGPIPE. After a partial
        // send the pointer moves on and the loop sends the rest.
        const auto written = ::send(fd, data, size, MSG_NOSIGNAL);
        if (written < 0 && errno == EINTR)
            continue;
        // Zero, or any error other than EINTR (including the send timeout handOver sets), ends the
        // attempt.
        if (written <= 0)
            return false;
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

// Waits for the running instance's answer until the deadline.
bool acknowledged(int fd, juce::uint32 deadline)
{
    for (;;)
    {
        const auto now = juce::Time::getMillisecondCounter();
        // The deadline is checked before each poll, so a retry after EINTR waits only for the time
        // that is left.
        if (now >= deadline)
            return false;
        pollfd ready{fd, POLLIN, 0};
        const auto polled = ::poll(&ready, 1, static_cast<int>(deadline - now));
        if (polled < 0 && errno == EINTR)
            continue;
        if (polled <= 0)
            return false;
        char answer = 0;
        const auto count = ::recv(fd, &answer, 1, 0);
        if (count < 0 && errno == EINTR)
            continue;
        // End of stream (count 0), a failed read or any byte other than acknowledgement counts as
        // not acknowledged.
        return count == 1 && answer == SingleInstanceSocket::acknowledgement;
    }
}

bool peerIsSameUser(int fd)
{
    ucred credentials{};
    socklen_t length = sizeof(credentials);
    // SO_PEERCRED gives the connecting process's credentials, and they are compared with this
    // process's effective user id.
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) == 0 &&
           credentials.uid == ::geteuid();
}

// Serialises the decision between handing over and listening, so two starts
// at the same moment cannot both become the first instance.
class ScopedFolderLock
{
public:
    explicit ScopedFolderLock(const juce::File& lockFile)
        : fd(::open(lockFile.getFullPathName().toRawUTF8(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR))
    {
        // Blocks until any other holder releases the lock. Closing the descriptor in the
        // destructor releases it again.
        if (fd >= 0)
            while (::flock(fd, LOCK_EX) != 0 && errno == EINTR)
            {
            }
    }
    ~ScopedFolderLock()
    {
        if (fd >= 0)
            ::close(fd);
    }
    ScopedFolderLock(const ScopedFolderLock&) = delete;
    ScopedFolderLock& operator=(const ScopedFolderLock&) = delete;

    bool isLocked() const { return fd >= 0; }

private:
    int fd;
};

} // namespace

SingleInstanceSocket::SingleInstanceSocket(juce::File file, std::function<void(const juce::String&)> callback,
                                           int acknowledgementTimeoutMilliseconds,
                                           int idleTimeoutMilliseconds)
    : socketFile(std::move(file)), onCommandLine(std::move(callback)),
      acknowledgementTimeout(acknowledgementTimeoutMilliseconds), idleTimeout(idleTimeoutMilliseconds)
{
}

SingleInstanceSocket::~SingleInstanceSocket()
{
    // The timer and any pending async update are stopped first, so neither calls into the object
    // during destruction. Command lines that are queued but not yet delivered are dropped.
    stopTimer();
    cancelPendingUpdate();
    while (!connections.empty())
        closeConnection(connections.begin()->first);
    if (listenFd >= 0)
    {
        // While accepting is paused, the listen callback is already unregistered.
        if (!acceptingPaused)
            juce::LinuxEventLoop::unregisterFdCallback(listenFd);
        ::close(listenFd);
        // A later instance may have replaced a socket it took for a crashed run's.
        struct stat status
        {
        };
        const auto path = socketFile.getFullPathName().toRawUTF8();
        // The file is removed only if the path still names the socket that listen recorded,
        // compared by device and inode.
        if (::lstat(path, &status) == 0 && status.st_dev == socketDevice && status.st_ino == socketInode)
            ::unlink(path);
    }
}

SingleInstanceSocket::Outcome SingleInstanceSocket::claimOrHandOver(const juce::String& commandLine)
{
    // The lock is held through both the hand-over attempt and listen. A second start therefore
    // waits until this one either listens or gives up.
    const ScopedFolderLock lock(socketFile.withFileExtension(".lock"));
    if (!lock.isLocked())
        return Outcome::unavailable;

    switch (handOver(commandLine))
    {
    case HandOver::sent:
        return Outcome::handedOver;
    case HandOver::failed:
        return Outcome::unavailable;
    // Only this case goes on to listen. Any other connect error gives unavailable, so a socket
    // that exists but misbehaves is not replaced.
    case HandOver::noListener:
        break;
    }
    return listen() ? Outcome::listening : Outcome::unavailable;
}

SingleInstanceSocket::HandOver SingleInstanceSocket::handOver(const juce::String& commandLine) const
{
    sockaddr_un address;
    if (!makeAddress(socketFile, address))
        return HandOver::failed;

    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return HandOver::failed;

    // A hung instance with a full backlog or buffer must not block the connect or the sending either.
    const auto deadline =
        juce::Time::getMillisecondCounter() + static_cast<juce::uint32>(acknowledgementTimeout);
    // The timeout is split into seconds and microseconds: 2000 ms gives {2, 0} and 2500 ms gives
    // {2, 500000}.
    const timeval sendTimeout{acknowledgementTimeout / 1000, (acknowledgementTimeout % 1000) * 1000};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &sendTimeout, sizeof(sendTimeout));

    auto result = HandOver::failed;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0)
    {
        const auto bytes = commandLine.toStdString();
        // Shutting the write side marks the end of the command line, which the listener sees as
        // read returning zero. The one-byte answer is then awaited until the deadline taken before
        // connect.
        if (writeAll(fd, bytes.data(), bytes.size()) && ::shutdown(fd, SHUT_WR) == 0 &&
            acknowledged(fd, deadline))
            result = HandOver::sent;
    }
    else if (errno == ENOENT || errno == ECONNREFUSED)
    {
        // ENOENT means there is no socket file. ECONNREFUSED means a file with nobody listening,
        // as a crashed run leaves behind.
        result = HandOver::noListener;
    }
    ::close(fd);
    return result;
}

bool SingleInstanceSocket::listen()
{
    sockaddr_un address;
    if (!makeAddress(socketFile, address))
        return false;

    // Any old socket file is removed so that bind does not fail with the address in use. This
    // point is reached only under the lock, after no listener answered.
    const auto path = socketFile.getFullPathName().toRawUTF8();
    ::unlink(path);

    listenFd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (listenFd < 0)
        return false;

    const bool bound = ::bind(listenFd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    struct stat status
    {
    };
    // chmod limits the socket to its owner, and lstat records the new file's identity for the
    // destructor. On any failure the descriptor is closed, and a file bound here is removed.
    if (!bound || ::chmod(path, S_IRUSR | S_IWUSR) != 0 || ::listen(listenFd, 8) != 0 ||
        ::lstat(path, &status) != 0)
    {
        ::close(listenFd);
        listenFd = -1;
        if (bound)
            ::unlink(path);
        return false;
    }

    socketDevice = status.st_dev;
    socketInode = status.st_ino;
    // The listening socket is non-blocking, so acceptConnections can drain every pending
    // connection in one callback.
    juce::LinuxEventLoop::registerFdCallback(listenFd, [this](int) { acceptConnections(); });
    return true;
}

void SingleInstanceSocket::acceptConnections()
{
    for (;;)
    {
        const int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0)
        {
            if (errno == EINTR)
                continue;
            // The waiting connection stays readable while no descriptor is free: polling it
            // again at once would spin, so accepting rests until the timer.
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM)
            {
                // The timer's next tick registers the callback again and clears acceptingPaused.
                juce::LinuxEventLoop::unregisterFdCallback(listenFd);
                acceptingPaused = true;
                if (!isTimerRunning())
                    startTimer(checkIntervalMilliseconds);
            }
            // Any other error, including EAGAIN once the backlog is empty, ends this round.
            return;
        }
        // Peers of another user and connections beyond maximumConnections are closed without being
        // read, and the loop goes on accepting.
        if (!peerIsSameUser(fd) || connections.size() >= maximumConnections)
        {
            ::close(fd);
            continue;
        }
        // The opened time feeds the idle check, so the timer runs while any connection exists.
        connections[fd] = {{}, juce::Time::getMillisecondCounter()};
        juce::LinuxEventLoop::registerFdCallback(fd, [this](int readyFd) { readFrom(readyFd); });
        if (!isTimerRunning())
            startTimer(checkIntervalMilliseconds);
    }
}

void SingleInstanceSocket::timerCallback()
{
    const auto now = juce::Time::getMillisecondCounter();
    std::vector<int> idle;
    for (const auto& [fd, connection] : connections)
        if (now - connection.opened >= static_cast<juce::uint32>(idleTimeout))
            idle.push_back(fd);
    for (const auto fd : idle)
        closeConnection(fd);

    if (acceptingPaused)
    {
        acceptingPaused = false;
        juce::LinuxEventLoop::registerFdCallback(listenFd, [this](int) { acceptConnections(); });
    }
    // The timer keeps running while any connection remains; otherwise it stops, even when
    // accepting was just resumed.
    if (connections.empty())
        stopTimer();
}

void SingleInstanceSocket::readFrom(int fd)
{
    const auto connection = connections.find(fd);
    if (connection == connections.end())
        return;

    char buffer[4096];
    for (;;)
    {
        const auto count = ::read(fd, buffer, sizeof(buffer));
        if (count > 0)
        {
            connection->second.bytes.append(buffer, static_cast<size_t>(count));
            // Reading goes on while the total stays within maximumCommandLineBytes. Once it
            // exceeds that, control falls through to closing without an acknowledgement.
            if (connection->second.bytes.getSize() <= maximumCommandLineBytes)
                continue;
        }
        else if (count < 0 && errno == EINTR)
        {
            continue;
        }
        else if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
        {
            // No more data is available now; the descriptor callback fires again when more
            // arrives.
            return;
        }
        else if (count == 0)
        {
            // Delivered later: the callback may run a modal loop, which must not
            // happen inside the event loop's file descriptor dispatch.
            received.add(base::TextDecoder::utf8(connection->second.bytes));
            // The acknowledgement is sent without blocking, and its failure is ignored, since the
            // text is already queued.
            triggerAsyncUpdate();
            ::send(fd, &acknowledgement, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
        }
        // Reached after end of stream, an over-long command line or a read error, and each of
        // these closes the connection.
        closeConnection(fd);
        return;
    }
}

void SingleInstanceSocket::closeConnection(int fd)
{
    juce::LinuxEventLoop::unregisterFdCallback(fd);
    ::close(fd);
    connections.erase(fd);
}

void SingleInstanceSocket::handleAsyncUpdate()
{
    // The queue is taken before calling out. Command lines received while a callback runs a modal
    // loop then go into a fresh list and trigger their own update.
    const auto commandLines = std::exchange(received, {});
    for (const auto& commandLine : commandLines)
        onCommandLine(commandLine);
}

} // namespace application
