// SPDX-License-Identifier: GPL-3.0-or-later
// Checks that hold for every window design: names that are unique, containers listed before their
// contents, every member of the window's typed struct filled, every control inside its container
// at the designed size and scaled, and tab numbers that are not given twice; and each dialog
// window's name, caption, size and frame as designed.

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "coinrows.h"
#include "exchangemenudesign.h"
#include "exchangewindowdesigns.h"
#include "explanationwindowdesign.h"
#include "hintwindowdesign.h"
#include "shop/coinbreakdown.h"
#include "shopscreendesign.h"
#include "ui/controls/linecontrol.h"
#include "ui/controls/sentencebox.h"
#include "ui/layout/designfont.h"
#include "ui/layout/formbuilder.h"
#include "ui/layout/placement.h"
#include "walletsettingwindowdesign.h"

using design::defaultUiFont;
using design::designFont;
using design::FormBuilder;
using design::kSmallestReadableFactor;
using design::MenuPlacement;
using design::Placement;
using design::WindowDesign;

namespace {

// Walks every member of a window's typed struct by name and notes those the builder left empty.
// The bytes walked are counted, so a member added to a struct but not to its walk is noticed.
class Members final {
public:
    // Adds the pointer's size to the byte count and records the member's name when the builder
    // left it null.
    template <class Control>
    void one(Control* const& member, const char* name) {
        m_bytes += sizeof member;
        if (!member) {
            m_faults << QString::fromLatin1(name);
        }
    }

    // An array of controls; elements before first stay empty by design (the wallet has no note).
    template <class Control, std::size_t N>
    void array(const std::array<Control*, N>& member, const char* name, std::size_t first = 0) {
        // Elements before first must be null and the rest set. For example, with N = 7 and first =
        // 1, element 0 must stay empty and 1 to 6 must be filled.
        m_bytes += sizeof member;
        for (std::size_t i = 0; i < N; ++i) {
            if ((member[i] != nullptr) != (i >= first)) {
                m_faults << QStringLiteral("%1[%2]").arg(QLatin1String(name)).arg(i);
            }
        }
    }

    // The vector must hold exactly expected entries, none of them null. Only the vector object's
    // own size is counted as bytes, not its elements.
    template <class Control>
    void list(const std::vector<Control*>& member, const char* name, std::size_t expected) {
        m_bytes += sizeof member;
        if (member.size() != expected) {
            m_faults << QStringLiteral("%1: %2 of %3")
                            .arg(QLatin1String(name))
                            .arg(member.size())
                            .arg(expected);
        }
        for (std::size_t i = 0; i < member.size(); ++i) {
            if (!member[i]) {
                m_faults << QStringLiteral("%1[%2]").arg(QLatin1String(name)).arg(i);
            }
        }
    }

    // Coin rows filled from the left, as many pictures as the window's row has and no more.
    void grid(const ui::CoinGrid& member, const char* name, const shop::RowSlots& rowSlots) {
        m_bytes += sizeof member;
        for (std::size_t row = 0; row < member.size(); ++row) {
            for (std::size_t i = 0; i < member[row].size(); ++i) {
                const bool wanted = static_cast<int>(i) < rowSlots[shop::kAllKinds[row]];
                if ((member[row][i] != nullptr) != wanted) {
                    m_faults
                        << QStringLiteral("%1[%2][%3]").arg(QLatin1String(name)).arg(row).arg(i);
                }
            }
        }
    }

