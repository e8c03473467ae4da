// SPDX-License-Identifier: GPL-3.0-or-later
#include "speechdispatcherlink.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

extern char** environ;

namespace speech {

namespace {

using namespace std::chrono_literals;

// A sentence that waited this long for its turn, behind a service that was being started or
// that kept the worker, is not read any more: it no longer fits the screen.
constexpr auto kStaleAfter = 3s;
// Sentences kept waiting for their turn; when more come, the oldest go.
constexpr std::size_t kMaxWaiting = 16;
// Pauses between attempts to reach a service that is not there.
constexpr auto kFirstRetryPause = 1s;
constexpr auto kLongestRetryPause = 32s;
// A service that takes longer than this to start is given up and its starter ended.
constexpr auto kStartLimit = 10s;

struct AddressDeleter {
    void operator()(SPDConnectionAddress* address) const { SPDConnectionAddress__free(address); }
};

// The service sends nothing unasked on this connection, so anything to read on an idle one, or
// the end of the stream, means the service has gone away or broken the exchange off.
// libspeechd closes the socket itself after a failed read and forgets its stream.
bool stillOpen(const SPDConnection& connection) {
    if (connection.stream == nullptr) {
        return false;
    }
    pollfd entry{connection.socket, POLLIN, 0};
    return poll(&entry, 1, 0) == 0;
}

// A service that has gone away makes the next write raise SIGPIPE, which would end the whole
// shop. The signal goes to the thread that writes, and only the worker writes to the service, so
// blocking it there is enough and leaves the rest of the program as it was.
void ignoreBrokenPipeOnThisThread() {
    sigset_t brokenPipe;
    sigemptyset(&brokenPipe);
    sigaddset(&brokenPipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);
}

// Every wait of libspeechd on this socket ends after `bound` with an error.
void limitWaits(int socket, std::chrono::milliseconds bound) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(bound);
    timeval limit{};
    limit.tv_sec = static_cast<time_t>(seconds.count());
    limit.tv_usec = static_cast<suseconds_t>(
        std::chrono::duration_cast<std::chrono::microseconds>(bound - seconds).count());
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof(limit));
    setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof(limit));
}

}  // namespace

SpeechDispatcherLink::SpeechDispatcherLink(std::chrono::milliseconds bound) : m_bound(bound) {}

void SpeechDispatcherLink::say(Sentence sentence) {
    std::unique_lock lock(m_mutex);
    if (m_stopping) {
        return;
    }
    if (!m_answering) {
        // Nobody waits: a service that answers late or never costs the shop nothing more. While
        // the service leaves sentences unanswered or holds the worker, only the newest sentence
        // waits for it: the older ones would be read out late in a row once it answers again.
        const bool held = m_busy && !m_starting && Clock::now() - m_busySince >= m_bound;
        if (m_unanswered || held) {
            std::erase_if(m_jobs, [](const Job& job) { return job.text.has_value(); });
        }
        while (m_jobs.size() >= kMaxWaiting) {
            m_jobs.pop_front();
        }
        enqueue(std::move(sentence));
        return;
    }
    const Clock::time_point deadline = Clock::now() + m_bound;
    const std::uint64_t number = enqueue(std::move(sentence));
    if (m_changed.wait_until(lock, deadline, [&] { return m_doneNumber >= number; })) {
        return;
    }
    // Given up: the sentence is dropped if the worker has not started on it, and the shop stops
    // waiting for this service until it takes a sentence in time again.
    std::erase_if(m_jobs, [&](const Job& job) { return job.number == number; });
    m_givenUpNumber = number;
    m_answering = false;
    m_unanswered = true;
}

void SpeechDispatcherLink::prepare() {
    std::lock_guard lock(m_mutex);
    // A worker that is busy or has work waiting makes the connection on its way anyway.
    if (m_stopping || m_busy || !m_jobs.empty()) {
        return;
    }
    enqueue(std::nullopt);
}

