// SPDX-License-Identifier: GPL-3.0-or-later
#include "reactiontimer.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QPaintEvent>
#include <QPointer>
#include <QWidget>
#include <ctime>

// RUSKAPO_PAINT_LOG=name lists on standard error every widget the fourth sample of that reaction
// paints, with the area painted: what a reaction repaints that it need not.
// Under callgrind, RUSKAPO_PROFILE_REACTION=name collects the instructions of that reaction alone.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define RUSKAPO_TOGGLE_COLLECT() CALLGRIND_TOGGLE_COLLECT
#else
#define RUSKAPO_TOGGLE_COLLECT() static_cast<void>(0)
#endif

namespace bench {
namespace {

// A window on a real display paints after the window system has mapped it; give up after this.
constexpr qint64 kLongestWaitNs = 2'000'000'000;
// The sample whose paints RUSKAPO_PAINT_LOG lists: one well inside the series, past the first
// question's start-up state.
constexpr std::size_t kLoggedSample = 3;

qint64 threadCpuNs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<qint64>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

}  // namespace

ReactionTimer::ReactionTimer()
    : m_profiled(qEnvironmentVariable("RUSKAPO_PROFILE_REACTION")),
      m_paintLogged(qEnvironmentVariable("RUSKAPO_PAINT_LOG")) {
    QCoreApplication::instance()->installEventFilter(this);
    m_clock.start();
}

ReactionTimer::~ReactionTimer() {
    QCoreApplication::instance()->removeEventFilter(this);
}

bool ReactionTimer::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint) {
        ++m_paints;
        if (watched->isWidgetType()) {
            m_paintedWindows.insert(static_cast<QWidget*>(watched)->window());
            if (m_logging) {
                const QRect bounds = static_cast<QPaintEvent*>(event)->region().boundingRect();
                qInfo().noquote() << "  painted" << watched->metaObject()->className()
                                  << watched->objectName() << bounds;
            }
        }
    } else if (event->type() == QEvent::UpdateRequest && watched->isWidgetType()) {
        ++m_updateRequests;
    }
    return false;
}

double ReactionTimer::time(const QString& reaction, const std::function<void()>& input,
                           const std::function<QWidget*()>& shows) {
    // Whatever an earlier step left pending is not this reaction's work.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    m_paintedWindows.clear();
    const int paintsBefore = m_paints;
    const bool profiled = !m_profiled.isEmpty() && reaction == m_profiled;
    m_logging =
        !m_paintLogged.isEmpty() && reaction == m_paintLogged && count(reaction) == kLoggedSample;
    if (m_logging) {
        qInfo().noquote() << reaction << "paints:";
    }
    if (profiled) {
        RUSKAPO_TOGGLE_COLLECT();
    }
    const qint64 cpuStart = threadCpuNs();
    const qint64 start = m_clock.nsecsElapsed();
    input();
    qint64 end = m_clock.nsecsElapsed();
    qint64 cpuEnd = threadCpuNs();
    const QPointer<QWidget> shown = shows ? shows() : nullptr;
    for (;;) {
        const int paints = m_paints;
        const int requests = m_updateRequests;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        const bool busy = m_paints != paints || m_updateRequests != requests;
        if (busy) {
            end = m_clock.nsecsElapsed();
            cpuEnd = threadCpuNs();
        }
        const bool waiting = shown && !m_paintedWindows.contains(shown.data());
        if ((!busy && !waiting) || m_clock.nsecsElapsed() - start > kLongestWaitNs) {
            break;
        }
    }
    if (profiled) {
        RUSKAPO_TOGGLE_COLLECT();
    }
    m_logging = false;
    const double ms = static_cast<double>(end - start) / 1e6;
    m_samples[reaction].push_back(ms);
    m_cpuSamples[reaction].push_back(static_cast<double>(cpuEnd - cpuStart) / 1e6);
    if (m_paints == paintsBefore) {
        ++m_unpainted[reaction];
    }
    return ms;
}

std::size_t ReactionTimer::count(const QString& reaction) const {
    const auto found = m_samples.find(reaction);
    return found == m_samples.end() ? 0 : found->second.size();
}

}  // namespace bench