    // Records a fault that no member walk finds, such as a struct the walk does not fully cover.
    void note(const QString& fault) { m_faults << fault; }
    QStringList faults() const { return m_faults; }
    std::size_t bytes() const { return m_bytes; }

private:
    QStringList m_faults;
    std::size_t m_bytes = 0;
};

// Names every member of the shop screen's struct once. Only walletCoins begins at 1; every other
// array must be filled from index 0.
void walk(const ui::ShopScreenControls& c, Members& m) {
    m.one(c.buyButton, "buyButton");
    m.one(c.cannotBuyButton, "cannotBuyButton");
    m.one(c.explainButton, "explainButton");
    m.one(c.againButton, "againButton");
    m.one(c.sentenceBox, "sentenceBox");
    m.one(c.bubbleHeading, "bubbleHeading");
    m.one(c.bubbleAmount, "bubbleAmount");
    m.one(c.exchangeButton, "exchangeButton");
    m.one(c.hintButton, "hintButton");
    m.one(c.goodsPanel, "goodsPanel");
    m.array(c.goodsButtons, "goodsButtons");
    m.array(c.goodsPrices, "goodsPrices");
    m.array(c.goodsUnits, "goodsUnits");
    m.one(c.priceHintButton, "priceHintButton");
    m.one(c.rechooseButton, "rechooseButton");
    m.one(c.otherGoodsButton, "otherGoodsButton");
    m.one(c.priceHintPanel, "priceHintPanel");
    m.one(c.priceHintAmount, "priceHintAmount");
    m.one(c.panelTrayTotal, "panelTrayTotal");
    m.one(c.closePricePanelButton, "closePricePanelButton");
    m.one(c.walletFrame, "walletFrame");
    m.one(c.walletPanel, "walletPanel");
    m.array(c.walletCoins, "walletCoins", 1);
    m.one(c.walletTotalButton, "walletTotalButton");
    m.one(c.clearButton, "clearButton");
    m.one(c.payButton, "payButton");
    m.one(c.trayPanel, "trayPanel");
    m.array(c.trayCoins, "trayCoins");
    m.array(c.listPlaces, "listPlaces");
    m.one(c.menuShadowLine, "menuShadowLine");
    m.one(c.menuHighlightLine, "menuHighlightLine");
    m.one(c.step10Action, "step10Action");
    m.one(c.step100Action, "step100Action");
    m.one(c.taxAction, "taxAction");
    m.one(c.moneyHelpAction, "moneyHelpAction");
    m.one(c.walletSettingAction, "walletSettingAction");
    m.one(c.runRecordAction, "runRecordAction");
    m.one(c.helpAction, "helpAction");
}

void walk(const ui::HintWindowControls& c, Members& m) {
    m.one(c.amountBox, "amountBox");
    m.one(c.convertButton, "convertButton");
    m.one(c.closeButton, "closeButton");
    // The hint window's coin grid must match kHintRowSlots.
    m.grid(c.coins, "coins", ui::kHintRowSlots);
}

void walk(const ui::ExplanationWindowControls& c, Members& m) {
    m.one(c.priceBox, "priceBox");
    m.one(c.priceCaption, "priceCaption");
    m.one(c.walletTotalBox, "walletTotalBox");
    m.one(c.closeButton, "closeButton");
    // The explanation window's coin grid must match kExplanationRowSlots.
    m.grid(c.coins, "coins", ui::kExplanationRowSlots);
}

void walk(const ui::WalletSettingWindowControls& c, Members& m) {
    m.one(c.instructionLabel, "instructionLabel");
    // Both arrays leave element 0 empty, like the shop screen's wallet coins.
    m.array(c.coinPictures, "coinPictures", 1);
    m.array(c.countBoxes, "countBoxes", 1);
    m.one(c.allKindsButton, "allKindsButton");
    m.one(c.clearButton, "clearButton");
    m.one(c.setButton, "setButton");
}

void walk(const ui::ExchangeMenuControls& c, Members& m) {
    m.array(c.kindButtons, "kindButtons");
}

// Counts the placements of the given kind by projecting each placement onto its kind field.
std::size_t countOf(const WindowDesign& design, design::ControlKind kind) {
    return static_cast<std::size_t>(std::ranges::count(design.controls, kind, &Placement::kind));
}

// The number of pictures depends on the exchange design itself, so this walk also takes the design
// and expects one picture per Image placement.
void walk(const ui::ExchangeWindowControls& c, Members& m, const WindowDesign& design) {
    m.one(c.closeButton, "closeButton");
    m.list(c.pictures, "pictures", countOf(design, design::ControlKind::Image));
}

// One window design, and how to build it into its typed struct and walk the struct.
struct DesignCase {
    const WindowDesign* design = nullptr;
    std::span<const MenuPlacement> menu;
    std::function<Members(QWidget* client, QMenuBar* bar)> build;
};

template <class Controls>
DesignCase designCase(const WindowDesign& design, std::span<const MenuPlacement> menu = {}) {
    // The lambda captures the design by pointer and the menu span by value. Both must outlive the
    // case, which holds for the designs and menus these functions return.
    return {&design, menu, [design = &design, menu](QWidget* client, QMenuBar* bar) {
                Controls controls;
                FormBuilder::build(*design, client, controls);
                FormBuilder::buildMenu(menu, bar, controls);
                Members members;
                // Only the exchange walk needs the design, so the choice is made at compile time.
                if constexpr (std::is_same_v<Controls, ui::ExchangeWindowControls>) {
                    walk(controls, members, *design);
                } else {
                    walk(controls, members);
                }
                // If a member is missing from the walk, the summed sizes fall short of
                // sizeof(Controls). Padding between members would also make them differ.
                if (members.bytes() != sizeof(Controls)) {
                    members.note(QStringLiteral("members of the struct that the walk misses"));
                }
                return members;
            }};
}

// Every window of the shop.
std::vector<DesignCase> allDesigns() {
    // Five fixed windows, then one exchange window for each kind in kExchangeKinds.
    std::vector<DesignCase> designs{
        designCase<ui::ShopScreenControls>(ui::shopScreenDesign(), ui::shopScreenMenu()),
        designCase<ui::HintWindowControls>(ui::hintWindowDesign()),
        designCase<ui::ExplanationWindowControls>(ui::explanationWindowDesign()),
        designCase<ui::WalletSettingWindowControls>(ui::walletSettingWindowDesign()),
        designCase<ui::ExchangeMenuControls>(ui::exchangeMenuDesign()),
    };
    for (const shop::MoneyKind kind : ui::kExchangeKinds) {
        designs.push_back(designCase<ui::ExchangeWindowControls>(ui::exchangeWindowDesign(kind)));
    }
    return designs;
}

// A design built on a client area of its designed size.
struct Built {
    std::unique_ptr<QWidget> client = std::make_unique<QWidget>();
    std::unique_ptr<QMenuBar> bar = std::make_unique<QMenuBar>();
    Members members;
    explicit Built(const DesignCase& c) {
        // The client is sized and styled as the window before any control is placed in it.
        FormBuilder::applyWindow(*c.design, client.get(), client.get());
        members = c.build(client.get(), bar.get());
    }
};

QString nameOf(const Placement& p) {
    return QString::fromUtf8(p.name);
}

}  // namespace

