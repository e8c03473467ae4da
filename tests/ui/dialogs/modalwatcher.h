// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <vector>

// Answers the message boxes a window shows while the watcher runs, as a user would: each box that
// is up is recorded, then the next answer of the list is clicked. With the list used up it presses
// the box's escape button, so an unexpected box cannot hang the test.
class ModalWatcher final : public QObject {
    Q_OBJECT
public:
    struct Sighting {
        int closedBefore = 0;  // boxes that had been closed when this one was seen
        QString title;
        QString text;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        Qt::WindowModality modality = Qt::NonModal;
        int textPixels = 0;  // the pixel size of the box's text
        QString note;        // what the test's probe wrote down while the box was up
    };

    explicit ModalWatcher(std::vector<QMessageBox::StandardButton> answers = {});
    ~ModalWatcher() override;

    // Called for each sighting before the answer; its result goes to Sighting::note.
    void setProbe(std::function<QString()> probe) { m_probe = std::move(probe); }

    const std::vector<Sighting>& sightings() const { return m_sightings; }

private:
    void look();

    std::vector<QMessageBox::StandardButton> m_answers;
    std::vector<Sighting> m_sightings;
    std::vector<const QMessageBox*> m_seen;
    int m_closed = 0;
    std::function<QString()> m_probe;
    QTimer m_timer;
};
