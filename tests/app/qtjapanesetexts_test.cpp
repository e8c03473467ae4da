// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtjapanesetexts.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

class QtJapaneseTextsTest final : public QObject {
    Q_OBJECT
private slots:
    void messageBoxButtonsReadInJapanese();
};

void QtJapaneseTextsTest::messageBoxButtonsReadInJapanese() {
    // Before: the toolkit's English. The translation is a run-time package of the shop.
    QMessageBox before(QMessageBox::NoIcon, QStringLiteral("ルスカポ"), QStringLiteral("てすと"),
                       QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Help);
    QCOMPARE(before.button(QMessageBox::Cancel)->text(), QStringLiteral("Cancel"));

    QVERIFY(ui::QtJapaneseTexts::install(*qApp));
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("ルスカポ"), QStringLiteral("てすと"),
                    QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Help);
    QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("キャンセル"));
    QCOMPARE(box.button(QMessageBox::Help)->text(), QStringLiteral("ヘルプ"));
    // The message itself is the shop's and stays as it is.
    QCOMPARE(box.text(), QStringLiteral("てすと"));
}

QTEST_MAIN(QtJapaneseTextsTest)
#include "qtjapanesetexts_test.moc"
