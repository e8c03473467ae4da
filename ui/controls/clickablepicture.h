// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <optional>

#include "ui/pictures/pictureset.h"

namespace design {

// A picture of a design that a child can click (the images and picture boxes of the designs): it
// shows a picture from the set, takes a click or Space/Enter, and can carry a thin frame that the
// windows switch on and off to let the child count along.
class ClickablePicture final : public QWidget {
    Q_OBJECT
public:
    // How the control's size and its picture go together.
    enum class Sizing {
        toPicture,   // takes its picture's size (plus the border) and keeps its top-left corner;
                     // while blank it keeps the size of the picture it showed last
        stretched,   // keeps its designed size and scales the picture into it
        asDesigned,  // keeps its designed size; the picture is drawn from the top-left corner
    };
    struct Look {
        Sizing sizing = Sizing::asDesigned;
        bool bordered = false;  // a black line round the edge, the picture inside it
        bool opaque = false;    // the back colour fills what the picture leaves
    };

    ClickablePicture(QWidget* parent, Look look);

    void setPicture(std::optional<PictureId> picture);
    std::optional<PictureId> picture() const { return m_picture; }
    bool hasPicture() const { return m_picture.has_value(); }
    Sizing sizing() const { return m_look.sizing; }

    // The frame lies over the picture's edge and does not move it, unlike the border.
    void setFramed(bool framed);
    bool isFramed() const { return m_framed; }

    // The window's scale factor: the picture, and a control sized to its picture, scale with it.
    void setScale(double factor);
    double scale() const { return m_scale; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int borderWidth() const { return m_look.bordered ? 1 : 0; }
    void fitToPicture();

    Look m_look;
    std::optional<PictureId> m_picture;
    bool m_framed = false;
    double m_scale = 1.0;
    QSize m_pictureSize;  // designed pixels of the last picture shown, for Sizing::toPicture
};

}  // namespace design
