// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkittwin.h"

#include <QPalette>

namespace bench {
namespace {

// Takes the colour the original fills its background with (the colour of its background role) as
// the twin's Window colour, and turns on auto-fill so the toolkit paints that colour behind the
// twin; the twin's other palette colours stay its own.
void paintLike(QWidget& twin, const QWidget& original) {
    QPalette palette = twin.palette();
    palette.setColor(QPalette::Window, original.palette().color(original.backgroundRole()));
    twin.setPalette(palette);
    twin.setAutoFillBackground(true);
}

}  // namespace

// With no parent and the original's window flags, the twin is a window of the same kind; its size
// is fixed at the original's size when it is built.
ToolkitTwin::ToolkitTwin(const QWidget& original)
    : QWidget(nullptr, original.windowFlags()), m_original(&original) {
    setWindowTitle(original.windowTitle() + QStringLiteral(" (toolkit twin)"));
    setFixedSize(original.size());
    paintLike(*this, original);
    copyShape(*this, original);
}

void ToolkitTwin::copyShape(QWidget& twin, const QWidget& original) {
    for (const QObject* child : original.children()) {
        // Windows of their own (a message box) are not part of the shape.
        if (!child->isWidgetType() || static_cast<const QWidget*>(child)->isWindow()) {
            continue;
        }
        const auto& control = *static_cast<const QWidget*>(child);
        auto* plain = new QWidget(&twin);
        plain->setGeometry(control.geometry());
        paintLike(*plain, control);
        // isHidden rather than isVisible: a control that is not hidden itself counts as shown even
        // while its window is not yet on screen.
        plain->setVisible(!control.isHidden());
        m_controls.append({&control, plain});
        copyShape(*plain, control);
    }
}

void ToolkitTwin::follow() {
    for (const auto& [control, plain] : m_controls) {
        if (control) {
            plain->setVisible(!control->isHidden());
        }
    }
}

}  // namespace bench
