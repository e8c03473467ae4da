// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The record of the run as the adult reads it: one row of texts per question, the same in the
// record window and in the CSV file saved from it.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace shop {
class RunRecord;
}

namespace ui {

// The column headings.
QStringList runRecordHeader();
// One row per question, oldest first, each as long as the header. Times are local.
QList<QStringList> runRecordRows(const shop::RunRecord& record);
// The totals of the run, as the line above the table.
QString runRecordTotals(const shop::RunRecord& record);

// One line of a CSV file: a field that holds a comma, a quote or a line break is quoted, its
// quotes doubled.
QString csvLine(const QStringList& fields);
// The whole file: UTF-8 opened by a byte order mark, the header, then every row, lines ended by
// CR LF.
QByteArray runRecordCsv(const shop::RunRecord& record);

// Writes the file beside its place and renames it over, so that no half-written file is left;
// returns the message for the adult, empty when the file was saved.
QString saveRunRecordCsv(const shop::RunRecord& record, const QString& path);

}  // namespace ui
