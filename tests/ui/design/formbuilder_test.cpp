// SPDX-License-Identifier: GPL-3.0-or-later
// The builder against a small placement table of its own: twips to pixels, stacking, tab order,
// hidden and disabled controls, help topics found through the parents, binding into a typed
// struct, menus, and laying a built window out again at a scale factor.

#include "ui/layout/formbuilder.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <array>
#include <cstdlib>
#include <memory>
#include <vector>

#include "ui/controls/framecontrol.h"
#include "ui/controls/linecontrol.h"
#include "ui/layout/controlbinding.h"
#include "ui/layout/placement.h"

using design::FormBuilder;

namespace {

// The typed struct the builder fills: each placement's bind names one member, so a member stays
// null unless a placement of its class is bound to it, as mistyped and most of cells show.
struct SampleControls {
    QLabel* caption = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QLineEdit* amountBox = nullptr;
    design::FrameControl* panel = nullptr;
    QPushButton* deepButton = nullptr;
    QPushButton* ownTopicButton = nullptr;
    QPushButton* hiddenButton = nullptr;
    QPushButton* disabledButton = nullptr;
    QPushButton* quietButton = nullptr;
    QPushButton* leftCell = nullptr;
    QPushButton* rightCell = nullptr;
    design::LineControl* divider = nullptr;
    // Filled by the index in ToElement, not by table order: marks(1) is listed before marks(0) yet
    // still lands in element 1.
    std::array<QLabel*, 2> marks{};
    // Only cells(1,0) is placed, so the other three elements keep their null start.
    std::array<std::array<QLabel*, 2>, 2> cells{};
    // AppendTo pushes in table order, so listed(0), listed before listed(1), becomes element 0.
    std::vector<QPushButton*> listed;
    QPushButton* mistyped = nullptr;  // bound to a label: stays null
    // The menu members are filled only by buildMenu; build leaves them null.
    QAction* settingsHeading = nullptr;
    QAction* soundAction = nullptr;
    QAction* lockedAction = nullptr;
    QAction* separator = nullptr;
};

using namespace design;
using enum ControlKind;

// A window of 200 x 150 pixels. The label is listed first but lies beneath the buttons it
// overlaps; okButton is listed before cancelButton and lies on top of it.
// clang-format off
constexpr Placement kSample[] = {
    {.name = "caption", .bind = To<&SampleControls::caption>, .kind = Label, .left = 0, .top = 0,
     .width = 1500, .height = 300, .caption = "おしらせ", .tabOrder = 1},
    {.name = "okButton", .bind = To<&SampleControls::okButton>, .kind = Button, .left = 300,
     .top = 0, .width = 1500, .height = 450, .caption = "はい", .helpTopic = 7, .tabOrder = 3},
    {.name = "cancelButton", .bind = To<&SampleControls::cancelButton>, .kind = Button,
     .left = 600, .top = 150, .width = 1500, .height = 450, .caption = "いいえ", .tabOrder = 0},
    {.name = "hiddenButton", .bind = To<&SampleControls::hiddenButton>, .kind = Button,
     .left = 2250, .top = 0, .width = 600, .height = 300, .style = kHidden},
    {.name = "disabledButton", .bind = To<&SampleControls::disabledButton>, .kind = Button,
     .left = 2250, .top = 300, .width = 600, .height = 300, .style = kDisabled},
    {.name = "quietButton", .bind = To<&SampleControls::quietButton>, .kind = Button,
     .left = 2250, .top = 600, .width = 600, .height = 150, .style = kNoTabStop, .tabOrder = 5},
    {.name = "panel", .bind = To<&SampleControls::panel>, .kind = Frame, .left = 0, .top = 750,
     .width = 3000, .height = 1500, .helpTopic = 40},
    {.name = "divider", .bind = To<&SampleControls::divider>, .kind = Line, .left = 0, .top = 720,
     .width = 3000, .height = 720},
    {.name = "amountBox", .bind = To<&SampleControls::amountBox>, .kind = TextBox,
     .container = "panel", .left = 120, .top = 240, .width = 1500, .height = 450,
     .fontPoints = 24, .style = kBold | kRightAlign, .tabOrder = 2},
    {.name = "innerPanel", .kind = Frame, .container = "panel", .left = 1800, .top = 120,
     .width = 1050, .height = 1200},
    {.name = "deepButton", .bind = To<&SampleControls::deepButton>, .kind = Button,
     .container = "innerPanel", .left = 120, .top = 240, .width = 600, .height = 375,
     .tabOrder = 4},
    {.name = "ownTopicButton", .bind = To<&SampleControls::ownTopicButton>, .kind = Button,
     .container = "panel", .left = 120, .top = 900, .width = 600, .height = 375, .helpTopic = 41},
    // Two cells that meet: they must still meet at any scale.
    {.name = "leftCell", .bind = To<&SampleControls::leftCell>, .kind = Button,
     .container = "panel", .left = 15, .top = 15, .width = 15, .height = 15},
    {.name = "rightCell", .bind = To<&SampleControls::rightCell>, .kind = Button,
     .container = "panel", .left = 30, .top = 15, .width = 15, .height = 15},
    {.name = "marks(1)", .bind = ToElement<&SampleControls::marks, 1>, .kind = Label,
     .left = 2250, .top = 450, .width = 150, .height = 150},
    {.name = "marks(0)", .bind = ToElement<&SampleControls::marks, 0>, .kind = Label,
     .left = 2400, .top = 450, .width = 150, .height = 150},
    {.name = "cells(1,0)", .bind = ToGrid<&SampleControls::cells, 1, 0>, .kind = Label,
     .left = 2550, .top = 450, .width = 150, .height = 150},
    {.name = "listed(0)", .bind = AppendTo<&SampleControls::listed>, .kind = Button,
     .left = 2700, .top = 450, .width = 150, .height = 150},
    {.name = "listed(1)", .bind = AppendTo<&SampleControls::listed>, .kind = Button,
     .left = 2850, .top = 450, .width = 150, .height = 150},
    {.name = "notAButton", .bind = To<&SampleControls::mistyped>, .kind = Label, .left = 0,
     .top = 450, .width = 150, .height = 150},
};

// A heading with three children found by their parent's name, kept in table order; the caption "-"
// turns an entry into a separator, as menu() checks.
constexpr MenuPlacement kSampleMenu[] = {
    {.name = "settingsHeading", .bind = To<&SampleControls::settingsHeading>, .caption = "せってい"},
    {.name = "soundAction", .bind = To<&SampleControls::soundAction>, .caption = "おと",
     .parent = "settingsHeading", .checkable = true, .checked = true},
    {.name = "separator", .bind = To<&SampleControls::separator>, .caption = "-",
     .parent = "settingsHeading"},
    {.name = "lockedAction", .bind = To<&SampleControls::lockedAction>, .caption = "ロック",
     .parent = "settingsHeading", .enabled = false},
};
// clang-format on

constexpr WindowDesign kSampleWindow{
    .name = "sampleWindow",
    .caption = "ためし",
    .clientWidth = 3000,
    .clientHeight = 2250,
    .border = WindowBorder::FixedDialog,
    .controls = kSample,
};

// The sample window built on a fresh client area.
struct Built {
    // The same widget serves as window and client area, so the title and the client size both land
    // on it.
    std::unique_ptr<QWidget> client = std::make_unique<QWidget>();
    SampleControls ui;
    Built() {
        // applyWindow gives the client its name, title and size (3000 × 2250 twips, 200 × 150
        // pixels); build then places the controls and fills ui.
        FormBuilder::applyWindow(kSampleWindow, client.get(), client.get());
        FormBuilder::build(kSampleWindow, client.get(), ui);
    }
};

// A widget's place in its parent's children list; Qt stacks later siblings above earlier ones, so
// a larger index lies on top. The widget must have a parent.
int indexAmongSiblings(const QWidget* widget) {
    return static_cast<int>(widget->parentWidget()->children().indexOf(widget));
}

}  // namespace

