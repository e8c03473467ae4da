// SPDX-License-Identifier: GPL-3.0-or-later
#include "helpguide.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <vector>

#include "exchangemenudesign.h"
#include "exchangewindowdesigns.h"
#include "explanationwindowdesign.h"
#include "hintwindowdesign.h"
#include "shop/goods.h"
#include "shop/question.h"
#include "shop/shopstate.h"
#include "shop/typedamount.h"
#include "shop/walletsetting.h"
#include "shopscreendesign.h"
#include "walletsettingwindow.h"
#include "walletsettingwindowdesign.h"

// Checks where ui::HelpGuide looks for the help folder, and that the guide in the source tree fits
// the program: every help topic has an anchor and a page that leads back to it, every in-page link
// lands somewhere, and every number the guide quotes equals the shop's own value.
class HelpGuideTest final : public QObject {
    Q_OBJECT
private slots:
    void installedLayoutNextToTheProgram();
    void firstFolderWithTheGuideWins();
    void noGuideNoFolder();
    void guideCoversEveryHelpTopic();
    void guideNumbersAreTheShops();
};

namespace {

// Reads index.html from the source tree's help folder, which RUSKAPO_SOURCE_HELP_DIR names at
// build time; a file that cannot be opened gives an empty string, and the caller checks for that.
QString readGuide() {
    QFile index(
        QDir(QStringLiteral(RUSKAPO_SOURCE_HELP_DIR)).filePath(QStringLiteral("index.html")));
    return index.open(QIODevice::ReadOnly) ? QString::fromUtf8(index.readAll()) : QString();
}

}  // namespace

void HelpGuideTest::installedLayoutNextToTheProgram() {
    // For a program in /opt/shop/bin, the first candidate is the share folder beside bin, and the
    // last is the folder fixed at install time.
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
    // Three folders are made, and only second and third get an index.html; missing is never
    // created.
    for (const char* folder : {"empty", "second", "third"}) {
        QVERIFY(dir.mkpath(QString::fromLatin1(folder)));
    }
    for (const char* folder : {"second", "third"}) {
        QFile index(dir.filePath(QStringLiteral("%1/index.html").arg(QLatin1String(folder))));
        QVERIFY(index.open(QIODevice::WriteOnly));
    }
    // findFolder takes the candidates in order and returns the first one that holds index.html:
    // missing and empty are passed over, and third loses to second.
    QCOMPARE(ui::HelpGuide::findFolder(QStringList{dir.filePath("missing"), dir.filePath("empty"),
                                                   dir.filePath("second"), dir.filePath("third")}),
             dir.filePath("second"));
    // A program in <root>/bin finds <root>/share/ruskapo/help.
    QVERIFY(dir.mkpath(QStringLiteral("share/ruskapo/help")));
    QFile index(dir.filePath(QStringLiteral("share/ruskapo/help/index.html")));
    QVERIFY(index.open(QIODevice::WriteOnly));
    // The overload that takes the program's folder builds the candidates itself, so bin need not
    // exist for share/ruskapo/help beside it to be found.
    QCOMPARE(ui::HelpGuide::findFolder(dir.filePath("bin")),
             dir.filePath(QStringLiteral("share/ruskapo/help")));
}

