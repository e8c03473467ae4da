// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QLabel>
#include <memory>

class QPainter;

namespace design {

// A label of a design. Plain texts are kept as painted by the shop's style; a rich text is laid out
// as a document and drawn line by line at every repaint, which costs more than all else in the
// window it stands in. Where it stands on one plain colour, this label keeps its rich text as
// painted over that colour and copies it from then on: the same pixels, painted by a twin label
// that is never shown, with the same text, font, colours, frame and size.
class KeptLabel final : public QLabel {
    Q_OBJECT
public:
    explicit KeptLabel(const QString& text, QWidget* parent);
    ~KeptLabel() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Everything the kept painting depends on.
    struct Look {
        QString text;
        QFont font;
        QSize size;
        qint64 palette = 0;
        QRgb background = 0;
        qreal ratio = 0;
        QImage::Format format = QImage::Format_Invalid;
        int dpi = 0;
        bool enabled = true;
        Qt::Alignment alignment;
        bool wordWrap = false;
        int margin = 0;
        int indent = 0;
        QMargins contents;
        int frameStyle = 0;
        int lineWidth = 0;
        int midLineWidth = 0;

        bool operator==(const Look&) const = default;
    };

    // The painting for the look, made by the twin like the target's device when the look is new.
    const QImage& keptPainting(const Look& look, const QPainter& target);

    std::unique_ptr<QLabel> m_twin;
    Look m_keptLook;
    QImage m_kept;
};

}  // namespace design