class FormBuilderTest final : public QObject {
    Q_OBJECT

private slots:
    void twipsRound_data();
    void twipsRound();
    void captionsAndFonts();
    void labelsLieBeneathButtons();
    void tabOrderFollowsTheNumbers();
    void hiddenAndDisabled();
    void helpTopicsComeFromTheParents();
    void bindsIntoTheTypedStruct();
    void menu();
    void scaleFactor();
    void edgesThatMeetStayMet_data();
    void edgesThatMeetStayMet();
};

// Each row places a probe at the same twips for left and top and gives the pixels expected after
// rescaling by the factor.
void FormBuilderTest::twipsRound_data() {
    QTest::addColumn<int>("twips");
    QTest::addColumn<double>("factor");
    QTest::addColumn<int>("pixels");

    // Fifteen twips make a pixel; the nearest pixel wins, halves away from zero.
    QTest::newRow("0") << 0 << 1.0 << 0;
    // At 15 twips a pixel, 7 is 0.47 pixel and 8 is 0.53; 22 is 1.47 and 23 is 1.53.
    QTest::newRow("7 rounds down") << 7 << 1.0 << 0;
    QTest::newRow("8 rounds up") << 8 << 1.0 << 1;
    QTest::newRow("22 rounds down") << 22 << 1.0 << 1;
    QTest::newRow("23 rounds up") << 23 << 1.0 << 2;
    QTest::newRow("an inch") << 1440 << 1.0 << 96;
    QTest::newRow("-7 rounds to zero") << -7 << 1.0 << 0;
    // Rounding is symmetric about zero: -8 twips is -0.53 pixel and becomes -1, not 0.
    QTest::newRow("-8 rounds away from zero") << -8 << 1.0 << -1;
    QTest::newRow("-22") << -22 << 1.0 << -1;
    QTest::newRow("-23") << -23 << 1.0 << -2;
    // Scaled, the designed pixels are multiplied and rounded once.
    QTest::newRow("7.5 rounds up") << 75 << 1.5 << 8;
    // -75 twips are -5 designed pixels; times 1.5 gives -7.5, which goes to -8.
    QTest::newRow("-7.5 rounds away from zero") << -75 << 1.5 << -8;
    QTest::newRow("0.5 rounds up") << 15 << 0.5 << 1;
    QTest::newRow("-0.5 rounds away from zero") << -15 << 0.5 << -1;
    // 75 twips are 5 designed pixels; times 0.5 gives 2.5, which goes to 3.
    QTest::newRow("2.5 rounds up") << 75 << 0.5 << 3;
    // 8 twips round first to 1 designed pixel, then 1 × 2 = 2; scaling the twips first would give
    // 16 / 15 = 1.07, that is 1.
    QTest::newRow("the twips are not scaled") << 8 << 2.0 << 2;
}

