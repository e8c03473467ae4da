// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/keptlabel.h"

#include <QPaintEvent>
#include <QPainter>

#include "ui/controls/keptpainting.h"

namespace design {

KeptLabel::KeptLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

KeptLabel::~KeptLabel() = default;

void KeptLabel::paintEvent(QPaintEvent* event) {
    // AutoText counts as rich only when Qt::mightBeRichText guesses markup in the text, so plain
    // text in an AutoText label takes the ordinary path below.
    const bool rich = textFormat() == Qt::RichText ||
                      (textFormat() == Qt::AutoText && Qt::mightBeRichText(text()));
    // Only rich text with no pixmap and no focus is kept in an image; every other label is painted
    // by QLabel directly.
    if (!rich || !pixmap().isNull() || hasFocus()) {
        QLabel::paintEvent(event);
        return;
    }
    Look look;
    {
        // The probe painter lives in its own scope so that it has ended before the
        // QLabel::paintEvent call at the end opens a painter on the same widget.
        QPainter probe(this);
        // An edge of width() + height() is at least half of either side, so everyRun walks whole
        // rows and the backdrop must be one colour over the entire label, not just along its
        // borders.
        const std::optional<Backdrop> backdrop =
            copiesLandAlike(&probe) ? Backdrop::under(&probe, rect(), width() + height())
                                    : std::nullopt;
        const std::optional<QRgb> background = backdrop ? backdrop->plainColour() : std::nullopt;
        if (background) {
            const QImage::Format format = backdrop->format();
            // The look gathers everything that changes the label's pixels, including the
            // background colour, pixel ratio and vertical DPI, so that a change to any of them
            // makes keptPainting render again.
            look = {text(),        font(),
                    size(),        palette().cacheKey(),
                    *background,   probe.device()->devicePixelRatio(),
                    format,        probe.device()->logicalDpiY(),
                    isEnabled(),   alignment(),
                    wordWrap(),    margin(),
                    indent(),      contentsMargins(),
                    frameStyle(),  lineWidth(),
                    midLineWidth()};
            drawKept(probe, event->region(), keptPainting(look, probe));
            return;
        }
    }
    QLabel::paintEvent(event);
}

// Returns the cached image while the look is unchanged; otherwise it sets up an off-screen twin
// label with the same settings and renders it over a fresh image filled with the background.
const QImage& KeptLabel::keptPainting(const Look& look, const QPainter& target) {
    if (!m_kept.isNull() && look == m_keptLook) {
        return m_kept;
    }
    if (!m_twin) {
        // The twin is made on first use and reused; WA_DontShowOnScreen keeps it off screen while
        // still letting it render.
        m_twin = std::make_unique<QLabel>();
        m_twin->setAttribute(Qt::WA_DontShowOnScreen);
    }
    m_twin->setTextFormat(textFormat());
    m_twin->setText(look.text);
    m_twin->setFont(look.font);
    m_twin->setPalette(palette());
    m_twin->setEnabled(look.enabled);
    m_twin->setAlignment(look.alignment);
    m_twin->setWordWrap(look.wordWrap);
    m_twin->setMargin(look.margin);
    m_twin->setIndent(look.indent);
    // The frame first: a frame's width is part of the contents margins, which then take the
    // label's own whole.
    m_twin->setFrameStyle(look.frameStyle);
    m_twin->setLineWidth(look.lineWidth);
    m_twin->setMidLineWidth(look.midLineWidth);
    m_twin->setContentsMargins(look.contents);
    m_twin->setTextInteractionFlags(textInteractionFlags());
    m_twin->setOpenExternalLinks(openExternalLinks());
    m_twin->resize(look.size);

    // Filling with the backdrop colour first makes the twin's smoothed text edges blend with the
    // same colour they would meet on screen.
    m_kept = keptImage(look.size, &target, look.format, look.background);
    // An empty region renders the whole twin; with only DrawChildren set and no
    // DrawWindowBackground, the twin does not paint its own background over the fill.
    m_twin->render(&m_kept, QPoint(), QRegion(), QWidget::DrawChildren);
    // The look is stored only after rendering, so the early return above always hands back an
    // image made from that same look.
    m_keptLook = look;
    return m_kept;
}

}  // namespace design
