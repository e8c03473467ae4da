// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/layout/formbuilder.h"

#include <QAction>
#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "ui/controls/clickablepicture.h"
#include "ui/controls/framecontrol.h"
#include "ui/controls/graphicalbutton.h"
#include "ui/controls/linecontrol.h"
#include "ui/controls/sentencebox.h"
#include "ui/layout/designfont.h"
#include "ui/layout/designscaler.h"
#include "ui/units/twips.h"

namespace design {
namespace {

// A control with a non-zero help topic carries it under this dynamic property; helpTopicOf reads
// it back, walking up from a widget through its parents.
constexpr const char* kHelpTopicProperty = "helpTopic";

// Each twip value is converted on its own, so a control's size is rounded apart from its position.
QRect pixelRect(const Placement& p) {
    return {twipsToPixels(p.left), twipsToPixels(p.top), twipsToPixels(p.width),
            twipsToPixels(p.height)};
}

// Styles are bit flags; this is true when any bit of style is set in the placement, which for a
// single flag means that flag.
bool hasStyle(const Placement& p, Style style) {
    return (p.style & style) != 0;
}

// Labels, images and lines are drawn by their container, beneath its windowed controls.
bool isLightweight(ControlKind kind) {
    return kind == ControlKind::Label || kind == ControlKind::Image || kind == ControlKind::Line;
}

// An Unset colour leaves the palette the widget inherits. Any other colour is resolved against the
// widget's own palette, so the system roles follow that widget.
void setColour(QWidget* widget, QPalette::ColorRole role, const Colour& colour) {
    if (colour.role == ColourRole::Unset) {
        return;
    }
    QPalette palette = widget->palette();
    palette.setColor(role, FormBuilder::colourOf(colour, widget));
    widget->setPalette(palette);
}

// The designed back colour is used only on graphical buttons. Turning auto-default off keeps a
// focused button from becoming the dialog's default and answering Enter.
QWidget* makeButton(const Placement& p, QWidget* parent) {
    auto* button = new GraphicalButton(parent);
    button->setText(QString::fromUtf8(p.caption));
    if (hasStyle(p, kGraphical)) {
        setColour(button, QPalette::Button, p.back);
        button->setGraphical(true);
    }
    button->setAutoDefault(false);
    return button;
}

// Plain text keeps captions from being read as markup; the window code may switch a label to rich
// text itself. Without kOpaque no background is filled and the container shows through.
QWidget* makeLabel(const Placement& p, QWidget* parent) {
    auto* label = new QLabel(QString::fromUtf8(p.caption), parent);
    label->setAlignment((hasStyle(p, kRightAlign) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    if (hasStyle(p, kOpaque)) {
        label->setAutoFillBackground(true);
        setColour(label, QPalette::Window, p.back);
    }
    setColour(label, QPalette::WindowText, p.fore);
    if (hasStyle(p, kBorder)) {
        label->setFrameShape(QFrame::Box);
    }
    return label;
}

// Picks the control by style. Multi-line, read-only and borderless gives a SentenceBox; multi-line
// otherwise gives a QPlainTextEdit; anything else gives a QLineEdit. For example, a count box with
// kReadOnly | kRightAlign and no kMultiLine becomes a framed, read-only, right-aligned QLineEdit.
QWidget* makeTextBox(const Placement& p, QWidget* parent) {
    const QString text = QString::fromUtf8(p.caption);
    QWidget* box = nullptr;
    if (hasStyle(p, kMultiLine) && hasStyle(p, kReadOnly) && hasStyle(p, kNoBorder)) {
        // A box the program writes in and the child only reads.
        auto* sentence = new SentenceBox(parent);
        sentence->setText(text);
        box = sentence;
    } else if (hasStyle(p, kMultiLine)) {
        auto* edit = new QPlainTextEdit(text, parent);
        edit->setReadOnly(hasStyle(p, kReadOnly));
        edit->setFrameShape(hasStyle(p, kNoBorder) ? QFrame::NoFrame : QFrame::StyledPanel);
        // With both scroll bars off and a one-pixel margin, the text area fills the designed
        // rectangle the way a fixed box does.
        edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        edit->document()->setDocumentMargin(1);
        box = edit;
    } else {
        auto* edit = new QLineEdit(text, parent);
        edit->setReadOnly(hasStyle(p, kReadOnly));
        edit->setFrame(!hasStyle(p, kNoBorder));
        edit->setAlignment(hasStyle(p, kRightAlign) ? Qt::AlignRight | Qt::AlignVCenter
                                                    : Qt::AlignLeft | Qt::AlignVCenter);
        box = edit;
    }
    setColour(box, QPalette::Base, p.back);
    setColour(box, QPalette::Text, p.fore);
    return box;
}

QWidget* makeFrame(const Placement& p, QWidget* parent) {
    auto* frame = new FrameControl(parent, !hasStyle(p, kNoBorder));
    frame->setCaption(QString::fromUtf8(p.caption));
    setColour(frame, QPalette::Window, p.back);
    setColour(frame, QPalette::WindowText, p.fore);
    return frame;
}

// Picture boxes are always opaque and bordered unless kNoBorder. kAutoSize makes the box follow
// its picture's size instead of the designed one.
QWidget* makePictureBox(const Placement& p, QWidget* parent) {
    using Sizing = ClickablePicture::Sizing;
    auto* box = new ClickablePicture(
        parent, {.sizing = hasStyle(p, kAutoSize) ? Sizing::toPicture : Sizing::asDesigned,
                 .bordered = !hasStyle(p, kNoBorder),
                 .opaque = true});
    setColour(box, QPalette::Window, p.back);
    return box;
}

// An image is not given the opaque option and has a frame only with kBorder; kStretch fits the
// picture to the designed size.
QWidget* makeImage(const Placement& p, QWidget* parent) {
    using Sizing = ClickablePicture::Sizing;
    auto* image = new ClickablePicture(
        parent, {.sizing = hasStyle(p, kStretch) ? Sizing::stretched : Sizing::toPicture});
    image->setFramed(hasStyle(p, kBorder));
    return image;
}

// Every kind except Line returns from the switch. A line's width and height fields hold its second
// end point, not a size, which is why it is built as a QLine here. An unset fore colour draws it
// black.
QWidget* makeControl(const Placement& p, QWidget* parent) {
    switch (p.kind) {
        case ControlKind::Button:
            return makeButton(p, parent);
        case ControlKind::Label:
            return makeLabel(p, parent);
        case ControlKind::TextBox:
            return makeTextBox(p, parent);
        case ControlKind::Frame:
            return makeFrame(p, parent);
        case ControlKind::PictureBox:
            return makePictureBox(p, parent);
        case ControlKind::Image:
            return makeImage(p, parent);
        case ControlKind::Line:
            break;
    }
    const QLine line(twipsToPixels(p.left), twipsToPixels(p.top), twipsToPixels(p.width),
                     twipsToPixels(p.height));
    const QColor colour = p.fore.role == ColourRole::Unset ? QColor(Qt::black)
                                                           : FormBuilder::colourOf(p.fore, parent);
    return new LineControl(parent, line, colour);
}

// Only picture controls and graphical buttons take the design's picture; other kinds ignore it.
void applyPicture(const Placement& p, QWidget* control) {
    if (auto* picture = qobject_cast<ClickablePicture*>(control)) {
        picture->setPicture(p.picture);
    } else if (auto* button = qobject_cast<GraphicalButton*>(control)) {
        button->setPicture(p.picture);
    }
}

}  // namespace

// Maps design colour roles onto palette roles. The window background maps to Base, the colour of
// text boxes, not to Window; Unset falls through to Window. A null widget reads the application
// palette.
QColor FormBuilder::colourOf(const Colour& colour, const QWidget* widget) {
    const QPalette palette = widget ? widget->palette() : QApplication::palette();
    switch (colour.role) {
        case ColourRole::Rgb:
            return {colour.red, colour.green, colour.blue};
        case ColourRole::WindowBackground:
            return palette.color(QPalette::Base);
        case ColourRole::WindowText:
            return palette.color(QPalette::Text);
        case ColourRole::ButtonFace:
            return palette.color(QPalette::Button);
        case ColourRole::ButtonShadow:
            return palette.color(QPalette::Dark);
        case ColourRole::Highlight3D:
            return palette.color(QPalette::Light);
        case ColourRole::Unset:
            break;
    }
    return palette.color(QPalette::Window);
}

// Builds every placement in listed order, then sets stacking, then focus order, and last attaches
// a scaler. At factor 1.0 geometry and fonts come straight from the design; at any other factor
// the scaler places and sizes everything once all controls exist.
void FormBuilder::buildInto(const WindowDesign& design, QWidget* client, void* controls,
                            double factor) {
    // At another factor the scaler gives every control its place and font once all are made.
    const bool designed = factor == 1.0;
    // Containers are found by name while building; the window itself gets typed members.
    QHash<QString, QWidget*> made;
    // Keyed by container name, with the empty string for controls placed directly on the client,
    // so each container's children are stacked together.
    std::map<std::string, std::vector<const Placement*>> byContainer;
    std::vector<std::pair<int, QWidget*>> tabOrder;

    for (const Placement& p : design.controls) {
        QWidget* parent = *p.container ? made.value(QString::fromUtf8(p.container)) : client;
        Q_ASSERT_X(parent, "FormBuilder::Build", "a container is listed after its contents");
        // In a build without assertions, a control whose container is not yet made is left out
        // rather than built on a null parent.
        if (!parent) {
            continue;
        }
        QWidget* control = makeControl(p, parent);
        const QString name = QString::fromUtf8(p.name);
        control->setObjectName(name);
        // Lines get no geometry here, because makeControl already placed them from their end
        // points.
        if (designed && p.kind != ControlKind::Line) {
            control->setGeometry(pixelRect(p));
        }
        if (designed && p.fontPoints > 0) {
            control->setFont(designFont(p.fontPoints, hasStyle(p, kBold)));
        }
        applyPicture(p, control);
        if (hasStyle(p, kHidden)) {
            control->setVisible(false);
        }
        if (hasStyle(p, kDisabled)) {
            control->setEnabled(false);
        }
        if (hasStyle(p, kNoTabStop)) {
            control->setFocusPolicy(Qt::ClickFocus);
        }
        if (p.helpTopic != 0) {
            control->setProperty(kHelpTopicProperty, p.helpTopic);
        }
        if (p.tabOrder >= 0) {
            tabOrder.emplace_back(p.tabOrder, control);
        }
        // Lookups depend on names being unique: QHash replaces the earlier entry on a repeated
        // name, so a later container or the stacking pass would find only the last control.
        made.insert(name, control);
        // The binder casts to the member's class, so a placement bound to a member of another
        // class leaves that member null.
        if (p.bind) {
            p.bind(controls, control);
        }
        // Stores a pointer into the design's table, which is valid because designs live for the
        // program.
        byContainer[p.container].push_back(&p);
    }

    // Raising from the last listed to the first leaves the first on top; lightweight controls are
    // raised before the windowed ones so that they end beneath all of them.
    for (const auto& [container, placements] : byContainer) {
        // Raising puts a widget above its siblings, so the last one raised ends on top.
        // Lightweight controls are raised first and end below all windowed ones. In each pass the
        // list is walked backwards, so the first listed is raised last.
        for (bool lightweight : {true, false}) {
            for (auto it = placements.rbegin(); it != placements.rend(); ++it) {
                if (isLightweight((*it)->kind) == lightweight) {
                    made.value(QString::fromUtf8((*it)->name))->raise();
                }
            }
        }
    }

    // A stable sort keeps controls with equal numbers in the order they were listed.
    std::stable_sort(tabOrder.begin(), tabOrder.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // A label keeps its place in the design's numbering but never takes the focus; the toolkit
    // will not chain through it, so it is left out of the chain.
    std::erase_if(tabOrder,
                  [](const auto& entry) { return entry.second->focusPolicy() == Qt::NoFocus; });
    // Chains consecutive pairs; with fewer than two focusable controls no order is set.
    for (std::size_t i = 1; i < tabOrder.size(); ++i) {
        QWidget::setTabOrder(tabOrder[i - 1].second, tabOrder[i].second);
    }
    // The scaler is made even at factor 1.0 and parented to the client, so rescale can find it
    // later through DesignScaler::of; it takes over the name map.
    auto* scaler = new DesignScaler(design, std::move(made), client);
    if (!designed) {
        scaler->apply(factor);
    }
}

// Does nothing for a client that buildInto never built.
void FormBuilder::rescale(QWidget* client, double factor) {
    if (DesignScaler* scaler = DesignScaler::of(client)) {
        scaler->apply(factor);
    }
}

// Reads the factor from the top-level window, so any control inside it gives the same answer; it
// is 1.0 for a null widget or an unscaled window.
double FormBuilder::scaleOf(const QWidget* widget) {
    const QVariant factor =
        widget ? widget->window()->property(DesignScaler::kScaleProperty) : QVariant();
    return factor.isValid() ? factor.toDouble() : 1.0;
}

// Finds the largest multiple of 1/64 whose scaled size fits the room. For designed 400×300 in room
// 200×200: fit = min(200.5/400, 200.5/300) = 0.50125, steps = floor(32.08) = 32, so 32/64 = 0.5 is
// tried first and lowered one step at a time while it does not fit. Empty sizes give 1.0.
double FormBuilder::fittingFactor(QSize designed, QSize room) {
    if (designed.isEmpty() || room.isEmpty()) {
        return 1.0;
    }
    // Scaled sizes are rounded, so the first guess may overshoot the room by a pixel.
    constexpr double kSteps = 64.0;
    const double fit = std::min((room.width() + 0.5) / designed.width(),
                                (room.height() + 0.5) / designed.height());
    auto fits = [&](double factor) {
        return scalePixels(designed.width(), factor) <= room.width() &&
               scalePixels(designed.height(), factor) <= room.height();
    };
    // Never below one step: a room too small for even 1/64 still gets 1/64, whether or not it
    // fits.
    double steps = std::max(1.0, std::floor(fit * kSteps));
    while (steps > 1.0 && !fits(steps / kSteps)) {
        steps -= 1.0;
    }
    return steps / kSteps;
}

// The window type is cleared before one is chosen so that no earlier type mixes in. A fixed dialog
// border, or a window kept out of the taskbar, becomes a Qt::Dialog; any other becomes a
// Qt::Window.
void FormBuilder::applyWindow(const WindowDesign& design, QWidget* window, QWidget* client) {
    window->setObjectName(QString::fromUtf8(design.name));
    window->setWindowTitle(QString::fromUtf8(design.caption));
    window->setWindowIcon(programIcon());
    client->setFixedSize(twipsToPixels(design.clientWidth), twipsToPixels(design.clientHeight));
    client->setAutoFillBackground(true);
    setColour(client, QPalette::Window, design.back);

    // Not resizable, no minimize or maximize button, a close box.
    Qt::WindowFlags flags = window->windowFlags() & ~Qt::WindowType_Mask;
    flags |=
        (design.border == WindowBorder::FixedDialog || !design.inTaskbar) ? Qt::Dialog : Qt::Window;
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    flags &= ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    window->setWindowFlags(flags);
}

// Entries with an empty parent are headings on the bar; every other entry must come after its
// heading, since headings are found by name among those already added. A caption of "-" makes a
// separator, which still gets its name, flags and binding.
void FormBuilder::buildMenuInto(std::span<const MenuPlacement> menu, QMenuBar* bar,
                                void* controls) {
    QHash<QString, QMenu*> headings;
    for (const MenuPlacement& entry : menu) {
        const QString name = QString::fromUtf8(entry.name);
        const QString caption = QString::fromUtf8(entry.caption);
        if (!*entry.parent) {
            QMenu* heading = bar->addMenu(caption);
            heading->setObjectName(name);
            headings.insert(name, heading);
            if (entry.bind) {
                entry.bind(controls, heading->menuAction());
            }
            continue;
        }
        QMenu* heading = headings.value(QString::fromUtf8(entry.parent));
        Q_ASSERT(heading);
        QAction* action =
            caption == QLatin1String("-") ? heading->addSeparator() : heading->addAction(caption);
        action->setObjectName(name);
        action->setCheckable(entry.checkable);
        action->setChecked(entry.checked);
        action->setEnabled(entry.enabled);
        if (entry.bind) {
            entry.bind(controls, action);
        }
    }
}

// The nearest widget, itself or an ancestor, with the property gives the topic; 0 means none,
// since buildInto never stores a topic of 0.
int FormBuilder::helpTopicOf(const QWidget* widget) {
    for (; widget; widget = widget->parentWidget()) {
        const QVariant topic = widget->property(kHelpTopicProperty);
        if (topic.isValid()) {
            return topic.toInt();
        }
    }
    return 0;
}

}  // namespace design