// A control placed at the twips, seen through the builder and the scaler.
void FormBuilderTest::twipsRound() {
    QFETCH(int, twips);
    QFETCH(double, factor);
    QFETCH(int, pixels);

    // Width and height take the magnitude, so a negative position still gets a size that is not
    // negative.
    const int size = std::abs(twips);
    const Placement placement[] = {{.name = "probe",
                                    .kind = Button,
                                    .left = twips,
                                    .top = twips,
                                    .width = size,
                                    .height = size}};
    // 1500 twips square, a 100-pixel client area.
    const WindowDesign window{
        .name = "probeWindow", .clientWidth = 1500, .clientHeight = 1500, .controls = placement};
    QWidget client;
    // No probe placement has a bind, so nothing is written into this struct.
    SampleControls unused;
    FormBuilder::build(window, &client, unused);
    // Run at factor 1.0 too; those rows expect the designed pixels unchanged.
    FormBuilder::rescale(&client, factor);
    auto* probe = client.findChild<QPushButton*>(QStringLiteral("probe"));
    QVERIFY(probe);
    QCOMPARE(probe->x(), pixels);
    QCOMPARE(probe->y(), pixels);
    // The size equals |twips| and rounds the same way as the position, so at factor 1 it is
    // |pixels|; scaled sizes follow edges instead and are not checked here.
    if (factor == 1.0) {
        QCOMPARE(probe->size(), QSize(std::abs(pixels), std::abs(pixels)));
    }
}

