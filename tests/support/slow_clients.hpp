/// Connections that begin a request and take their time over the rest, each from a loopback address of its own.
#pragma once

#include <string>
#include <vector>

namespace support {

class SlowClients {
public:
    /// From 127.0.0.2 upwards, one address for each unless fewer are given; from 127.0.0.1 alone for `fromOwnAddress`.
    /// Each sends the start of a request and nothing more yet.
    SlowClients(int port, int count, int addressCount = 0, bool fromOwnAddress = false);
    SlowClients(const SlowClients&) = delete;
    SlowClients& operator=(const SlowClients&) = delete;
    ~SlowClients();

    /// Sends one more byte on each.
    void Drip();
    /// Sends one more tiny header on each.
    void DripHeader();
    /// Opens again each one that the server has answered or closed.
    void Replace();
    /// Of those the server has neither answered nor closed.
    int OpenCount() const;
    /// Those opened again so far.
    int Reopened() const { return reopened; }

private:
    void Open(int client);

    const int port;
    const int addressCount;
    const bool fromOwnAddress;
    std::vector<int> sockets;
    int reopened = 0;
};

}  // namespace support
