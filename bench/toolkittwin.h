// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>
#include <utility>

namespace bench {

// A window of plain coloured controls in the shape of another window: the same size and window
// kind, and for every control of the original one plain control with its place, its colour, its
// nesting and whether it is hidden. Opening it costs what the toolkit alone takes to show, lay
// out and paint a window of that many controls over that many pixels, with none of the program's
// own painting: the floor under the original's opening on this machine.
class ToolkitTwin final : public QWidget {
public:
    explicit ToolkitTwin(const QWidget& original);

    // Whether this twin was made from that window, which still exists.
    bool isTwinOf(const QWidget& original) const { return m_original == &original; }
    // Hides and shows the twin's controls as the original's are now; the shape stays as built.
    void follow();

private:
    void copyShape(QWidget& twin, const QWidget& original);

    QPointer<const QWidget> m_original;
    // Each control of the original with its plain stand-in.
    QList<std::pair<QPointer<const QWidget>, QWidget*>> m_controls;
};

}  // namespace bench