// Lets QTest data columns carry a DesignCase and a design pointer.
Q_DECLARE_METATYPE(DesignCase)
Q_DECLARE_METATYPE(const WindowDesign*)

class DesignsTest final : public QObject {
    Q_OBJECT

private slots:
    // Each _data slot shares addDesigns: one row per design, named by the design's name.
    void namesAreUnique_data() { addDesigns(); }
    void namesAreUnique();
    void containersComeFirst_data() { addDesigns(); }
    void containersComeFirst();
    void everyMemberIsFilled_data() { addDesigns(); }
    void everyMemberIsFilled();
    void controlsLieInsideTheirContainers_data();
    void controlsLieInsideTheirContainers();
    void tabNumbersAreGivenOnce_data() { addDesigns(); }
    void tabNumbersAreGivenOnce();
    void dialogWindowIsAsDesigned_data();
    void dialogWindowIsAsDesigned();
    void textsStayReadableAtTheSmallestFactor_data() { addDesigns(); }
    void textsStayReadableAtTheSmallestFactor();

private:
    static void addDesigns();
};

void DesignsTest::addDesigns() {
    QTest::addColumn<DesignCase>("design");
    for (const DesignCase& c : allDesigns()) {
        QTest::newRow(c.design->name) << c;
    }
}

// Unique in the table and the menu, and each found once on the built window.
void DesignsTest::namesAreUnique() {
    QFETCH(DesignCase, design);
    QSet<QString> seen;
    QStringList twice;
    // A name seen a second time is listed once for each repeat.
    for (const Placement& p : design.design->controls) {
        if (seen.contains(nameOf(p))) {
            twice << nameOf(p);
        }
        seen.insert(nameOf(p));
    }
    // Menu names share the set with control names, so a clash between a menu entry and a control
    // is reported too.
    for (const MenuPlacement& entry : design.menu) {
        const QString name = QString::fromUtf8(entry.name);
        if (seen.contains(name)) {
            twice << name;
        }
        seen.insert(name);
    }
    QVERIFY2(twice.isEmpty(), qPrintable(twice.join(QLatin1String(", "))));
    // No placement or menu entry may be unnamed.
    QVERIFY(!seen.contains(QString()));

    Built built(design);
    for (const Placement& p : design.design->controls) {
        // findChildren searches all descendants, so a name found twice anywhere in the built
        // window fails here.
        QCOMPARE(built.client->findChildren<QWidget*>(nameOf(p)).size(), 1);
    }
}

