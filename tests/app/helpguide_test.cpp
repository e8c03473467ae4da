// SPDX-License-Identifier: GPL-3.0-or-later
#include "helpguide.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <vector>

#include "exchangemenudesign.h"
#include "exchangewindowdesigns.h"
#include "explanationwindowdesign.h"
#include "hintwindowdesign.h"
#include "shopscreendesign.h"
#include "walletsettingwindow.h"
#include "walletsettingwindowdesign.h"

class HelpGuideTest final : public QObject {
    Q_OBJECT
private slots:
    void installedLayoutNextToTheProgram();
    void firstFolderWithTheGuideWins();
    void noGuideNoFolder();
    void guideCoversEveryHelpTopic();
};

void HelpGuideTest::installedLayoutNextToTheProgram() {
    const QStringList candidates = ui::HelpGuide::candidateFolders(QStringLiteral("/opt/shop/bin"));
    QCOMPARE(candidates.first(), QStringLiteral("/opt/shop/share/ruskapo/help"));
    QCOMPARE(candidates.last(), QStringLiteral(RUSKAPO_INSTALLED_HELP_DIR));
    // Never the program's own folder.
    QVERIFY(!candidates.contains(QStringLiteral("/opt/shop/bin")));
}

void HelpGuideTest::firstFolderWithTheGuideWins() {
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QDir dir(root.path());
    for (const char* folder : {"empty", "second", "third"}) {
        QVERIFY(dir.mkpath(QString::fromLatin1(folder)));
    }
    for (const char* folder : {"second", "third"}) {
        QFile index(dir.filePath(QStringLiteral("%1/index.html").arg(QLatin1String(folder))));
        QVERIFY(index.open(QIODevice::WriteOnly));
    }
    QCOMPARE(ui::HelpGuide::findFolder(QStringList{dir.filePath("missing"), dir.filePath("empty"),
                                                   dir.filePath("second"), dir.filePath("third")}),
             dir.filePath("second"));
    // A program in <root>/bin finds <root>/share/ruskapo/help.
    QVERIFY(dir.mkpath(QStringLiteral("share/ruskapo/help")));
    QFile index(dir.filePath(QStringLiteral("share/ruskapo/help/index.html")));
    QVERIFY(index.open(QIODevice::WriteOnly));
    QCOMPARE(ui::HelpGuide::findFolder(dir.filePath("bin")),
             dir.filePath(QStringLiteral("share/ruskapo/help")));
}

void HelpGuideTest::noGuideNoFolder() {
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("index.html/is-a-folder")));
    QCOMPARE(ui::HelpGuide::findFolder(QStringList{root.path(), root.path() + "/missing"}),
             QString());
}

void HelpGuideTest::guideCoversEveryHelpTopic() {
    // Every help topic a window carries, and the wallet setting warning's, has its place in the
    // guide and a page that leads there.
    QSet<int> topics{ui::WalletSettingWindow::kWarningHelpTopic};
    std::vector<const design::WindowDesign*> designs{
        &ui::shopScreenDesign(), &ui::hintWindowDesign(), &ui::exchangeMenuDesign(),
        &ui::explanationWindowDesign(), &ui::walletSettingWindowDesign()};
    for (const shop::MoneyKind kind : ui::kExchangeKinds) {
        designs.push_back(&ui::exchangeWindowDesign(kind));
    }
    for (const design::WindowDesign* form : designs) {
        for (const design::Placement& control : form->controls) {
            if (control.helpTopic != 0) {
                topics.insert(control.helpTopic);
            }
        }
    }
    QVERIFY(topics.size() >= 6);  // 10, 20, 30, 40 in the shop, 50 in the explanation, 60
    const QDir guide(QStringLiteral(RUSKAPO_SOURCE_HELP_DIR));
    QFile index(guide.filePath(QStringLiteral("index.html")));
    QVERIFY(index.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(index.readAll());
    for (const int topic : topics) {
        const QString anchor = QStringLiteral("topic-%1").arg(topic);
        QVERIFY2(text.contains(QStringLiteral("id=\"%1\"").arg(anchor)), qPrintable(anchor));
        QFile page(guide.filePath(anchor + QStringLiteral(".html")));
        QVERIFY2(page.open(QIODevice::ReadOnly), qPrintable(page.fileName()));
        QVERIFY2(QString::fromUtf8(page.readAll())
                     .contains(QStringLiteral("url=index.html#%1\"").arg(anchor)),
                 qPrintable(page.fileName()));
    }
    // Every link inside the guide leads to a place in it.
    const QRegularExpression link(QStringLiteral("href=\"#([^\"]+)\""));
    for (const QRegularExpressionMatch& match : link.globalMatch(text)) {
        QVERIFY2(text.contains(QStringLiteral("id=\"%1\"").arg(match.captured(1))),
                 qPrintable(match.captured(1)));
    }
}

QTEST_GUILESS_MAIN(HelpGuideTest)
#include "helpguide_test.moc"
