// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakessipservice.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace speech {

struct FakeSsipService::Client {
    int socket;
    std::string input;
    // True from the 230 answer to SPEAK until the lone "." line; the lines in between are text,
    // not commands.
    bool receivingText = false;
    std::string text;
    // Set by the client's first line, so a connection that sends nothing is never counted.
    bool counted = false;
    std::vector<std::string> held;  // requests a Silent service has not answered yet
};

namespace {

bool startsWith(const std::string& line, std::string_view word) {
    std::string upper = line.substr(0, word.size());
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper == word;
}

// MSG_NOSIGNAL: a client that has gone must not end the test program.
void reply(int socket, std::string_view reply) {
    send(socket, reply.data(), reply.size(), MSG_NOSIGNAL);
}

}  // namespace

FakeSsipService::FakeSsipService(std::string socketPath, Manner manner)
    : m_socketPath(std::move(socketPath)), m_manner(manner) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path needs room for the path and its terminating NUL.
    if (m_socketPath.size() >= sizeof(address.sun_path)) {
        throw std::runtime_error("socket path too long");
    }
    std::memcpy(address.sun_path, m_socketPath.c_str(), m_socketPath.size() + 1);
    // A socket file left by an earlier run would make bind fail.
    unlink(m_socketPath.c_str());
    m_listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_listener < 0 ||
        bind(m_listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
        listen(m_listener, 8) != 0 || pipe2(m_wake, O_CLOEXEC) != 0) {
        throw std::runtime_error("cannot start the fake service");
    }
    m_thread = std::thread([this] { serve(); });
}

FakeSsipService::~FakeSsipService() {
    stop();
}

void FakeSsipService::setManner(Manner manner) {
    {
        std::lock_guard lock(m_mutex);
        m_manner = manner;
    }
    // The byte ends serve's poll, so held requests are replayed under the new manner.
    const char wake = 0;
    (void)write(m_wake[1], &wake, 1);
}

void FakeSsipService::stop() {
    // A second call, as from the destructor after an explicit stop, returns here.
    if (!m_thread.joinable()) {
        return;
    }
    {
        std::lock_guard lock(m_mutex);
        m_stopRequested = true;
    }
    const char wake = 0;
    (void)write(m_wake[1], &wake, 1);
    // Joining before closing keeps the serve thread from polling descriptors that are already
    // closed.
    m_thread.join();
    close(m_listener);
    close(m_wake[0]);
    close(m_wake[1]);
    unlink(m_socketPath.c_str());
}

std::vector<std::string> FakeSsipService::texts() const {
    std::lock_guard lock(m_mutex);
    return m_texts;
}

std::vector<std::string> FakeSsipService::commands() const {
    std::lock_guard lock(m_mutex);
    return m_commands;
}

int FakeSsipService::connections() const {
    std::lock_guard lock(m_mutex);
    return m_connections;
}

void FakeSsipService::serve() {
    std::vector<Client> clients;
    for (;;) {
        // Slot 0 is the wake pipe, slot 1 the listener, and client i sits at slot i + 2.
        std::vector<pollfd> watched{{m_wake[0], POLLIN, 0}, {m_listener, POLLIN, 0}};
        for (const Client& client : clients) {
            watched.push_back({client.socket, POLLIN, 0});
        }
        if (poll(watched.data(), watched.size(), -1) < 0) {
            continue;
        }
        bool mannerChanged = false;
        if (watched[0].revents != 0) {
            char wake[16];
            (void)read(m_wake[0], wake, sizeof(wake));
            std::lock_guard lock(m_mutex);
            if (m_stopRequested) {
                break;
            }
            mannerChanged = true;
        }
        std::vector<Client> still;
        for (std::size_t i = 0; i < clients.size(); ++i) {
            Client& client = clients[i];
            bool open = true;
            if (watched[i + 2].revents != 0) {
                char buffer[4096];
                const ssize_t got = read(client.socket, buffer, sizeof(buffer));
                // A read of 0 (the client closed) or an error drops the client.
                open = got > 0;
                if (open) {
                    client.input.append(buffer, static_cast<std::size_t>(got));
                }
            }
            // A client that has gone never gets the answers it was kept waiting for.
            if (open && mannerChanged) {
                char next = 0;
                // recv returns 0 only when the peer has closed; -1 with nothing waiting still
                // counts as open.
                open = recv(client.socket, &next, 1, MSG_PEEK | MSG_DONTWAIT) != 0;
            }
            if (open && mannerChanged) {
                // The held lines are taken out first, because handle puts a line back into held if
                // the manner is still Silent.
                std::vector<std::string> held = std::move(client.held);
                client.held.clear();
                for (const std::string& line : held) {
                    if (open) {
                        open = handle(client, line);
                    }
                }
            }
            if (open) {
                // Every request and every line of text ends with CR LF.
                std::size_t end = 0;
                // Complete lines are handled in order; a partial line waits in input for the next
                // read.
                while (open && (end = client.input.find("\r\n")) != std::string::npos) {
                    const std::string line = client.input.substr(0, end);
                    client.input.erase(0, end + 2);
                    open = handle(client, line);
                }
            }
            if (open) {
                still.push_back(std::move(client));
            } else {
                close(client.socket);
            }
        }
        clients = std::move(still);
        // Accepting after the client loop keeps the new client out of this round, whose watched
        // slots do not include it.
        if (watched[1].revents != 0) {
            const int accepted = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (accepted >= 0) {
                clients.push_back(Client{accepted, {}, false, {}, false, {}});
            }
        }
    }
    for (const Client& client : clients) {
        close(client.socket);
    }
}

