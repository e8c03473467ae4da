// SPDX-License-Identifier: GPL-3.0-or-later
#include "shopscreenfixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

#include "imagecontrol.h"

ShopScreenFixture::ShopScreenFixture(const QString& helpFolder)
    : m_screen(std::make_unique<ui::ShopScreen>(m_random, m_speaker, helpFolder)) {
    m_screen->show();
    if (!QTest::qWaitForWindowExposed(m_screen.get())) {
        qWarning("the shop window was not exposed");
    }
}

ShopScreenFixture::~ShopScreenFixture() = default;

QWidget* ShopScreenFixture::Control(const QString& name) const {
    QWidget* control = m_screen->Controls().Widget(name);
    if (!control) {
        qFatal("no control named %s", qPrintable(name));
    }
    return control;
}

design::ImageControl* ShopScreenFixture::Image(const QString& name) const {
    return qobject_cast<design::ImageControl*>(Control(name));
}

QString ShopScreenFixture::Caption(const QString& name) const {
    QWidget* control = Control(name);
    if (auto* label = qobject_cast<QLabel*>(control)) {
        return label->text();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        return button->text();
    }
    if (auto* edit = qobject_cast<QPlainTextEdit*>(control)) {
        return edit->toPlainText();
    }
    return {};
}

bool ShopScreenFixture::Shown(const QString& name) const {
    return Control(name)->isVisibleTo(m_screen.get());
}

bool ShopScreenFixture::Enabled(const QString& name) const {
    return Control(name)->isEnabled();
}

void ShopScreenFixture::Click(const QString& name) {
    QWidget* control = Control(name);
    // A child clicks only what is on screen: the control must be shown and lie on top at the
    // spot, not under another control.
    const QPoint centre = control->rect().center();
    QWidget* client = m_screen->centralWidget();
    QWidget* atSpot = client->childAt(control->mapTo(client, centre));
    const bool onTop = atSpot && (atSpot == control || control->isAncestorOf(atSpot));
    QVERIFY2(Shown(name) && onTop, qPrintable(name + QStringLiteral(" is not on screen")));
    QTest::mouseClick(control, Qt::LeftButton, {}, centre);
}

void ShopScreenFixture::Menu(const QString& name) {
    QAction* action = m_screen->MenuAction(name);
    if (!action) {
        qFatal("no menu entry named %s", qPrintable(name));
    }
    action->trigger();
}

void ShopScreenFixture::ScriptQuestion(const std::vector<int>& goods,
                                       const std::vector<double>& priceFractions,
                                       const std::vector<int>& wallet) {
    for (int j = 0; j < 3; ++j) {
        const double goodsDraw = j < 2 ? (goods[j] + 0.5) / 10.0 : (goods[j] - 6 + 0.5) / 2.0;
        m_random.Add({goodsDraw, priceFractions[j]});
    }
    // 500 and 100 yen: the first draw picks "do not halve", the second the count itself.
    m_random.Add({0.0, (wallet[0] + 0.5) / 2.0, 0.0, (wallet[1] + 0.5) / 11.0});
    m_random.Add({(wallet[2] + 0.5) / 2.0, (wallet[3] + 0.5) / 11.0, (wallet[4] + 0.5) / 2.0,
                  (wallet[5] + 0.5) / 11.0});
}

void ShopScreenFixture::StartQuestion(const std::vector<int>& goods, const std::vector<int>& wallet,
                                      const std::vector<double>& priceFractions) {
    ScriptQuestion(goods, priceFractions, wallet);
    Click(QStringLiteral("Command3"));
}

void ShopScreenFixture::PutInTray(const std::vector<std::pair<int, int>>& pieces) {
    for (const auto& [kind, count] : pieces) {
        for (int i = 0; i < count; ++i) {
            Click(QStringLiteral("Imasaihu(%1)").arg(kind));
        }
    }
}

std::optional<design::PictureId> StackFor(int kind, int count) {
    if (count == 0) {
        return std::nullopt;
    }
    return design::PictureId{design::Role::Stack, kind, count};
}
