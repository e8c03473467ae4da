// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <libspeechd.h>
#include <sys/types.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>

namespace speech {

// The connection to the reading service, owned by one worker thread that runs run().
// libspeechd has no time limits of its own, so the shop never calls it: it leaves a job for the
// worker. Every read and write on an open connection gives up after the bound, so a service that
// stops answering frees the worker by itself; only the greeting inside spd_open2, whose socket
// nobody can reach, can keep it longer.
//
// The shop waits for a hand-over only while the service has lately taken a sentence within the
// bound. Until then (at start, and after a hand-over was given up) each sentence is handed over
// without waiting, so a hung or slow service costs the shop one bound at most, and speech resumes
// by itself with the first sentence the service takes in time again.
//
// A service that is not running is started as its own client library would start it. A service
// that cannot be reached is tried again only after a pause that doubles each time.
class SpeechDispatcherLink final {
public:
    // One sentence in the two forms a connection may carry: SSML, which holds the reading beside
    // the written sentence, and the written sentence alone, for a service that refuses SSML.
    struct Sentence {
        std::string markup;
        std::string plain;
    };

    explicit SpeechDispatcherLink(std::chrono::milliseconds bound);
    SpeechDispatcherLink(const SpeechDispatcherLink&) = delete;
    SpeechDispatcherLink& operator=(const SpeechDispatcherLink&) = delete;

    // Hands one sentence (both forms non-empty UTF-8) to the service; while the service answers
    // in time, waits until it has queued it, at most the bound. A sentence that could not be
    // handed over is dropped.
    void say(Sentence sentence);
    // Has the worker make sure that a connection is up; returns at once.
    void prepare();
    // Ends the worker; true when it has finished within `wait`.
    bool stop(std::chrono::milliseconds wait);

    // The body of the worker thread.
    void run();

private:
    using Clock = std::chrono::steady_clock;
    struct Job {
        std::uint64_t number;
        std::optional<Sentence> text;  // none: only make sure the connection is up
        Clock::time_point queued;
    };

    // With m_mutex held.
    std::uint64_t enqueue(std::optional<Sentence> text);

    // On the worker thread.
    bool givenUp(std::uint64_t number);
    bool connect();
    bool reachable(const SPDConnectionAddress& address) const;
    bool startService(const SPDConnectionAddress& address);
    void backOff();
    void disconnect();

    const std::chrono::milliseconds m_bound;

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Job> m_jobs;
    std::uint64_t m_lastNumber = 0;
    std::uint64_t m_doneNumber = 0;
    std::uint64_t m_givenUpNumber = 0;
    bool m_busy = false;
    Clock::time_point m_busySince{};
    bool m_starting = false;  // the worker is starting the service, not held by it
    bool m_greeting = false;  // the worker is inside spd_open2's handshake
    // The service took the last sentence within the bound: the next hand-over is waited for.
    bool m_answering = false;
    // Since the service last took a sentence in time, a hand-over failed or was given up.
    bool m_unanswered = false;
    bool m_stopping = false;
    bool m_finished = false;

    // Touched by the worker alone.
    SPDConnection* m_connection = nullptr;
    bool m_markup = false;  // the connection carries SSML
    Clock::time_point m_nextAttempt{};
    Clock::time_point m_serviceStarted{};
    std::chrono::milliseconds m_retryPause{0};
};

}  // namespace speech