// The builder can only place a control into a container it has already made.
void DesignsTest::containersComeFirst() {
    QFETCH(DesignCase, design);
    QSet<QString> containers;
    for (const Placement& p : design.design->controls) {
        const QString container = QString::fromUtf8(p.container);
        QVERIFY2(container.isEmpty() || containers.contains(container),
                 qPrintable(nameOf(p) + QLatin1String(" in ") + container));
        if (p.kind == design::ControlKind::Frame || p.kind == design::ControlKind::PictureBox) {
            containers.insert(nameOf(p));
        }
    }
}

void DesignsTest::everyMemberIsFilled() {
    QFETCH(DesignCase, design);
    Built built(design);
    QVERIFY2(built.members.faults().isEmpty(),
             qPrintable(built.members.faults().join(QLatin1String(", "))));
}

// Every design is checked at scale factors 1 and 2, in rows named like "hint at 2".
void DesignsTest::controlsLieInsideTheirContainers_data() {
    QTest::addColumn<DesignCase>("design");
    QTest::addColumn<double>("factor");
    for (const DesignCase& c : allDesigns()) {
        for (const double factor : {1.0, 2.0}) {
            QTest::addRow("%s at %g", c.design->name, factor) << c << factor;
        }
    }
}

// Hidden controls too: they are shown later where they were designed.
void DesignsTest::controlsLieInsideTheirContainers() {
    QFETCH(DesignCase, design);
    QFETCH(double, factor);
    Built built(design);
    // The window is rescaled before any control is measured, so factor 2 checks the scaled
    // positions.
    FormBuilder::rescale(built.client.get(), factor);
    QStringList outside;
    for (const Placement& p : design.design->controls) {
        auto* control = built.client->findChild<QWidget*>(nameOf(p));
        QVERIFY2(control, qPrintable(nameOf(p)));
        // The parent's rect uses the same coordinates as the control's geometry.
        const QRect room = control->parentWidget()->rect();
        if (auto* line = qobject_cast<design::LineControl*>(control)) {
            // The end points may lie on the container's last pixel.
            const QRect ends = room.adjusted(0, 0, 1, 1);
            if (!ends.contains(line->line().p1()) || !ends.contains(line->line().p2())) {
                outside << nameOf(p);
            }
        } else if (!room.contains(control->geometry())) {
            outside << QStringLiteral("%1 %2,%3 %4x%5 in %6x%7")
                           .arg(nameOf(p))
                           .arg(control->x())
                           .arg(control->y())
                           .arg(control->width())
                           .arg(control->height())
                           .arg(room.width())
                           .arg(room.height());
        }
    }
    QVERIFY2(outside.isEmpty(), qPrintable(outside.join(QLatin1String("; "))));
}

void DesignsTest::tabNumbersAreGivenOnce() {
    QFETCH(DesignCase, design);
    QSet<int> numbers;
    for (const Placement& p : design.design->controls) {
        // A negative number means the control has no place in the tab order.
        if (p.tabOrder < 0) {
            continue;
        }
        QVERIFY2(!numbers.contains(p.tabOrder),
                 qPrintable(QStringLiteral("%1: %2").arg(nameOf(p)).arg(p.tabOrder)));
        numbers.insert(p.tabOrder);
    }
}

