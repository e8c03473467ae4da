// SPDX-License-Identifier: GPL-3.0-or-later
// The shop's style is Fusion painting with one shared palette per set of colours: a window looks
// exactly as Fusion paints it, whatever colours its controls carry.
#include "ui/controls/shopstyle.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>
#include <memory>

#include "tests/ui/onscreen.h"

class ShopStyleTest final : public QObject {
    Q_OBJECT
private slots:
    void aWindowLooksAsFusionPaintsIt();
};

void ShopStyleTest::aWindowLooksAsFusionPaintsIt() {
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    design::ShopStyle shop;
    const auto shown = [](QStyle* style) {
        auto window = std::make_unique<QWidget>();
        window->setStyle(style);
        window->setAutoFillBackground(true);
        window->resize(200, 120);
        for (const QRect& place : {QRect(13, 7, 129, 36), QRect(21, 61, 49, 30)}) {
            auto* box = new QLineEdit(QStringLiteral("125"), window.get());
            box->setStyle(style);
            box->setGeometry(place);
        }
        auto* label = new QLabel(QStringLiteral("もっているお金"), window.get());
        label->setStyle(style);
        label->setGeometry(80, 61, 110, 30);
        // Buttons of their own colours, as the shop's are, two of them alike.
        for (const auto& [place, colour] :
             {std::pair{QRect(150, 7, 45, 36), QColor(255, 192, 128)},
              std::pair{QRect(150, 47, 45, 36), QColor(255, 192, 128)},
              std::pair{QRect(100, 90, 45, 26), QColor(128, 255, 128)}}) {
            auto* button = new QPushButton(QStringLiteral("とじる"), window.get());
            button->setStyle(style);
            QPalette palette = button->palette();
            palette.setColor(QPalette::Button, colour);
            button->setPalette(palette);
            button->setGeometry(place);
        }
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get())) {
            qWarning("the window was not exposed");
        }
        return window;
    };
    const std::unique_ptr<QWidget> byFusion = shown(fusion.get());
    const std::unique_ptr<QWidget> byShop = shown(&shop);
    QCOMPARE(onScreen(*byShop), onScreen(*byFusion));
    // The two buttons of the same colours paint with one palette.
    QCOMPARE(shop.sharedCount(), qsizetype{2} + 1);
}

QTEST_MAIN(ShopStyleTest)
#include "shopstyle_test.moc"
