/*
 * Draws a picture button. Without a picture it paints as a plain push button; with one it draws
 * the style's bevel, then the picture centred in the face above any caption line, then the caption
 * and, when focused, a focus mark. The setters store their value and call update, so the change
 * shows on the next paint.
 */
#include "graphicalbutton.h"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "scaledpicture.h"

namespace design {

GraphicalButton::GraphicalButton(QWidget* parent) : QPushButton(parent) {}

void GraphicalButton::setPicture(std::optional<PictureId> picture) {
    m_picture = picture;
    update();
}

void GraphicalButton::setScale(double factor) {
    m_scale = factor;
    update();
}

void GraphicalButton::keyPressEvent(QKeyEvent* event) {
    // Enter presses a focused button as Space does, in every window, not only in dialogs.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Auto-repeat is skipped, so holding Enter clicks only once.
        if (!event->isAutoRepeat()) {
            animateClick();
        }
        return;
    }
    QPushButton::keyPressEvent(event);
}

void GraphicalButton::paintEvent(QPaintEvent* event) {
    if (!m_picture) {
        QPushButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    const QSize pictureSize = ScaledPictureSize(*m_picture, m_scale);
    const QFontMetrics metrics(font());
    const int captionHeight = text().isEmpty() ? 0 : metrics.height();
    // The face shrinks by 3 pixels on each side and, when there is a caption, by one font line at
    // the bottom, so the picture centres in the space left above the caption.
    const QRect face = rect().adjusted(3, 3, -3, -3 - captionHeight);
    QPoint corner(face.center().x() - pictureSize.width() / 2 + 1,
                  face.center().y() - pictureSize.height() / 2 + 1);
    // While pressed, the picture shifts one pixel down and right, so it sinks with the bevel.
    if (isDown()) {
        corner += QPoint(1, 1);
    }
    DrawScaledPicture(painter, corner, *m_picture, m_scale, devicePixelRatioF());
    if (captionHeight > 0) {
        const QRect captionRect(rect().left(), rect().bottom() - captionHeight - 2, width(),
                                captionHeight);
        const QPalette::ColorRole role = QPalette::ButtonText;
        painter.drawItemText(captionRect, Qt::AlignCenter, palette(), isEnabled(), text(), role);
    }
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(4, 4, -4, -4);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

}  // namespace design
