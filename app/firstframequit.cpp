// SPDX-License-Identifier: GPL-3.0-or-later
#include "firstframequit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace ui {

FirstFrameQuit::FirstFrameQuit(QObject* parent) : QObject(parent) {}

void FirstFrameQuit::WatchIfAsked(QWidget* window) {
    if (qEnvironmentVariableIntValue("RUSKAPO_EXIT_AFTER_FIRST_FRAME") == 1) {
        window->installEventFilter(new FirstFrameQuit(window));
    }
}

bool FirstFrameQuit::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint) {
        watched->removeEventFilter(this);
        // The window's paint event comes first in a repaint; its children are painted and the
        // frame is put on the screen before the event loop takes the queued quit.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
    }
    return false;
}

}  // namespace ui
