// SPDX-License-Identifier: GPL-3.0-or-later
#include "modalwatcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QPushButton>
#include <QTest>
#include <algorithm>

ModalWatcher::ModalWatcher(std::vector<QMessageBox::StandardButton> answers)
    : m_answers(std::move(answers)) {
    // A timer keeps firing inside a message box's own modal event loop, so look runs while exec is
    // blocked; waiting for a signal would not.
    m_timer.setInterval(20);
    connect(&m_timer, &QTimer::timeout, this, &ModalWatcher::look);
    m_timer.start();
}

ModalWatcher::~ModalWatcher() = default;

void ModalWatcher::look() {
    QMessageBox* box = nullptr;
    // When several boxes are up, the last visible one in the top-level list is taken.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* candidate = qobject_cast<QMessageBox*>(widget);
            candidate && candidate->isVisible()) {
            box = candidate;
        }
    }
    if (!box) {
        return;
    }
    Sighting sighting;
    // finished is connected only once per box, so closedBefore counts each closed box once.
    if (std::find(m_seen.begin(), m_seen.end(), box) == m_seen.end()) {
        m_seen.push_back(box);
        connect(box, &QDialog::finished, this, [this] { ++m_closed; });
    }
    sighting.closedBefore = m_closed;
    sighting.title = box->windowTitle();
    sighting.text = box->text();
    sighting.buttons = box->standardButtons();
    if (box->defaultButton()) {
        sighting.defaultButton = box->standardButton(box->defaultButton());
    }
    sighting.modality = box->windowModality();
    sighting.textPixels = QFontInfo(box->font()).pixelSize();
    if (m_probe) {
        sighting.note = m_probe();
    }
    m_sightings.push_back(sighting);

    // The n-th sighting takes the n-th answer. A box still up at the next tick is recorded again
    // and takes the next answer.
    const std::size_t answered = m_sightings.size() - 1;
    QAbstractButton* button =
        answered < m_answers.size() ? box->button(m_answers[answered]) : box->escapeButton();
    if (button) {
        QTest::mouseClick(button, Qt::LeftButton);
    } else {
        // A box with neither the chosen button nor an escape button is closed with Cancel, so exec
        // still returns.
        box->done(QMessageBox::Cancel);
    }
}
