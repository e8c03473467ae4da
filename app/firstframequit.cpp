// SPDX-License-Identifier: GPL-3.0-or-later
#include "firstframequit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace ui {
namespace {

// The largest resident set the process has had so far, in KiB (VmHWM in /proc/self/status), or
// -1 where the system does not tell.
long long peakResidentKib() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) {
        return -1;
    }
    long long kib = -1;
    char line[256];
    while (std::fgets(line, sizeof line, status)) {
        if (std::strncmp(line, "VmHWM:", 6) == 0) {
            std::sscanf(line + 6, "%lld", &kib);
            break;
        }
    }
    std::fclose(status);
    return kib;
}

}  // namespace

FirstFrameQuit::FirstFrameQuit(QObject* parent) : QObject(parent) {}

void FirstFrameQuit::watchIfAsked(QWidget* window) {
    if (qEnvironmentVariableIntValue("RUSKAPO_EXIT_AFTER_FIRST_FRAME") == 1) {
        window->installEventFilter(new FirstFrameQuit(window));
    }
}

bool FirstFrameQuit::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint) {
        // A window asked to fill the screen counts from its first frame at the screen's size,
        // not from one painted before the window manager made it full screen.
        const auto* window = static_cast<const QWidget*>(watched);
        if (window->isFullScreen() && window->screen() &&
            window->size() != window->screen()->geometry().size()) {
            return false;
        }
        watched->removeEventFilter(this);
        // The window's paint event comes first in a repaint; its children are painted and the
        // frame is put on the screen before the event loop takes the queued quit.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [] {
                // The processor time spent up to the finished frame, for bench/startup.sh:
                // unlike the wall time it hardly depends on what else the machine is doing.
                timespec cpu{};
                if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu) == 0) {
                    std::fprintf(
                        stderr, "first frame after %lld ns of processor time\n",
                        static_cast<long long>(cpu.tv_sec) * 1'000'000'000LL + cpu.tv_nsec);
                }
                // The moment of the finished frame, so that the wall time ends here and not
                // with whatever the program still does on its way out.
                timespec now{};
                if (clock_gettime(CLOCK_REALTIME, &now) == 0) {
                    std::fprintf(
                        stderr, "first frame at %lld ns since the epoch\n",
                        static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec);
                }
                // The peak memory up to the finished frame: what the program still does before it
                // ends (the shop renders its first sharp picture at a new scale then) can raise
                // the peak of the whole run, which the benchmark measures from outside.
                const long long peak = peakResidentKib();
                if (peak >= 0) {
                    std::fprintf(stderr, "first frame with a peak memory of %lld KiB\n", peak);
                }
                QCoreApplication::quit();
            },
            Qt::QueuedConnection);
    }
    return false;
}

}  // namespace ui
