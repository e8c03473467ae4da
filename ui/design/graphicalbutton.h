#pragma once

#include <QPushButton>
#include <optional>

#include "pictureset.h"

namespace design {

// A graphical button of a design: it paints its own back colour, and, when it has a picture, shows
// the picture centred on its face with the caption along the bottom edge.
class GraphicalButton final : public QPushButton {
    Q_OBJECT
public:
    explicit GraphicalButton(QWidget* parent);

    void setPicture(std::optional<PictureId> picture);
    std::optional<PictureId> picture() const { return m_picture; }

    // The window's scale factor: the picture on the face scales with it.
    void setScale(double factor);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::optional<PictureId> m_picture;
    double m_scale = 1.0;
};

}  // namespace design