bool SpeechDispatcherLink::stop(std::chrono::milliseconds wait) {
    std::unique_lock lock(m_mutex);
    m_stopping = true;
    m_jobs.clear();
    m_changed.notify_all();
    if (m_greeting) {
        return false;  // only the service can end that wait
    }
    return m_changed.wait_for(lock, wait, [this] { return m_finished; });
}

void SpeechDispatcherLink::run() {
    ignoreBrokenPipeOnThisThread();
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
        if (m_stopping) {
            break;
        }
        Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        m_busy = true;
        m_busySince = Clock::now();
        lock.unlock();

        bool working = true;
        bool takenInTime = false;
        // Sentences that waited for a service to start are as new as the service.
        if (!job.text || Clock::now() - std::max(job.queued, m_serviceStarted) < kStaleAfter) {
            working = connect();
            if (working && job.text && !givenUp(job.number)) {
                const Clock::time_point start = Clock::now();
                // SPD_MESSAGE queues behind what the service is still reading; at the text
                // priority each sentence would cancel the ones before it.
                const std::string& text = m_markup ? job.text->markup : job.text->plain;
                working = spd_say(m_connection, SPD_MESSAGE, text.c_str()) >= 0;
                takenInTime = working && Clock::now() - start < m_bound;
            }
        }
        if (!working) {
            // Whatever broke, a fresh connection is the one sure way on.
            disconnect();
        }

        lock.lock();
        m_busy = false;
        m_doneNumber = job.number;
        if (takenInTime) {
            m_answering = true;
            m_unanswered = false;
        } else if (!working || job.text) {
            m_answering = false;
            m_unanswered = m_unanswered || !working;
        }
        m_changed.notify_all();
    }
    lock.unlock();
    disconnect();
    lock.lock();
    m_finished = true;
    m_changed.notify_all();
}

std::uint64_t SpeechDispatcherLink::enqueue(std::optional<Sentence> text) {
    m_jobs.push_back(Job{++m_lastNumber, std::move(text), Clock::now()});
    m_changed.notify_all();
    return m_lastNumber;
}

bool SpeechDispatcherLink::givenUp(std::uint64_t number) {
    std::lock_guard lock(m_mutex);
    return number <= m_givenUpNumber;
}

bool SpeechDispatcherLink::connect() {
    if (m_connection != nullptr && !stillOpen(*m_connection)) {
        disconnect();
    }
    if (m_connection != nullptr) {
        return true;
    }
    if (Clock::now() < m_nextAttempt) {
        return false;
    }
    // The service is where the standard setting (SPEECHD_ADDRESS) says, or at its usual place.
    char* error = nullptr;
    const std::unique_ptr<SPDConnectionAddress, AddressDeleter> address(
        spd_get_default_address(&error));
    std::free(error);
    if (!address) {
        backOff();
        return false;
    }
    // spd_open2 leaks a little memory on every failed attempt, so it is only called once the
    // service is known to listen; it is told not to start one, because it would wait for ever
    // on a starter that hangs.
    if (!reachable(*address) && !(startService(*address) && reachable(*address))) {
        backOff();
        return false;
    }
    error = nullptr;
    {
        std::lock_guard lock(m_mutex);
        m_greeting = true;
    }
    SPDConnection* connection =
        spd_open2("ruskapo", "shop", nullptr, SPD_MODE_SINGLE, address.get(), 0, &error);
    std::free(error);
    {
        std::lock_guard lock(m_mutex);
        m_greeting = false;
    }
    if (connection == nullptr) {
        backOff();
        return false;
    }
    m_connection = connection;
    bool stopping = false;
    {
        std::lock_guard lock(m_mutex);
        stopping = m_stopping;
    }
    if (stopping) {
        // The shop closed during the handshake.
        disconnect();
        return false;
    }
    limitWaits(m_connection->socket, m_bound);
    // A Japanese voice where the service has one; a service without one still reads, so its
    // answer does not matter.
    spd_set_language(m_connection, "ja");
    // SSML carries the reading beside the sentence. A service that refuses it is given the
    // sentence as written: in its text mode the markup would be read out.
    m_markup = spd_set_data_mode(m_connection, SPD_DATA_SSML) == 0;
    // spd_open2 hands back a connection even when the service broke the handshake off.
    if (!stillOpen(*m_connection)) {
        disconnect();
        return false;
    }
    m_retryPause = std::chrono::milliseconds{0};
    return true;
}

