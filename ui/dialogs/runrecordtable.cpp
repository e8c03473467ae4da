// SPDX-License-Identifier: GPL-3.0-or-later
#include "runrecordtable.h"

#include <QDateTime>
#include <QSaveFile>
#include <chrono>

#include "shop/goods.h"
#include "shop/runrecord.h"

namespace ui {
namespace {

// Passes the length explicitly, so the view needs no terminating null and a view into a longer
// string converts only its own bytes.
QString text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// Only numbers that shop::isGoods accepts are used to index kGoods; any other number gives an
// empty cell rather than a read past the table.
QString goodsName(std::int16_t goods) {
    return shop::isGoods(goods) ? text(shop::kGoods[static_cast<std::size_t>(goods)].name)
                                : QString();
}

// Each Outcome has its own word; a value outside the three enumerators falls through to an empty
// verdict.
QString verdict(shop::Outcome outcome) {
    switch (outcome) {
        case shop::Outcome::NotEnough:
            return QStringLiteral("たりない");
        case shop::Outcome::TooMuch:
            return QStringLiteral("多すぎる");
        case shop::Outcome::Accepted:
            return QStringLiteral("正しい");
    }
    return {};
}

// "130円（100円玉×1・10円玉×3）たりない"
QString paymentText(const shop::PaymentTry& tried) {
    // Kinds are listed in the order of shop::kAllKinds, and a kind with a count of zero is left
    // out altogether.
    QStringList pieces;
    for (const shop::MoneyKind kind : shop::kAllKinds) {
        if (tried.coins[kind] > 0) {
            pieces
                << QStringLiteral("%1×%2").arg(text(shop::facts(kind).name)).arg(tried.coins[kind]);
        }
    }
    // The two-string arg fills %2 and %3 in one pass, so a coin name is never scanned for markers.
    // A try with no coins reads like "0円（なし）たりない".
    return QStringLiteral("%1円（%2）%3")
        .arg(tried.total)
        .arg(pieces.isEmpty() ? QStringLiteral("なし") : pieces.join(QStringLiteral("・")),
             verdict(tried.verdict));
}

// A paid question that also ended the series gets the list-full note; the empty return only covers
// values outside the enumerators.
QString endText(const shop::QuestionRecord& question) {
    switch (question.end) {
        case shop::QuestionEnd::open:
            return QStringLiteral("とちゅう");
        case shop::QuestionEnd::leftUnpaid:
            return QStringLiteral("かえない（買わずに次へ）");
        case shop::QuestionEnd::paid:
            return question.seriesEnded ? QStringLiteral("買えた（リストがいっぱい）")
                                        : QStringLiteral("買えた");
    }
    return {};
}

// Milliseconds since the epoch go through QDateTime::fromMSecsSinceEpoch, which gives local time;
// the shown text keeps whole seconds.
QString startText(std::chrono::system_clock::time_point when) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(when.time_since_epoch());
    return QDateTime::fromMSecsSinceEpoch(ms.count())
        .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

}  // namespace

// Seventeen headings whose order must follow the cells appended in runRecordRows: three
// goods-and-price pairs, then the choice, payments, change and result, and last the three help
// counts.
QStringList runRecordHeader() {
    return {QStringLiteral("番号"),
            QStringLiteral("始めた時刻"),
            QStringLiteral("品物1"),
            QStringLiteral("値段1（円）"),
            QStringLiteral("品物2"),
            QStringLiteral("値段2（円）"),
            QStringLiteral("品物3"),
            QStringLiteral("値段3（円）"),
            QStringLiteral("ほかのしなもの（回）"),
            QStringLiteral("選んだ品物"),
            QStringLiteral("値段（円）"),
            QStringLiteral("支払い"),
            QStringLiteral("おつり（円）"),
            QStringLiteral("結果"),
            QStringLiteral("ヒント（回）"),
            QStringLiteral("かいせつ（回）"),
            QStringLiteral("りょうがえ（回）")};
}

QList<QStringList> runRecordRows(const shop::RunRecord& record) {
    QList<QStringList> rows;
    for (const shop::QuestionRecord& question : record.questions()) {
        // Rows follow record.questions() in order; each starts with the question number and its
        // start time.
        QStringList row{QString::number(question.number), startText(question.started)};
        for (const shop::GoodsSlot& slot : question.offered) {
            row << goodsName(slot.goods) << QString::number(slot.shownPrice);
        }
        row << QString::number(question.otherGoods);
        // Without a choice, both the goods and its price stay empty rather than showing a number
        // for nothing chosen.
        row << (question.chose ? goodsName(question.chosenGoods) : QString());
        row << (question.chose ? QString::number(question.chosenPrice) : QString());
        QStringList payments;
        for (const shop::PaymentTry& tried : question.payments) {
            payments << paymentText(tried);
        }
        // Tries appear in the order of question.payments, for example "200円（…）多すぎる → 130円（…）正しい".
        row << payments.join(QStringLiteral(" → "));
        // Change is shown only for a paid question; open and unpaid ones leave the cell empty.
        row << (question.end == shop::QuestionEnd::paid ? QString::number(question.change())
                                                        : QString());
        row << endText(question);
        // The order hint, explanation, exchange matches the last three headings.
        for (const shop::HelpWindow window :
             {shop::HelpWindow::hint, shop::HelpWindow::explanation, shop::HelpWindow::exchange}) {
            row << QString::number(question.opened(window));
        }
        rows << row;
    }
    return rows;
}

QString runRecordTotals(const shop::RunRecord& record) {
    const shop::RunTotals totals = record.totals();
    return QStringLiteral("問題 %1　1回目で正しく払えた %2　たりない支払い %3　多すぎる支払い %4")
        .arg(totals.questions)
        .arg(totals.paidRightFirstTry)
        .arg(totals.tooLittle)
        .arg(totals.tooMuch);
}

// Each field is taken by value, so the replace below leaves the caller's list unchanged. For
// example, say "hi", 5 becomes "say ""hi"", 5". An empty field or one without these characters
// goes out bare.
QString csvLine(const QStringList& fields) {
    QStringList quoted;
    for (QString field : fields) {
        if (field.contains(u',') || field.contains(u'"') || field.contains(u'\n') ||
            field.contains(u'\r')) {
            field = u'"' + field.replace(u'"', QStringLiteral("\"\"")) + u'"';
        }
        quoted << field;
    }
    return quoted.join(u',');
}

QByteArray runRecordCsv(const shop::RunRecord& record) {
    // Spreadsheets take a CSV file without a byte order mark for the computer's old code page
    // and show the Japanese names garbled; with it they read UTF-8.
    QByteArray csv("\xEF\xBB\xBF");
    // The header line is written even when the record has no questions, so the file always opens
    // with its headings.
    csv += csvLine(runRecordHeader()).toUtf8() + "\r\n";
    for (const QStringList& row : runRecordRows(record)) {
        csv += csvLine(row).toUtf8() + "\r\n";
    }
    return csv;
}

QString saveRunRecordCsv(const shop::RunRecord& record, const QString& path) {
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        // The result of write is not checked here: a failed write makes commit return false, and
        // the message below is reached.
        file.write(runRecordCsv(record));
        if (file.commit()) {
            // An empty string means saved; the caller tells success from failure by emptiness
            // alone.
            return {};
        }
    }
    // Reached without commit, the file beside the place is removed: nothing half-written stays.
    return QStringLiteral(
               "きろくを保存できませんでした。\n%1\n（%2）\n"
               "ほかの場所を選ぶか、空き容量を確かめてください。"
               "きろくはそのまま残っています。")
        .arg(path, file.errorString());
}

}  // namespace ui
