// SPDX-License-Identifier: GPL-3.0-or-later
#include "barewindow.h"

#include <QLabel>
#include <QLayout>
#include <QMenuBar>

#include "ui/layout/designfont.h"

namespace bench {

BareWindow::BareWindow() {
    setWindowTitle(QStringLiteral("ruskapo-bare-window"));
    m_client = new QWidget(this);
    m_client->setFixedSize(795, 554);
    setCentralWidget(m_client);
    menuBar()->addMenu(QStringLiteral("レベル"));
    m_sentence = new QLabel(QStringLiteral("いらっしゃいませ。なにを　かいますか。"), m_client);
    m_sentence->setFont(design::designFont(21.75, false));
    m_sentence->move(24, 24);
    // Placed by hand with no layout, the label needs sizing to its text to avoid being clipped.
    m_sentence->adjustSize();
    // Fixes the window at menu bar plus fixed client; the bench's --fullscreen resets this before
    // filling the screen.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace bench