void DesignsTest::dialogWindowIsAsDesigned_data() {
    QTest::addColumn<const WindowDesign*>("design");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<Qt::WindowType>("type");
    QTest::addColumn<QColor>("back");  // invalid: the face of the toolkit's buttons

    using enum shop::MoneyKind;
    // The wallet setting window alone has its own place in the taskbar; the others are dialogs
    // of the shop window, whatever their frame, so that they stay above it.
    const auto row = [](const char* tag, const WindowDesign& design, const char* name,
                        const char* caption, QSize client, Qt::WindowType type,
                        QColor back = QColor(255, 255, 255)) {
        QTest::newRow(tag) << &design << QString::fromUtf8(name) << QString::fromUtf8(caption)
                           << client << type << back;
    };
    row("hint", ui::hintWindowDesign(), "hintWindow", "ヒント", {340, 362}, Qt::Dialog);
    row("explanation", ui::explanationWindowDesign(), "explanationWindow", "かいせつ", {355, 485},
        Qt::Dialog);
    row("wallet setting", ui::walletSettingWindowDesign(), "walletSettingWindow", "所持金設定",
        {296, 391}, Qt::Window, QColor());
    row("exchange menu", ui::exchangeMenuDesign(), "exchangeMenu", "りょうがえ", {342, 178},
        Qt::Dialog);
    row("1000 yen", ui::exchangeWindowDesign(note1000), "exchange1000Window",
        "りょうがえ：１０００円", {416, 406}, Qt::Dialog);
    row("500 yen", ui::exchangeWindowDesign(coin500), "exchange500Window", "りょうがえ：５００円",
        {303, 146}, Qt::Dialog);
    row("100 yen", ui::exchangeWindowDesign(coin100), "exchange100Window", "りょうがえ：１００円",
        {327, 399}, Qt::Dialog);
    row("50 yen", ui::exchangeWindowDesign(coin50), "exchange50Window", "りょうがえ：５０円",
        {330, 136}, Qt::Dialog);
    row("10 yen", ui::exchangeWindowDesign(coin10), "exchange10Window", "りょうがえ：１０円",
        {289, 375}, Qt::Dialog);
    row("5 yen", ui::exchangeWindowDesign(coin5), "exchange5Window", "りょうがえ：５円", {287, 129},
        Qt::Dialog);
}

// Not resizable, a close box but no minimize or maximize button, with the program's icon.
void DesignsTest::dialogWindowIsAsDesigned() {
    QFETCH(const WindowDesign*, design);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QSize, client);
    QFETCH(Qt::WindowType, type);
    QFETCH(QColor, back);

    QWidget window;
    // A bare widget serves as both arguments, so only what applyWindow sets is checked.
    FormBuilder::applyWindow(*design, &window, &window);
    QCOMPARE(window.objectName(), name);
    QCOMPARE(window.windowTitle(), caption);
    QCOMPARE(window.size(), client);
    // Equal minimum and maximum sizes are what keep the window from being resized.
    QCOMPARE(window.minimumSize(), client);
    QCOMPARE(window.maximumSize(), client);
    QCOMPARE(window.windowType(), type);
    const Qt::WindowFlags flags = window.windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(!window.windowIcon().isNull());
    QVERIFY(window.autoFillBackground());
    // An invalid expected colour is resolved to the application palette's button colour before
    // comparing.
    QCOMPARE(window.palette().color(QPalette::Window),
             back.isValid() ? back : QApplication::palette().color(QPalette::Button));
}

// On a screen too small for the design the windows shrink, but no text below what a child can
// still read.
void DesignsTest::textsStayReadableAtTheSmallestFactor() {
    QFETCH(DesignCase, design);
    constexpr int kReadablePixels = 9;
    // The default UI font, shrunk by the smallest factor, must itself stay readable.
    QVERIFY(defaultUiFont().pixelSize() * kSmallestReadableFactor >= kReadablePixels);
    for (const Placement& p : design.design->controls) {
        // Placements with no font size of their own are skipped.
        if (p.fontPoints <= 0) {
            continue;
        }
        const int pixels = designFont(p.fontPoints, false, kSmallestReadableFactor).pixelSize();
        QVERIFY2(pixels >= kReadablePixels,
                 qPrintable(QStringLiteral("%1: %2 px").arg(nameOf(p)).arg(pixels)));
    }
}

// Creates the QApplication and runs every slot, each _data slot feeding its test.
QTEST_MAIN(DesignsTest)
#include "designs_test.moc"