void FormBuilderTest::captionsAndFonts() {
    Built built;
    const SampleControls& ui = built.ui;
    QCOMPARE(built.client->objectName(), QStringLiteral("sampleWindow"));
    QCOMPARE(built.client->windowTitle(), QStringLiteral("ためし"));
    QCOMPARE(built.client->size(), QSize(200, 150));
    QCOMPARE(ui.caption->text(), QStringLiteral("おしらせ"));
    QCOMPARE(ui.okButton->text(), QStringLiteral("はい"));
    QCOMPARE(ui.okButton->objectName(), QStringLiteral("okButton"));
    // okButton: 300, 0, 1500, 450 twips divided by 15 give 20, 0, 100, 30.
    QCOMPARE(ui.okButton->geometry(), QRect(20, 0, 100, 30));
    QCOMPARE(ui.amountBox->parentWidget(), ui.panel);
    // Placed inside panel, so 120 and 240 twips are measured from the panel's corner: 8, 16.
    QCOMPARE(ui.amountBox->geometry(), QRect(8, 16, 100, 30));
    QCOMPARE(ui.amountBox->font().pixelSize(), 32);  // 24 points at 96 dots per inch
    QVERIFY(ui.amountBox->font().bold());
    QCOMPARE(ui.amountBox->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    QVERIFY(!ui.okButton->font().bold());
    // For a line, the four fields read as two end points: (0, 720) and (3000, 720) twips give (0,
    // 48) to (200, 48).
    QCOMPARE(ui.divider->line(), QLine(0, 48, 200, 48));
}

void FormBuilderTest::labelsLieBeneathButtons() {
    Built built;
    const SampleControls& ui = built.ui;
    built.client->show();
    QVERIFY(QTest::qWaitForWindowExposed(built.client.get()));

    // Listed first, the label still lies beneath the button that overlaps it.
    QVERIFY(indexAmongSiblings(ui.okButton) > indexAmongSiblings(ui.caption));
    // The label spans x 0–100 and okButton x 20–120, both from y 0; (30, 5) lies in both and hits
    // the button, (5, 5) only the label.
    QCOMPARE(built.client->childAt(30, 5), ui.okButton);
    QCOMPARE(built.client->childAt(5, 5), ui.caption);
    // Of two buttons, the first listed lies on top.
    QVERIFY(indexAmongSiblings(ui.okButton) > indexAmongSiblings(ui.cancelButton));
    // okButton spans 20–120 × 0–30 and cancelButton 40–140 × 10–40; (60, 20) lies in both, (130,
    // 35) only in cancel.
    QCOMPARE(built.client->childAt(60, 20), ui.okButton);
    QCOMPARE(built.client->childAt(130, 35), ui.cancelButton);
    // Within a container the same holds; containers stack with their siblings.
    QVERIFY(indexAmongSiblings(ui.amountBox) > indexAmongSiblings(ui.ownTopicButton));
    QVERIFY(indexAmongSiblings(ui.ownTopicButton) > indexAmongSiblings(ui.leftCell));
    QVERIFY(indexAmongSiblings(ui.marks[1]) < indexAmongSiblings(ui.listed[0]));
}

void FormBuilderTest::tabOrderFollowsTheNumbers() {
    Built built;
    const SampleControls& ui = built.ui;
    // Numbered 0 cancel, 1 the label, 2 amount, 3 ok, 4 the button two containers down, 5 the
    // button out of the tab chain: the label takes no focus and is passed over.
    QCOMPARE(ui.cancelButton->nextInFocusChain(), ui.amountBox);
    QCOMPARE(ui.amountBox->nextInFocusChain(), ui.okButton);
    // deepButton sits two containers down yet still follows ok by its number 4.
    QCOMPARE(ui.okButton->nextInFocusChain(), ui.deepButton);
    QCOMPARE(ui.caption->focusPolicy(), Qt::NoFocus);
    // kNoTabStop leaves the button clickable but out of the tab chain, whatever its tab order of
    // 5.
    QCOMPARE(ui.quietButton->focusPolicy(), Qt::ClickFocus);
    QVERIFY(ui.okButton->focusPolicy() & Qt::TabFocus);
}

void FormBuilderTest::hiddenAndDisabled() {
    Built built;
    const SampleControls& ui = built.ui;
    // isVisible is true only once the window is shown, hence the show before these checks.
    built.client->show();
    QVERIFY(QTest::qWaitForWindowExposed(built.client.get()));
    QVERIFY(ui.hiddenButton->isHidden());
    QVERIFY(ui.hiddenButton->isEnabled());
    QVERIFY(!ui.disabledButton->isEnabled());
    QVERIFY(ui.disabledButton->isVisible());
    QVERIFY(ui.okButton->isVisible());
    QVERIFY(ui.okButton->isEnabled());
    // deepButton being visible shows that panel and innerPanel were shown with it.
    QVERIFY(ui.deepButton->isVisible());
    // A hidden control is not hit where it would lie.
    QVERIFY(built.client->childAt(ui.hiddenButton->geometry().center()) != ui.hiddenButton);
}

// helpTopicOf takes a control's own topic, else walks up its parents; with none found, or a null
// control, it gives 0.
void FormBuilderTest::helpTopicsComeFromTheParents() {
    Built built;
    const SampleControls& ui = built.ui;
    QCOMPARE(FormBuilder::helpTopicOf(ui.okButton), 7);
    QCOMPARE(FormBuilder::helpTopicOf(ui.panel), 40);
    QCOMPARE(FormBuilder::helpTopicOf(ui.amountBox), 40);
    // innerPanel has no topic, so the walk goes on to panel's 40.
    QCOMPARE(FormBuilder::helpTopicOf(ui.deepButton), 40);  // through a container without one
    QCOMPARE(FormBuilder::helpTopicOf(ui.ownTopicButton), 41);
    // Neither cancelButton nor the client carries a topic.
    QCOMPARE(FormBuilder::helpTopicOf(ui.cancelButton), 0);
    QCOMPARE(FormBuilder::helpTopicOf(nullptr), 0);
}

void FormBuilderTest::bindsIntoTheTypedStruct() {
    Built built;
    const SampleControls& ui = built.ui;
    const auto named = [&](const char* name) {
        return built.client->findChild<QWidget*>(QString::fromLatin1(name));
    };
    QCOMPARE(ui.okButton, named("okButton"));
    QCOMPARE(ui.panel, named("panel"));
    QCOMPARE(ui.amountBox, named("amountBox"));
    QCOMPARE(ui.deepButton, named("deepButton"));
    QCOMPARE(ui.divider, named("divider"));
    QCOMPARE(ui.marks[0], named("marks(0)"));
    QCOMPARE(ui.marks[1], named("marks(1)"));
    QCOMPARE(ui.cells[1][0], named("cells(1,0)"));
    QCOMPARE(ui.cells[0][0], nullptr);
    QCOMPARE(ui.cells[1][1], nullptr);
    QCOMPARE(ui.listed.size(), std::size_t{2});
    QCOMPARE(ui.listed[0], named("listed(0)"));
    QCOMPARE(ui.listed[1], named("listed(1)"));
    // A member of the wrong class is never handed a control.
    QVERIFY(named("notAButton"));
    // The label named notAButton is built, but a label cannot go into a QPushButton* member, so
    // mistyped stays null.
    QCOMPARE(ui.mistyped, nullptr);
    // A control without a member is still built.
    QVERIFY(named("innerPanel"));
}

void FormBuilderTest::menu() {
    QMenuBar bar;
    SampleControls ui;
    FormBuilder::buildMenu(kSampleMenu, &bar, ui);
    // Only the heading has no parent, so the bar carries just one action; its children go into its
    // submenu.
    QCOMPARE(bar.actions().size(), 1);
    QCOMPARE(bar.actions().constFirst(), ui.settingsHeading);
    QCOMPARE(ui.settingsHeading->text(), QStringLiteral("せってい"));
    QVERIFY(ui.settingsHeading->menu());
    QCOMPARE(ui.settingsHeading->menu()->actions(),
             (QList<QAction*>{ui.soundAction, ui.separator, ui.lockedAction}));
    QCOMPARE(ui.soundAction->text(), QStringLiteral("おと"));
    QVERIFY(ui.soundAction->isCheckable());
    QVERIFY(ui.soundAction->isChecked());
    QVERIFY(ui.soundAction->isEnabled());
    QVERIFY(ui.separator->isSeparator());
    QVERIFY(!ui.lockedAction->isEnabled());
    QVERIFY(!ui.lockedAction->isCheckable());
}

void FormBuilderTest::scaleFactor() {
    Built built;
    const SampleControls& ui = built.ui;
    QCOMPARE(FormBuilder::scaleOf(ui.okButton), 1.0);

    // rescale reaches nested controls: deepButton, inside two frames, reports the same factor as
    // okButton.
    FormBuilder::rescale(built.client.get(), 2.0);
    QCOMPARE(FormBuilder::scaleOf(ui.okButton), 2.0);
    QCOMPARE(FormBuilder::scaleOf(ui.deepButton), 2.0);
    QCOMPARE(built.client->size(), QSize(400, 300));
    // okButton's designed 20, 0, 100, 30 pixels doubled; the font's 32 pixels become 64.
    QCOMPARE(ui.okButton->geometry(), QRect(40, 0, 200, 60));
    QCOMPARE(ui.amountBox->geometry(), QRect(16, 32, 200, 60));
    QCOMPARE(ui.amountBox->font().pixelSize(), 64);
    QVERIFY(ui.amountBox->font().bold());
    QCOMPARE(ui.divider->line(), QLine(0, 96, 400, 96));
    // Hidden and disabled stay as they were.
    QVERIFY(ui.hiddenButton->isHidden());
    QVERIFY(!ui.disabledButton->isEnabled());

    // Back at factor 1 the window is as designed again.
    FormBuilder::rescale(built.client.get(), 1.0);
    QCOMPARE(FormBuilder::scaleOf(ui.okButton), 1.0);
    QCOMPARE(built.client->size(), QSize(200, 150));
    QCOMPARE(ui.okButton->geometry(), QRect(20, 0, 100, 30));
    QCOMPARE(ui.amountBox->font().pixelSize(), 32);
}

void FormBuilderTest::edgesThatMeetStayMet_data() {
    QTest::addColumn<double>("factor");
    // Factors with a fractional part are the ones where rounding each size on its own would fail.
    for (const double factor : {1.0, 1.5, 1.25, 2.5, 0.75}) {
        QTest::addRow("%g", factor) << factor;
    }
}

// Rounded one by one, a size would let neighbours overlap or part by a pixel.
void FormBuilderTest::edgesThatMeetStayMet() {
    QFETCH(double, factor);
    Built built;
    FormBuilder::rescale(built.client.get(), factor);
    // leftCell spans twips 15–30, rightCell 30–45. At 1.5, left 1.5 rounds to 2 and the shared
    // edge 3 stays 3, so leftCell must be 1 pixel wide; rounding its own width 1.5 to 2 would
    // overlap rightCell. At 0.75 the edges 0.75 and 1.5 give 1 and 2.
    QCOMPARE(built.ui.leftCell->geometry().right() + 1, built.ui.rightCell->geometry().left());
}

QTEST_MAIN(FormBuilderTest)
#include "formbuilder_test.moc"
