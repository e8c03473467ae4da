// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace speech {

// A stand-in for the reading service, for tests: it listens on a unix socket and carries out the
// SSIP exchange that libspeechd starts, keeping every text it is asked to read. It is reachable
// as soon as it is constructed.
class FakeSsipService final {
public:
    enum class Manner {
        Answer,         // answers as a working service does
        Silent,         // takes connections and requests, answers none until it recovers
        SlowGreeting,   // answers, but the first request of a connection only after a while
        SilentOnSpeak,  // answers the set-up, never answers a request to read
        SilentOnData,   // takes the text to read, never acknowledges it
        DropOnData,     // accepts a request to read, then stops reading and closes
        Slow,           // answers every request, each after kSlowDelay
        TextOnly,       // answers as a working service does, but refuses SSML
    };

    // How long a SlowGreeting service keeps a new connection waiting.
    static constexpr std::chrono::milliseconds kGreetingDelay{600};
    static constexpr std::chrono::milliseconds kSlowDelay{2000};

    FakeSsipService(std::string socketPath, Manner manner);
    ~FakeSsipService();
    FakeSsipService(const FakeSsipService&) = delete;
    FakeSsipService& operator=(const FakeSsipService&) = delete;

    // Applies to every request from now on. A Silent service that recovers answers the requests
    // it held, as a stopped process does when it goes on.
    void setManner(Manner manner);
    // Ends the service as a service that quits does: every connection closes, the socket goes.
    void stop();

    // Texts queued for reading, in order of arrival, as the client meant them (in SSML once the
    // client has switched its connection to it).
    std::vector<std::string> texts() const;
    // Request lines other than the texts.
    std::vector<std::string> commands() const;
    // Connections that sent at least one request: a client that only looks whether the service
    // listens does not count.
    int connections() const;

private:
    struct Client;

    void serve();
    bool handle(Client& client, const std::string& line);  // false: close the connection

    std::string m_socketPath;
    int m_listener = -1;
    int m_wake[2] = {-1, -1};
    bool m_stopRequested = false;  // with m_mutex
    std::thread m_thread;

    mutable std::mutex m_mutex;
    Manner m_manner;
    std::vector<std::string> m_texts;
    std::vector<std::string> m_commands;
    int m_connections = 0;
};

}  // namespace speech
