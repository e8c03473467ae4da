// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QPixmap>
#include <QPushButton>
#include <optional>

#include "ui/pictures/pictureid.h"

namespace design {

// A button of a design. A graphical one paints its designed back colour flat, with a dark border
// and a raised edge that sinks when pressed, and, when it has a picture, shows the picture on its
// face with the caption along the bottom edge; a disabled one fades its colour and greys its
// picture. Other buttons keep the toolkit's look. Every button marks the keyboard focus clearly.
class GraphicalButton final : public QPushButton {
    Q_OBJECT
public:
    explicit GraphicalButton(QWidget* parent);

    void setPicture(std::optional<PictureId> picture);
    std::optional<PictureId> picture() const { return m_picture; }

    // Whether the button paints its back colour (the palette's button colour) itself.
    void setGraphical(bool graphical);
    bool isGraphical() const { return m_graphical; }

    // The window's scale factor: the picture on the face scales with it.
    void setScale(double factor);

    // Renders ahead the picture a button of this size, caption font and scale would show, so
    // that its first paint at that scale finds it ready.
    QPixmap preparePicture(const PictureId& id, QSize size, const QFont& font, double factor) const;

    // The picture as the face shows it now, before a disabled button greys it; null without one.
    QPixmap shownPicture() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void paintFace(QPainter& painter, bool down) const;
    void paintPicture(QPainter& painter, const QRect& area, bool down) const;
    QPixmap fittedPicture(const PictureId& id, const QRect& area, double factor) const;

    void paintOpaque();
    void paintWhole(QPainter& painter, bool down) const;

    std::optional<PictureId> m_picture;
    bool m_graphical = false;
    double m_scale = 1.0;
};

}  // namespace design