void HelpGuideTest::noGuideNoFolder() {
    QTemporaryDir root;
    QVERIFY(root.isValid());
    // Here index.html exists but is a folder, so only a real file may count; neither candidate
    // qualifies and the result is an empty string.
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
    // Only controls whose helpTopic is nonzero are collected; 0 marks a control that has no topic.
    for (const design::WindowDesign* form : designs) {
        for (const design::Placement& control : form->controls) {
            if (control.helpTopic != 0) {
                topics.insert(control.helpTopic);
            }
        }
    }
    // The floor on the count catches a walk that found nothing, which would let the loop below
    // pass without checking anything.
    QVERIFY(topics.size() >= 6);  // 10, 20, 30, 40 in the shop, 50 in the explanation, 60
    const QDir guide(QStringLiteral(RUSKAPO_SOURCE_HELP_DIR));
    QFile index(guide.filePath(QStringLiteral("index.html")));
    QVERIFY(index.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(index.readAll());
    // For topic 10, index.html must contain id="topic-10", and topic-10.html must hold
    // url=index.html#topic-10" that leads back to that place.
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
    // Each href="#x" needs a matching id="x" in the same text; links to other files do not match
    // the pattern and are not checked.
    for (const QRegularExpressionMatch& match : link.globalMatch(text)) {
        QVERIFY2(text.contains(QStringLiteral("id=\"%1\"").arg(match.captured(1))),
                 qPrintable(match.captured(1)));
    }
}

void HelpGuideTest::guideNumbersAreTheShops() {
    // Each number the guide takes from the shop's tables is marked with the name of what it is;
    // every one must be the shop's own, and none may be missing.
    shop::WalletSetting everyKind;
    // everyKind is set with allKinds before its total() is taken as the all-kinds-total value the
    // guide quotes.
    everyKind.allKinds();
    const QMap<QString, int> shops{
        {QStringLiteral("cheapest-10-taxed"), shop::cheapestShownPrice(true, 10)},
        {QStringLiteral("cheapest-10"), shop::cheapestShownPrice(false, 10)},
        {QStringLiteral("cheapest-100-taxed"), shop::cheapestShownPrice(true, 100)},
        {QStringLiteral("cheapest-100"), shop::cheapestShownPrice(false, 100)},
        {QStringLiteral("tax-percent"), shop::taxedPrice(100) - 100},
        {QStringLiteral("list-places"), shop::kListPlaces},
        {QStringLiteral("hint-limit"), static_cast<int>(shop::kHintLimit)},
        {QStringLiteral("all-kinds-total"), everyKind.total()},
        {QStringLiteral("most-of-500-50-5"),
         shop::WalletSetting::highestCount(shop::MoneyKind::coin500)},
        {QStringLiteral("most-of-100-10-1"),
         shop::WalletSetting::highestCount(shop::MoneyKind::coin100)},
    };
    // The kinds that share a line of the guide share their highest count.
    QCOMPARE(shop::WalletSetting::highestCount(shop::MoneyKind::coin50), shops["most-of-500-50-5"]);
    // The guide states one count for 500, 50 and 5 yen, and one for 100, 10 and 1 yen, so each
    // kind must match the count its line quotes.
    QCOMPARE(shop::WalletSetting::highestCount(shop::MoneyKind::coin5), shops["most-of-500-50-5"]);
    QCOMPARE(shop::WalletSetting::highestCount(shop::MoneyKind::coin10), shops["most-of-100-10-1"]);
    QCOMPARE(shop::WalletSetting::highestCount(shop::MoneyKind::coin1), shops["most-of-100-10-1"]);

    const QString text = readGuide();
    QVERIFY(!text.isEmpty());
    QSet<QString> found;
    // The pattern matches data-shop="name">value<, so a marked element must hold only the number,
    // with no inner markup.
    const QRegularExpression marked(QStringLiteral("data-shop=\"([^\"]+)\">([^<]*)<"));
    for (const QRegularExpressionMatch& match : marked.globalMatch(text)) {
        const QString name = match.captured(1);
        // A name that the map does not know fails the test, so a misspelt mark in the guide cannot
        // slip through unchecked.
        QVERIFY2(shops.contains(name), qPrintable(QStringLiteral("unknown number: ") + name));
        QCOMPARE(match.captured(2), QString::number(shops[name]));
        found.insert(name);
    }
    // The reverse check: each number in the map must be marked at least once in the guide.
    for (auto it = shops.cbegin(); it != shops.cend(); ++it) {
        QVERIFY2(found.contains(it.key()),
                 qPrintable(QStringLiteral("not in the guide: ") + it.key()));
    }
    // The keys that change the window's size, and the voice, are explained.
    for (const char* needed : {"<kbd>F11</kbd>", "--fullscreen", "<kbd>Esc</kbd>", "contrib",
                               "ruskapo-voice-ja", "espeak-ng", "Open JTalk"}) {
        // Plain substring checks: each key, option, folder and voice name must appear somewhere in
        // the guide's text.
        QVERIFY2(text.contains(QLatin1String(needed)), needed);
    }
}

QTEST_GUILESS_MAIN(HelpGuideTest)
#include "helpguide_test.moc"
