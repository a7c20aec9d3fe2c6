/*
 * Listens on a temporary Unix socket path with a thread that serves one connection at a time.
 * While a client is connected the listener is not polled, so a second client waits in the backlog
 * until the first closes. Arriving bytes go into one shared log and then to the handler, and the
 * reading mode decides how fast the socket is drained. The lock guards the connection and the log.
 */
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <juce_core/juce_core.h>
#include <mutex>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

// The far end of a Unix-domain MIDI socket: accepts connections one after the
// other, records what arrives and lets the test answer. It can stop reading, or
// read only a trickle, like a stalled device.
class SocketPeer
{
public:
    using Handler = std::function<void(SocketPeer& peer, const std::vector<uint8_t>& bytes)>;

    enum class Reading
    {
        everything,
        nothing,
        trickle, // 256 bytes every 20 ms
    };

    explicit SocketPeer(Handler onBytes = nullptr) : handler(std::move(onBytes))
    {
        // A fresh temp name; the path is cut to fit sun_path.
        path = juce::File::createTempFile(".sock").getFullPathName();
        listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        path.copyToUTF8(address.sun_path, sizeof(address.sun_path));
        ::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
        ::listen(listener, 4);
        // The thread starts only after the socket listens.
        thread = std::thread([this] { serve(); });
    }

    ~SocketPeer()
    {
        // The thread is joined before the sockets close, so serve never uses a closed descriptor.
        stopping = true;
        thread.join();
        closeConnection();
        ::close(listener);
        ::unlink(path.toRawUTF8());
    }

    juce::String getPath() const { return path; }

    void send(const std::vector<uint8_t>& bytes)
    {
        std::lock_guard<std::mutex> guard(lock);
        // MSG_NOSIGNAL makes a closed far end give an error instead of SIGPIPE; the result is
        // ignored.
        if (connection >= 0) [[maybe_unused]]
            const auto sent = ::send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    }

    void closeConnection()
    {
        std::lock_guard<std::mutex> guard(lock);
        if (connection >= 0)
            ::close(connection);
        // Setting -1 sends serve back to accepting the next client.
        connection = -1;
    }

    std::vector<uint8_t> received()
    {
        std::lock_guard<std::mutex> guard(lock);
        return all;
    }

    // Counts each accept that serve made.
    int connectionCount() const { return connections; }

    void setReading(Reading mode) { reading = mode; }

    // Bytes sent to the peer that it has not read yet.
    int unreadBytes()
    {
        std::lock_guard<std::mutex> guard(lock);
        int count = 0;
        // FIONREAD gives the bytes queued on the socket; the result is 0 without a connection or
        // when the call fails.
        if (connection < 0 || ::ioctl(connection, FIONREAD, &count) != 0)
            return 0;
        return count;
    }

private:
    void serve()
    {
        uint8_t buffer[4096];
        while (!stopping)
        {
            int current = -1;
            {
                std::lock_guard<std::mutex> guard(lock);
                current = connection;
            }
            // Both nothing and trickle wait 20 ms each round. Nothing then skips reading, so sent
            // bytes pile up in the socket.
            if (current >= 0 && reading != Reading::everything)
            {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                if (reading == Reading::nothing)
                    continue;
            }
            // The 20 ms poll lets the loop see stopping soon.
            pollfd watched{current >= 0 ? current : listener, POLLIN, 0};
            if (::poll(&watched, 1, 20) <= 0)
                continue;
            if (current < 0)
            {
                std::lock_guard<std::mutex> guard(lock);
                connection = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
                ++connections;
                continue;
            }
            // Trickle reads at most 256 bytes per round.
            const auto count = ::recv(current, buffer, reading == Reading::trickle ? 256 : sizeof(buffer), 0);
            // End of stream or an error drops the connection, so another client can be accepted.
            if (count <= 0)
            {
                closeConnection();
                continue;
            }
            const std::vector<uint8_t> bytes(buffer, buffer + count);
            {
                std::lock_guard<std::mutex> guard(lock);
                all.insert(all.end(), bytes.begin(), bytes.end());
            }
            // The handler runs outside the lock, so it may call send or closeConnection.
            if (handler)
                handler(*this, bytes);
        }
    }

    Handler handler;
    juce::String path;
    int listener = -1;
    int connection = -1;
    std::atomic<int> connections{0};
    std::atomic<bool> stopping{false};
    std::atomic<Reading> reading{Reading::everything};
    std::mutex lock;
    std::vector<uint8_t> all;
    std::thread thread;
};
