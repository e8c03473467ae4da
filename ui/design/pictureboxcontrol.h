// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <optional>

#include "pictureset.h"

namespace design {

// A picture box of a design: a container that paints its picture from the top-left corner,
// unscaled, over its back colour. With auto-size it takes the picture's size plus its border.
class PictureBoxControl final : public QWidget {
    Q_OBJECT
public:
    PictureBoxControl(QWidget* parent, bool bordered, bool autoSize);

    void setPicture(std::optional<PictureId> picture);
    std::optional<PictureId> picture() const { return m_picture; }

    // The window's scale factor: the picture, and with auto-size the box, scale with it.
    void setScale(double factor);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int borderWidth() const { return m_bordered ? 1 : 0; }

    std::optional<PictureId> m_picture;
    bool m_bordered = false;
    bool m_autoSize = false;
    double m_scale = 1.0;
};

}  // namespace design
