// SPDX-License-Identifier: GPL-3.0-or-later
// Opening and closing dialog windows must not fill the pixmap cache: the style caches what it
// paints under the palette's serial number, and every new window's controls get new ones.

// QPixmapCache::totalUsed() is exported but declared only for Qt's own tests.
#define Q_TEST_QPIXMAPCACHE
#include <QLineEdit>
#include <QPixmapCache>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "dialogkeeper.h"
#include "exchangemenu.h"
#include "exchangewindow.h"
#include "explanationwindow.h"
#include "hintwindow.h"
#include "modalwatcher.h"
#include "testshop.h"
#include "ui/controls/shopstyle.h"
#include "walletsettingwindow.h"

namespace {

QPalette coloured(const QColor& button) {
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Button, button);
    return palette;
}

void paint(QWidget* window) {
    if (window && QTest::qWaitForWindowExposed(window)) {
        window->repaint();
    }
}

void closeAndDelete(QWidget* window) {
    if (window) {
        window->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

class DialogPixmapCacheTest final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void equalColoursShareOnePalette();
    void differentColoursKeepTheirOwn();
    void aChangedPaletteIsReadAgain();
    void oneIconOfEachKind();
    void reopenedDialogsAddNothingToTheCache();
};

void DialogPixmapCacheTest::initTestCase() {
    QApplication::setStyle(new design::ShopStyle());
}

void DialogPixmapCacheTest::equalColoursShareOnePalette() {
    design::ShopStyle style;
    // Two widgets' palettes of the same colours are different palettes to the toolkit.
    const QPalette first = coloured(QColor(0xff, 0xc0, 0x80));
    const QPalette second = coloured(QColor(0xff, 0xc0, 0x80));
    QCOMPARE_NE(first.cacheKey(), second.cacheKey());
    QCOMPARE(style.shared(first).cacheKey(), style.shared(second).cacheKey());
    QCOMPARE(style.sharedCount(), qsizetype{1});
}

void DialogPixmapCacheTest::differentColoursKeepTheirOwn() {
    design::ShopStyle style;
    const QPalette orange = coloured(QColor(0xff, 0xc0, 0x80));
    QPalette disabledDiffers = orange;
    disabledDiffers.setColor(QPalette::Disabled, QPalette::ButtonText, Qt::red);
    const QPalette blue = coloured(Qt::blue);
    QCOMPARE_NE(style.shared(orange).cacheKey(), style.shared(blue).cacheKey());
    QCOMPARE_NE(style.shared(orange).cacheKey(), style.shared(disabledDiffers).cacheKey());
    QCOMPARE(style.shared(blue).color(QPalette::Button), QColor(Qt::blue));
    // A palette with a picture for a brush is more than its colours: it is left as it is.
    QPalette textured = orange;
    textured.setBrush(QPalette::Window, QBrush(QPixmap(4, 4)));
    QCOMPARE(style.shared(textured).cacheKey(), textured.cacheKey());
    QCOMPARE(style.sharedCount(), qsizetype{3});
}

void DialogPixmapCacheTest::aChangedPaletteIsReadAgain() {
    design::ShopStyle style;
    QPalette palette = coloured(QColor(0xff, 0xc0, 0x80));
    QCOMPARE(style.shared(palette).color(QPalette::Button), QColor(0xff, 0xc0, 0x80));
    // The same palette object with a colour changed: its colours are no longer those seen.
    palette.setColor(QPalette::Button, Qt::green);
    QCOMPARE(style.shared(palette).color(QPalette::Button), QColor(Qt::green));
    QCOMPARE(style.sharedCount(), qsizetype{2});
}

void DialogPixmapCacheTest::oneIconOfEachKind() {
    design::ShopStyle style;
    const QIcon first = style.standardIcon(QStyle::SP_DialogOkButton);
    QCOMPARE(style.standardIcon(QStyle::SP_DialogOkButton).cacheKey(), first.cacheKey());
    QCOMPARE_NE(style.standardIcon(QStyle::SP_DialogCancelButton).cacheKey(), first.cacheKey());
}

void DialogPixmapCacheTest::reopenedDialogsAddNothingToTheCache() {
    TestShop host;
    host.dealWallet({1, 2, 1, 2, 1, 2});
    host.owner()->show();
    QVERIFY(QTest::qWaitForWindowExposed(host.owner()));
    ui::DialogKeeper dialogs(host.shop(), host.owner());
    auto cycle = [&](shop::MoneyKind kind) {
        dialogs.openHint();
        paint(dialogs.hint());
        {
            // An amount beyond the limit brings up the limit box, with its OK button's icon.
            ModalWatcher watcher({QMessageBox::Ok});
            auto* amount = dialogs.hint()->findChild<QLineEdit*>();
            amount->setText(QStringLiteral("99999"));
            QTest::keyClick(amount, Qt::Key_Return);
            QCOMPARE(watcher.sightings().size(), std::size_t{1});
        }
        closeAndDelete(dialogs.hint());
        dialogs.openExplanation();
        paint(dialogs.explanation());
        closeAndDelete(dialogs.explanation());
        dialogs.openExchangeMenu();
        paint(dialogs.exchangeMenu());
        dialogs.exchangeMenu()->onKindClicked(kind);
        closeAndDelete(nullptr);
        paint(dialogs.exchangeWindow(kind));
        closeAndDelete(dialogs.exchangeWindow(kind));
        dialogs.openWalletSetting();
        paint(dialogs.walletSetting());
        closeAndDelete(dialogs.walletSetting());
    };
    // The first round fills the cache with what the windows need.
    for (const shop::MoneyKind kind : ui::kExchangeKinds) {
        cycle(kind);
    }
    const int warm = QPixmapCache::totalUsed();
    QVERIFY(warm > 0);
    for (int round = 0; round < 5; ++round) {
        for (const shop::MoneyKind kind : ui::kExchangeKinds) {
            cycle(kind);
        }
    }
    QCOMPARE(QPixmapCache::totalUsed(), warm);
}

QTEST_MAIN(DialogPixmapCacheTest)
#include "dialogpixmapcache_test.moc"
