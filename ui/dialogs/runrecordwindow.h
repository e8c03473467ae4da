// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
class QTableWidget;

namespace shop {
class RunRecord;
}

namespace ui {

// The record of the run for the adult beside the child: the totals, and a table of the questions,
// newest first, with a button that saves it as a CSV file. Laid out by the toolkit rather than by
// a placement table: the window is no part of the shop's design, and its table grows with the
// run and with the window. It only reads the record; saving is the one thing it writes.
class RunRecordWindow final : public QDialog {
    Q_OBJECT
public:
    RunRecordWindow(const shop::RunRecord& record, QWidget* owner);

    // Fills the window from the record as it stands and brings it up in front.
    void showRecord();
    // Saves the record as a CSV file at path; returns the message for the adult, empty when the
    // file was saved.
    QString saveTo(const QString& path);

    const QTableWidget* table() const { return m_table; }
    const QLabel* totals() const { return m_totals; }
    const QLabel* status() const { return m_status; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void refresh();
    void onSaveClicked();

    const shop::RunRecord& m_record;
    QLabel* m_totals = nullptr;
    QTableWidget* m_table = nullptr;
    QLabel* m_status = nullptr;
    QPushButton* m_saveButton = nullptr;
};

}  // namespace ui
