// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <memory>

#include "testshop.h"

// What the tests of the hint and the explanation window share: a test shop with its owner window,
// the window opened over it as its keeper opens it, and spies on what the window tells the shop
// window, connected before it first shows. A test class derives from it and calls setUp() and
// tearDown() from its init() and cleanup().
template <class Window>
class DialogFixture : public QObject {
protected:
    void setUp() { m_host = std::make_unique<TestShop>(); }

    void tearDown() {
        m_explainButtonNoLongerNeeded.reset();
        m_closed.reset();
        m_helpRequested.reset();
        m_host.reset();  // takes its windows along
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    Window& open() {
        m_window = new Window(m_host->shop(), m_host->owner());
        // The window tells the shop window once it is on screen, after its keeper has connected
        // it.
        m_explainButtonNoLongerNeeded =
            std::make_unique<QSignalSpy>(m_window.data(), &Window::explainButtonNoLongerNeeded);
        m_closed = std::make_unique<QSignalSpy>(m_window.data(), &Window::closed);
        m_helpRequested = std::make_unique<QSignalSpy>(m_window.data(), &Window::helpRequested);
        m_window->show();
        if (!QTest::qWaitForWindowExposed(m_window)) {
            qWarning("%s was not exposed", Window::staticMetaObject.className());
        }
        return *m_window;
    }

    QWidget* named(const QString& name) const {
        return m_window->template findChild<QWidget*>(name);
    }

    std::unique_ptr<TestShop> m_host;
    QPointer<Window> m_window;
    std::unique_ptr<QSignalSpy> m_explainButtonNoLongerNeeded;
    std::unique_ptr<QSignalSpy> m_closed;
    std::unique_ptr<QSignalSpy> m_helpRequested;
};
