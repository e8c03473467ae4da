// SPDX-License-Identifier: GPL-3.0-or-later
#include "shopscreenfixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QTest>

#include "ui/controls/clickablepicture.h"
#include "ui/controls/sentencebox.h"

// Members are built in declaration order, so the scripted random source and the recording speaker
// exist before the shop window takes them. If the window is never exposed, the fixture only warns
// and carries on.
ShopScreenFixture::ShopScreenFixture(const QString& helpFolder)
    : m_screen(std::make_unique<ui::ShopScreen>(m_random, m_speaker, helpFolder)) {
    m_screen->show();
    if (!QTest::qWaitForWindowExposed(m_screen.get())) {
        qWarning("the shop window was not exposed");
    }
}

ShopScreenFixture::~ShopScreenFixture() = default;

QWidget* ShopScreenFixture::control(const QString& name) const {
    // The shop window's own controls, not those of its dialog windows.
    QWidget* control = m_screen->centralWidget()->findChild<QWidget*>(name);
    // qFatal ends the whole test program, so every caller can rely on a non-null control.
    if (!control) {
        qFatal("no control named %s", qPrintable(name));
    }
    return control;
}

// Gives null when the named control is not a ClickablePicture.
design::ClickablePicture* ShopScreenFixture::image(const QString& name) const {
    return qobject_cast<design::ClickablePicture*>(control(name));
}

// Tries label, then button, then sentence box; any other kind of control gives an empty string.
QString ShopScreenFixture::caption(const QString& name) const {
    QWidget* widget = control(name);
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        return label->text();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        return button->text();
    }
    if (auto* box = qobject_cast<design::SentenceBox*>(widget)) {
        return box->text();
    }
    return {};
}

bool ShopScreenFixture::shown(const QString& name) const {
    return control(name)->isVisibleTo(m_screen.get());
}

bool ShopScreenFixture::enabled(const QString& name) const {
    return control(name)->isEnabled();
}

void ShopScreenFixture::click(const QString& name) {
    QWidget* widget = control(name);
    // A child clicks only what is on screen: the control must be shown and lie on top at the
    // spot, not under another control.
    const QPoint centre = widget->rect().center();
    QWidget* client = m_screen->centralWidget();
    QWidget* atSpot = client->childAt(widget->mapTo(client, centre));
    const bool onTop = atSpot && (atSpot == widget || widget->isAncestorOf(atSpot));
    // On failure QVERIFY2 returns from click, so the mouse click below is never sent.
    QVERIFY2(shown(name) && onTop, qPrintable(name + QStringLiteral(" is not on screen")));
    QTest::mouseClick(widget, Qt::LeftButton, {}, centre);
}

void ShopScreenFixture::menu(const QString& name) {
    menuEntry(name)->trigger();
}

QAction* ShopScreenFixture::menuEntry(const QString& name) const {
    QAction* action = m_screen->menuBar()->findChild<QAction*>(name);
    if (!action) {
        qFatal("no menu entry named %s", qPrintable(name));
    }
    return action;
}

void ShopScreenFixture::scriptQuestion(const std::vector<int>& goods,
                                       const std::vector<double>& priceFractions,
                                       const std::vector<int>& wallet) {
    // (k + 0.5) / n lies in the middle of the k-th of n equal bands: goods 3 gives 0.35; slot 2
    // subtracts 6 first, so goods 7 gives 0.75.
    for (int j = 0; j < 3; ++j) {
        const double goodsDraw = j < 2 ? (goods[j] + 0.5) / 10.0 : (goods[j] - 6 + 0.5) / 2.0;
        m_random.add({goodsDraw, priceFractions[j]});
    }
    // 500 and 100 yen: the first draw picks "do not halve", the second the count itself.
    m_random.add({0.0, (wallet[0] + 0.5) / 2.0, 0.0, (wallet[1] + 0.5) / 11.0});
    m_random.add({(wallet[2] + 0.5) / 2.0, (wallet[3] + 0.5) / 11.0, (wallet[4] + 0.5) / 2.0,
                  (wallet[5] + 0.5) / 11.0});
}

void ShopScreenFixture::startQuestion(const std::vector<int>& goods, const std::vector<int>& wallet,
                                      const std::vector<double>& priceFractions) {
    // The draws must be queued before the click, because the buy button's set-up consumes them.
    scriptQuestion(goods, priceFractions, wallet);
    click(QStringLiteral("buyButton"));
}

void ShopScreenFixture::putInTray(const std::vector<std::pair<int, int>>& pieces) {
    // Each click moves one piece, so {4, 3} clicks walletCoin(4) three times.
    for (const auto& [kind, count] : pieces) {
        for (int i = 0; i < count; ++i) {
            click(QStringLiteral("walletCoin(%1)").arg(kind));
        }
    }
}

std::optional<design::PictureId> stackFor(int kind, int count) {
    // An empty stack has no picture, so a count of 0 gives no id rather than a picture with count
    // 0.
    if (count == 0) {
        return std::nullopt;
    }
    return design::PictureId{design::Role::Stack, kind, count};
}
