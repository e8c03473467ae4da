// SPDX-License-Identifier: GPL-3.0-or-later
// A panel that is shown is repainted whole, the controls in it with it: what the screen shows must
// be what a full repaint of the window paints, and only the opaque controls, which the panel's
// repaint leaves out, keep a repaint request of their own.
#include "ui/controls/wholerepaint.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <map>
#include <memory>

#include "tests/ui/onscreen.h"
#include "ui/controls/clickablepicture.h"
#include "ui/controls/framecontrol.h"

namespace {

// Counts the repaint requests each watched control is delivered.
class RequestCounter final : public QObject {
public:
    std::map<const QObject*, int> counts;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::UpdateLater) {
            ++counts[watched];
        }
        return false;
    }
};

}  // namespace

class WholeRepaintTest final : public QObject {
    Q_OBJECT
private slots:
    void aShownPanelShowsWhatAFullRepaintPaints_data();
    void aShownPanelShowsWhatAFullRepaintPaints();
};

void WholeRepaintTest::aShownPanelShowsWhatAFullRepaintPaints_data() {
    QTest::addColumn<bool>("pictureBox");
    QTest::newRow("frame") << false;
    QTest::newRow("picture box") << true;
}

void WholeRepaintTest::aShownPanelShowsWhatAFullRepaintPaints() {
    QFETCH(bool, pictureBox);
    auto window = std::make_unique<QWidget>();
    window->resize(320, 240);
    window->setAutoFillBackground(true);
    QWidget* panel = nullptr;
    if (pictureBox) {
        panel = new design::ClickablePicture(window.get(), {.opaque = true});
    } else {
        panel = new design::FrameControl(window.get(), true);
    }
    panel->setGeometry(20, 20, 280, 200);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, QColor(200, 230, 250));
    panel->setPalette(palette);
    // Inside: a label and a plain button (painted by the panel's repaint), an opaque label (painted
    // by its own request), and a frame within the frame with a label of its own.
    auto* label = new QLabel(QStringLiteral("もっているお金"), panel);
    label->setGeometry(10, 30, 120, 24);
    auto* button = new QPushButton(QStringLiteral("クリア"), panel);
    button->setGeometry(140, 30, 60, 26);
    auto* opaque = new QLabel(QStringLiteral("126"), panel);
    opaque->setAutoFillBackground(true);
    opaque->setGeometry(10, 70, 80, 30);
    auto* inner = new design::FrameControl(panel, true);
    inner->setGeometry(100, 80, 160, 100);
    auto* innerLabel = new QLabel(QStringLiteral("だいきん"), inner);
    innerLabel->setGeometry(10, 30, 100, 24);
    panel->hide();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    RequestCounter counter;
    for (QObject* inside : {static_cast<QObject*>(label), static_cast<QObject*>(button),
                            static_cast<QObject*>(opaque), static_cast<QObject*>(innerLabel)}) {
        inside->installEventFilter(&counter);
    }
    // The panel changes while hidden, as the wallet does between questions, and is shown.
    label->setText(QStringLiteral("もっているお金 125円"));
    panel->show();
    QTest::qWait(50);
    const QImage shown = onScreen(*window);
    window->repaint();
    QCOMPARE(shown, onScreen(*window));

    QCOMPARE(counter.counts[label], 0);
    QCOMPARE(counter.counts[button], 0);
    QCOMPARE(counter.counts[innerLabel], 0);
    QCOMPARE(counter.counts[opaque], 1);
}

QTEST_MAIN(WholeRepaintTest)
#include "wholerepaint_test.moc"
