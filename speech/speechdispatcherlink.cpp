// SPDX-License-Identifier: GPL-3.0-or-later
#include "speechdispatcherlink.h"

#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace speech {

namespace {

// The service sends nothing unasked on this connection, so anything to read on an idle one, or
// the end of the stream, means the service has gone away or broken the exchange off.
bool StillOpen(int socket) {
    pollfd entry{socket, POLLIN, 0};
    return poll(&entry, 1, 0) == 0;
}

// A service that has gone away makes the next write raise SIGPIPE, which would end the whole
// shop. The signal goes to the thread that writes, and only the worker writes to the service, so
// blocking it there is enough and leaves the rest of the program as it was.
void IgnoreBrokenPipeOnThisThread() {
    sigset_t brokenPipe;
    sigemptyset(&brokenPipe);
    sigaddset(&brokenPipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);
}

}  // namespace

SpeechDispatcherLink::SpeechDispatcherLink(std::chrono::milliseconds bound) : m_bound(bound) {}

void SpeechDispatcherLink::Say(std::string text) {
    std::unique_lock lock(m_mutex);
    if (m_stopping) {
        return;
    }
    if (HandshakeHung()) {
        // The service has left the worker's greeting unanswered for longer than the bound, and
        // only the service can end that wait: this sentence could not reach it either, and
        // waiting once more would freeze the shop again.
        return;
    }
    const Clock::time_point deadline = Clock::now() + m_bound;
    const std::uint64_t number = Enqueue(std::move(text));
    if (m_changed.wait_until(lock, deadline, [&] { return m_doneNumber >= number; })) {
        return;
    }
    // Given up: the sentence is dropped, even where the worker has it already, because read out
    // late it would no longer fit the screen. The connection that kept it waiting is cut so that
    // the worker is free again for the next one.
    std::erase_if(m_jobs, [&](const Job& job) { return job.number == number; });
    m_givenUpNumber = number;
    BreakConnection();
}

void SpeechDispatcherLink::Prepare() {
    std::lock_guard lock(m_mutex);
    // A worker that is busy or has work waiting makes the connection on its way anyway.
    if (m_stopping || m_busy || !m_jobs.empty()) {
        return;
    }
    Enqueue(std::nullopt);
}

bool SpeechDispatcherLink::Stop(std::chrono::milliseconds wait) {
    std::unique_lock lock(m_mutex);
    m_stopping = true;
    m_jobs.clear();
    BreakConnection();  // a sentence still on its way is not waited for
    m_changed.notify_all();
    return m_changed.wait_for(lock, wait, [this] { return m_finished; });
}

void SpeechDispatcherLink::Run() {
    IgnoreBrokenPipeOnThisThread();
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
        if (m_stopping) {
            break;
        }
        Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        m_busy = true;
        lock.unlock();

        bool working = Connect();
        if (working && job.text && !GivenUp(job.number)) {
            // SPD_MESSAGE queues behind what the service is still reading; at the text priority
            // each sentence would cancel the ones before it.
            working = spd_say(m_connection, SPD_MESSAGE, job.text->c_str()) >= 0;
        }
        if (!working) {
            // Whatever broke, a fresh connection is the one sure way on.
            Disconnect();
        }

        lock.lock();
        m_busy = false;
        m_doneNumber = job.number;
        m_changed.notify_all();
    }
    lock.unlock();
    Disconnect();
    lock.lock();
    m_finished = true;
    m_changed.notify_all();
}

std::uint64_t SpeechDispatcherLink::Enqueue(std::optional<std::string> text) {
    m_jobs.push_back(Job{++m_lastNumber, std::move(text)});
    m_changed.notify_all();
    return m_lastNumber;
}

bool SpeechDispatcherLink::GivenUp(std::uint64_t number) {
    std::lock_guard lock(m_mutex);
    return number <= m_givenUpNumber;
}

bool SpeechDispatcherLink::HandshakeHung() const {
    return m_handshakeSince && Clock::now() - *m_handshakeSince >= m_bound;
}

void SpeechDispatcherLink::BreakConnection() {
    // Shutting the socket down ends the worker's wait inside libspeechd with an error, and
    // unlike closing it leaves the descriptor to its owner.
    if (m_socket >= 0) {
        shutdown(m_socket, SHUT_RDWR);
    }
}

bool SpeechDispatcherLink::Connect() {
    if (m_connection != nullptr && !StillOpen(m_connection->socket)) {
        Disconnect();
    }
    if (m_connection != nullptr) {
        return true;
    }
    {
        std::lock_guard lock(m_mutex);
        m_handshakeSince = Clock::now();
    }
    // No address: the service is where the standard setting (SPEECHD_ADDRESS) says. No
    // autospawn: the shop does not start a service that nobody has started.
    char* error = nullptr;
    SPDConnection* connection =
        spd_open2("ruskapo", "shop", nullptr, SPD_MODE_SINGLE, nullptr, 0, &error);
    std::free(error);
    bool stopping = false;
    {
        std::lock_guard lock(m_mutex);
        m_handshakeSince.reset();
        if (connection != nullptr) {
            m_socket = connection->socket;
        }
        stopping = m_stopping;
    }
    if (connection == nullptr) {
        return false;
    }
    m_connection = connection;
    if (stopping) {
        // The shop closed during the handshake, before the socket could be cut.
        Disconnect();
        return false;
    }
    // A Japanese voice where the service has one; a service without one still reads, so its
    // answer does not matter.
    spd_set_language(m_connection, "ja");
    // spd_open2 hands back a connection even when the service broke the handshake off.
    if (!StillOpen(m_connection->socket)) {
        Disconnect();
        return false;
    }
    return true;
}

void SpeechDispatcherLink::Disconnect() {
    if (m_connection == nullptr) {
        return;
    }
    {
        std::lock_guard lock(m_mutex);
        m_socket = -1;  // from here on the descriptor may be closed and its number reused
    }
    spd_close(m_connection);
    m_connection = nullptr;
}

}  // namespace speech
