// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <optional>

#include "pictureset.h"

namespace design {

// An image of a design: shows a picture from the set, takes a click, and can carry a thin frame.
// Without stretching it takes its picture's size and keeps its top-left corner; with stretching it
// keeps its designed size and scales the picture into it.
class ImageControl final : public QWidget {
    Q_OBJECT
public:
    explicit ImageControl(QWidget* parent, bool stretch);

    void setPicture(std::optional<PictureId> picture);
    std::optional<PictureId> picture() const { return m_picture; }
    bool hasPicture() const { return m_picture.has_value(); }

    void setFramed(bool framed);
    bool isFramed() const { return m_framed; }

    // The window's scale factor: the picture, and without stretching the control, scale with it.
    void setScale(double factor);
    double scale() const { return m_scale; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::optional<PictureId> m_picture;
    bool m_stretch = false;
    bool m_framed = false;
    double m_scale = 1.0;
    QSize m_pictureSize;  // designed pixels of the last picture shown unstretched
};

}  // namespace design
