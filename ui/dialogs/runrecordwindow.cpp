// SPDX-License-Identifier: GPL-3.0-or-later
#include "runrecordwindow.h"

#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "runrecordtable.h"
#include "shop/runrecord.h"

namespace ui {

// Holds a reference to the record rather than a copy, so each refresh reads the shop's current
// record. The constructor only builds the controls: the table stays empty until refresh.
RunRecordWindow::RunRecordWindow(const shop::RunRecord& record, QWidget* owner)
    : QDialog(owner), m_record(record) {
    // Made when it opens and deleted when it closes, as every window that starts afresh: the
    // record itself lives in the shop.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("きろく"));
    setSizeGripEnabled(true);
    m_totals = new QLabel(this);
    m_table = new QTableWidget(this);
    // The table is read-only and selects whole rows, so the adult can mark one question without
    // changing any cell.
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Row numbers would count newest-first; the 番号 column carries the question number instead.
    m_table->verticalHeader()->hide();
    m_status = new QLabel(this);
    // The status text can be selected, so a saved path can be copied.
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_saveButton = new QPushButton(QStringLiteral("CSVファイルに保存…"), this);
    auto* closeButton = new QPushButton(QStringLiteral("閉じる"), this);
    connect(m_saveButton, &QPushButton::clicked, this, &RunRecordWindow::onSaveClicked);
    // With WA_DeleteOnClose, closing also deletes the window.
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);

    auto* buttons = new QHBoxLayout();
    // The stretch factor 1 lets the status take the spare width and pushes both buttons to the
    // right.
    buttons->addWidget(m_status, 1);
    buttons->addWidget(m_saveButton);
    buttons->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_totals);
    layout->addWidget(m_table, 1);
    layout->addLayout(buttons);
    resize(900, 420);
}

// Refreshing before show makes the first paint current; raise and activateWindow bring forward a
// window that was already open.
void RunRecordWindow::showRecord() {
    refresh();
    show();
    raise();
    activateWindow();
}

// The base handler runs first; then the table is rebuilt whenever the window becomes active.
void RunRecordWindow::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // The child may have played on while the window stood open behind the shop.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        refresh();
    }
}

// Rebuilds everything from the record each time. setItem replaces any item already in a cell, and
// the table owns the new items.
void RunRecordWindow::refresh() {
    m_totals->setText(runRecordTotals(m_record));
    const QStringList header = runRecordHeader();
    const QList<QStringList> rows = runRecordRows(m_record);
    m_table->setColumnCount(static_cast<int>(header.size()));
    m_table->setHorizontalHeaderLabels(header);
    m_table->setRowCount(static_cast<int>(rows.size()));
    // Newest first: the question of the moment is the one the adult looks for.
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // With three rows, table row 0 gets rows[2], the newest.
        const QStringList& row = rows[rows.size() - 1 - i];
        for (qsizetype column = 0; column < row.size(); ++column) {
            m_table->setItem(static_cast<int>(i), static_cast<int>(column),
                             new QTableWidgetItem(row[column]));
        }
    }
    m_table->resizeColumnsToContents();
    // With no questions there is nothing to save, so the button is disabled.
    m_saveButton->setEnabled(!rows.isEmpty());
}

// The status line stays short, while the full message goes back to the caller.
QString RunRecordWindow::saveTo(const QString& path) {
    const QString problem = saveRunRecordCsv(m_record, path);
    m_status->setText(problem.isEmpty() ? QStringLiteral("保存しました: %1").arg(path)
                                        : QStringLiteral("保存できませんでした。"));
    return problem;
}

void RunRecordWindow::onSaveClicked() {
    // Suggests a file in the home folder stamped with the current date and time to the minute, for
    // example …-20240101-0930.csv.
    const QString suggested = QDir::home().filePath(
        QStringLiteral("ルスカポのきろく-%1.csv")
            .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmm"))));
    const QString path = QFileDialog::getSaveFileName(
        this, QStringLiteral("きろくを保存"), suggested, QStringLiteral("CSVファイル (*.csv)"));
    // An empty path means the dialog was cancelled, so nothing is written and the status is kept.
    if (path.isEmpty()) {
        return;
    }
    const QString problem = saveTo(path);
    if (!problem.isEmpty()) {
        // The warning carries the full message with the path and the file error.
        QMessageBox::warning(this, QStringLiteral("きろくを保存"), problem);
    }
}

}  // namespace ui
