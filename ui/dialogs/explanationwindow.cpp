#include "explanationwindow.h"

#include <QCloseEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <algorithm>
#include <cstdint>
#include <limits>

#include "form7design.h"
#include "formbuilder.h"
#include "imagecontrol.h"
#include "shop/money.h"
#include "shop/numbertext.h"
#include "shop/shop.h"
#include "shophost.h"

namespace ui {
namespace {

// The coin rows in the order of the money kinds: 1000, 500, 100, 50, 10, 5, 1 yen.
constexpr const char* kRowNames[shop::kKindCount] = {"Img1000", "Img500", "Img100", "Img50",
                                                     "Img10",   "Img5",   "Img1"};

// The 1000-yen note is a single picture; every other row is an array from element 0.
design::ImageControl* Slot(const design::DesignedControls& controls, int kind, int slot) {
    if (kind == shop::kNoteKind) {
        return controls.Get<design::ImageControl>(QString::fromLatin1(kRowNames[kind]));
    }
    return controls.Element<design::ImageControl>(QString::fromLatin1(kRowNames[kind]), slot);
}

}  // namespace

ExplanationWindow::ExplanationWindow(ShopHost& host)
    : QWidget(host.OwnerWindow(), Qt::Dialog), m_host(host) {
    setAttribute(Qt::WA_DeleteOnClose);
    const design::WindowDesign& form = design::Form7Design();
    design::FormBuilder::ApplyWindow(form, this, this);
    m_controls = design::FormBuilder::Build(form, this);
    m_text1 = m_controls.Get<QLineEdit>(QStringLiteral("Text1"));
    m_text2 = m_controls.Get<QLineEdit>(QStringLiteral("Text2"));

    connect(m_controls.Get<QPushButton>(QStringLiteral("Command2")), &QPushButton::clicked, this,
            &ExplanationWindow::Command2_Click);
    ToggleBordersOnClick(m_controls, shop::kExplanationSlots);
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    help->setContext(Qt::WindowShortcut);
    connect(help, &QShortcut::activated, this, &ExplanationWindow::HelpKey);

    Form_Load();
}

void ExplanationWindow::ShowCoinRows(const design::DesignedControls& controls,
                                     const shop::RowSlots& rowSlots, const shop::ShownRows& shown) {
    for (int kind = 0; kind < shop::kKindCount; ++kind) {
        for (int slot = 0; slot < rowSlots[kind]; ++slot) {
            if (design::ImageControl* image = Slot(controls, kind, slot)) {
                image->setVisible(slot < shown[kind]);
            }
        }
    }
}

void ExplanationWindow::TakeShopCoinPictures(const design::DesignedControls& controls,
                                             const shop::RowSlots& rowSlots) {
    // The shop window's Pic500, Pic100 and Pic10 hold the coin pictures of those kinds; the
    // designs' second renderings never reach the screen.
    for (const int kind : {1, 2, 4}) {
        for (int slot = 0; slot < rowSlots[kind]; ++slot) {
            if (design::ImageControl* image = Slot(controls, kind, slot)) {
                image->setPicture(design::PictureId{design::Role::Money, kind, 0});
            }
        }
    }
}

void ExplanationWindow::ToggleBordersOnClick(const design::DesignedControls& controls,
                                             const shop::RowSlots& rowSlots) {
    for (int kind = 0; kind < shop::kKindCount; ++kind) {
        for (int slot = 0; slot < rowSlots[kind]; ++slot) {
            design::ImageControl* image = Slot(controls, kind, slot);
            if (!image) {
                continue;
            }
            QObject::connect(image, &design::ImageControl::clicked, image,
                             [image] { image->setFramed(!image->isFramed()); });
        }
    }
}

void ExplanationWindow::Form_Load() {
    const shop::ShopState& state = m_host.ShopModel().State();
    m_controls.Widget(QStringLiteral("Label2"))->setVisible(state.HintoFlag != 0);
    m_host.HideExplainButton();
    TakeShopCoinPictures(m_controls, shop::kExplanationSlots);
    m_text1->setText(QString::fromStdString(shop::WriteNumber(state.Nedan)));
    m_text2->setText(QString::fromStdString(state.Labtmpkane));
    CoinBreakdown();
}

void ExplanationWindow::CoinBreakdown() {
    // The price box holds the whole price, so the number written and the remaining amount agree.
    const int price = std::clamp(shop::ReadNumber(m_text1->text().toStdString()),
                                 int{std::numeric_limits<std::int16_t>::min()},
                                 int{std::numeric_limits<std::int16_t>::max()});
    const shop::ShownRows shown =
        shop::CoinBreakdown(price, static_cast<std::int16_t>(price), shop::kExplanationSlots);
    ShowCoinRows(m_controls, shop::kExplanationSlots, shown);
}

void ExplanationWindow::Command2_Click() {
    m_host.ShowTrayFrame();
    hide();
    close();
}

void ExplanationWindow::closeEvent(QCloseEvent* event) {
    // However the window goes, the child gets the tray back to choose the money again.
    m_host.ShowTrayFrame();
    event->accept();
    emit unloaded();
}

void ExplanationWindow::HelpKey() {
    if (const int topic = design::FormBuilder::HelpTopicOf(focusWidget())) {
        m_host.OpenHelpTopic(topic);
    }
}

}  // namespace ui