bool FakeSsipService::handle(Client& client, const std::string& line) {
    // The mutex guards the records and the manner; it is released during each sleep so the test
    // thread can read them meanwhile.
    std::unique_lock lock(m_mutex);
    if (!client.counted) {
        client.counted = true;
        ++m_connections;
    }
    // Silent holds every line, text lines too, and answers none; the connection is still counted
    // above.
    if (m_manner == Manner::Silent) {
        client.held.push_back(line);
        return true;
    }
    // Slow delays each command and the end of a text, but not each text line.
    if (m_manner == Manner::Slow && (!client.receivingText || line == ".")) {
        lock.unlock();
        std::this_thread::sleep_for(kSlowDelay);
        lock.lock();
    }
    if (client.receivingText) {
        if (line == ".") {
            client.receivingText = false;
            m_texts.push_back(std::move(client.text));
            client.text.clear();
            // SilentOnData keeps the text but sends no 225 answer.
            if (m_manner == Manner::SilentOnData) {
                return true;
            }
            // The first line carries the count of texts received so far as the message number, for
            // example 225-3 for the third text.
            reply(client.socket, "225-" + std::to_string(m_texts.size()) + "\r\n");
            reply(client.socket, "225 OK MESSAGE QUEUED\r\n");
            return true;
        }
        // A line that starts with a dot comes doubled, so that it cannot end the text.
        const std::string_view content =
            line.starts_with("..") ? std::string_view(line).substr(1) : std::string_view(line);
        if (!client.text.empty()) {
            client.text += '\n';
        }
        client.text += content;
        return true;
    }
    m_commands.push_back(line);
    if (startsWith(line, "SPEAK")) {
        switch (m_manner) {
            // SilentOnSpeak neither answers nor enters text mode, so the lines that follow are
            // taken as commands.
            case Manner::SilentOnSpeak:
                return true;
            case Manner::DropOnData:
                // Reading stops before the answer goes out, so the client's next write surely
                // finds the connection broken.
                shutdown(client.socket, SHUT_RD);
                reply(client.socket, "230 OK RECEIVING DATA\r\n");
                return false;
            default:
                client.receivingText = true;
                reply(client.socket, "230 OK RECEIVING DATA\r\n");
                return true;
        }
    }
    if (startsWith(line, "SET SELF CLIENT_NAME")) {
        if (m_manner == Manner::SlowGreeting) {
            lock.unlock();
            std::this_thread::sleep_for(kGreetingDelay);
            lock.lock();
        }
        reply(client.socket, "208 OK CLIENT NAME SET\r\n");
    } else if (startsWith(line, "SET SELF PRIORITY")) {
        reply(client.socket, "202 OK PRIORITY SET\r\n");
    } else if (startsWith(line, "SET SELF LANGUAGE")) {
        reply(client.socket, "201 OK LANGUAGE SET\r\n");
    } else if (startsWith(line, "SET SELF SSML_MODE") && m_manner != Manner::TextOnly) {
        reply(client.socket, "219 OK SSML MODE SET\r\n");
    } else if (startsWith(line, "QUIT")) {
        reply(client.socket, "231 HAPPY HACKING\r\n");
        // Returning false makes serve close the connection after the goodbye.
        return false;
    } else {
        reply(client.socket, "500 ERR UNKNOWN COMMAND\r\n");
    }
    return true;
}

}  // namespace speech
