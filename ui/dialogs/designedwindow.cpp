// SPDX-License-Identifier: GPL-3.0-or-later
#include "designedwindow.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeySequence>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <algorithm>

#include "ui/layout/designscaler.h"

namespace ui {

DesignedWindow::DesignedWindow(QWidget* owner, Qt::WindowFlags flags) : QWidget(owner, flags) {
    setAttribute(Qt::WA_DeleteOnClose);
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    help->setContext(Qt::WindowShortcut);
    connect(help, &QShortcut::activated, this, &DesignedWindow::onHelpKey);
    // A child at the keyboard alone must be able to leave every small window: Esc does what the
    // close box does, from any control, the amount box of the hint window included.
    auto* leave = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    leave->setContext(Qt::WindowShortcut);
    connect(leave, &QShortcut::activated, this, &QWidget::close);
}

void DesignedWindow::scaleLikeShop(const QWidget* shop) {
    const design::DesignScaler* scaler = design::DesignScaler::of(this);
    if (!scaler) {
        return;
    }
    const QScreen* screen = shop ? shop->screen() : nullptr;
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    double factor = design::FormBuilder::scaleOf(shop);
    if (screen) {
        const QSize room = screen->availableGeometry().size() - design::kFrameAllowance;
        factor = std::min(factor, design::FormBuilder::fittingFactor(scaler->designedSize(), room));
        factor = std::max(factor, design::kSmallestReadableFactor);
    }
    design::FormBuilder::rescale(this, factor);
}

void DesignedWindow::scaleLikeThisWindow(QWidget* box) const {
    const double factor = design::FormBuilder::scaleOf(this);
    if (factor != 1.0) {
        box->setFont(design::DesignScaler::scaledUiFont(factor));
    }
}

void DesignedWindow::onHelpKey() {
    // Controls designed without a topic leave F1 unanswered, as the shop window does.
    if (const int topic = design::FormBuilder::helpTopicOf(focusWidget())) {
        emit helpRequested(topic);
    }
}

void DesignedWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!m_opened) {
        m_opened = true;
        opened();
    }
}

void DesignedWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (event->isAccepted()) {
        emit closed();
    }
}

}  // namespace ui