bool SpeechDispatcherLink::reachable(const SPDConnectionAddress& address) const {
    if (address.method != SPD_METHOD_UNIX_SOCKET) {
        return true;  // a network address is left to spd_open2
    }
    sockaddr_un target{};
    target.sun_family = AF_UNIX;
    if (address.unix_socket_name == nullptr ||
        std::strlen(address.unix_socket_name) >= sizeof(target.sun_path)) {
        return false;
    }
    std::strcpy(target.sun_path, address.unix_socket_name);
    const int probe = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (probe < 0) {
        return false;
    }
    const bool listening =
        ::connect(probe, reinterpret_cast<const sockaddr*>(&target), sizeof(target)) == 0;
    close(probe);
    return listening;
}

bool SpeechDispatcherLink::startService(const SPDConnectionAddress& address) {
    if (address.method != SPD_METHOD_UNIX_SOCKET || address.unix_socket_name == nullptr) {
        return false;
    }
    // The same command and setting (SPEECHD_CMD) as libspeechd's own start of the service; the
    // service puts itself in the background and ends the starter once it listens.
    const char* command = std::getenv("SPEECHD_CMD");
    if (command == nullptr || *command == '\0') {
        command = "speech-dispatcher";
    }
    std::string program = command;
    std::string spawn = "--spawn";
    std::string method = "--communication-method";
    std::string unixSocket = "unix_socket";
    std::string socketPath = "--socket-path";
    std::string path = address.unix_socket_name;
    char* arguments[] = {program.data(),    spawn.data(), method.data(), unixSocket.data(),
                         socketPath.data(), path.data(),  nullptr};

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    for (int descriptor : {0, 1, 2}) {
        posix_spawn_file_actions_addopen(&files, descriptor, "/dev/null",
                                         descriptor == 0 ? O_RDONLY : O_WRONLY, 0);
    }
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // Its own process group, so that a starter that hangs can be ended with all it started; and
    // none of this thread's blocked signals.
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETPGROUP);
    pid_t starter = -1;
    const int failed =
        posix_spawnp(&starter, program.c_str(), &files, &attributes, arguments, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    if (failed != 0) {
        return false;
    }

    const Clock::time_point deadline = Clock::now() + kStartLimit;
    int status = 0;
    bool started = false;
    std::unique_lock lock(m_mutex);
    m_starting = true;
    for (;;) {
        const pid_t ended = waitpid(starter, &status, WNOHANG);
        if (ended == starter) {
            started = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            break;
        }
        if (ended < 0) {
            break;
        }
        if (m_stopping || Clock::now() >= deadline) {
            kill(-starter, SIGKILL);
            lock.unlock();
            waitpid(starter, &status, 0);
            lock.lock();
            break;
        }
        m_changed.wait_for(lock, 10ms, [this] { return m_stopping; });
    }
    m_starting = false;
    m_serviceStarted = Clock::now();
    return started;
}

void SpeechDispatcherLink::backOff() {
    m_retryPause = m_retryPause.count() == 0
                       ? std::chrono::milliseconds{kFirstRetryPause}
                       : std::min(std::chrono::milliseconds{kLongestRetryPause}, m_retryPause * 2);
    m_nextAttempt = Clock::now() + m_retryPause;
}

void SpeechDispatcherLink::disconnect() {
    if (m_connection == nullptr) {
        return;
    }
    if (m_connection->stream == nullptr) {
        // libspeechd has closed the socket already; closing its number again could close a
        // descriptor that another thread has opened since.
        m_connection->socket = -1;
    }
    spd_close(m_connection);
    m_connection = nullptr;
}

}  // namespace speech
