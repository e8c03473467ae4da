// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <libspeechd.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>

namespace speech {

// The connection to the reading service, owned by one worker thread that runs Run().
// libspeechd has no time limits: a service that accepts a connection and then stops answering
// keeps any call waiting for ever, the handshake inside spd_open2 included. So the shop never calls
// libspeechd itself: it leaves a job for the worker and waits for the service's acknowledgement no
// longer than the bound. The speaker and the worker share this object, so that a worker still held
// by a hung service can be left behind when the shop closes.
class SpeechDispatcherLink final {
public:
    explicit SpeechDispatcherLink(std::chrono::milliseconds bound);
    SpeechDispatcherLink(const SpeechDispatcherLink&) = delete;
    SpeechDispatcherLink& operator=(const SpeechDispatcherLink&) = delete;

    // Hands one non-empty UTF-8 text to the service and waits until the service has queued it,
    // at most the bound. A text that could not be handed over is dropped.
    void Say(std::string text);
    // Has the worker make sure that a connection is up; returns at once.
    void Prepare();
    // Ends the worker; true when it has finished within `wait`.
    bool Stop(std::chrono::milliseconds wait);

    // The body of the worker thread.
    void Run();

private:
    using Clock = std::chrono::steady_clock;
    struct Job {
        std::uint64_t number;
        std::optional<std::string> text;  // none: only make sure the connection is up
    };

    // With m_mutex held.
    std::uint64_t Enqueue(std::optional<std::string> text);
    bool HandshakeHung() const;
    void BreakConnection();

    // On the worker thread.
    bool GivenUp(std::uint64_t number);
    bool Connect();
    void Disconnect();

    const std::chrono::milliseconds m_bound;

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Job> m_jobs;
    std::uint64_t m_lastNumber = 0;
    std::uint64_t m_doneNumber = 0;
    std::uint64_t m_givenUpNumber = 0;
    bool m_busy = false;
    // Set while the worker is inside spd_open2, whose socket nobody can reach to cut it.
    std::optional<Clock::time_point> m_handshakeSince;
    // The open connection's socket, kept here so that a waiting caller can cut it; -1 while the
    // worker has none or is about to close it.
    int m_socket = -1;
    bool m_stopping = false;
    bool m_finished = false;

    SPDConnection* m_connection = nullptr;  // touched by the worker alone
};

}  // namespace speech
