// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/sentencebox.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>

#include "ui/controls/keptpainting.h"

namespace design {

namespace {

// The margin a text edit's document keeps on every side of its text, in pixels.
constexpr qreal kMargin = 1;
// Sentences whose paintings are kept: the shop's few sentences and the prices of recent questions.
constexpr std::size_t kMostKept = 8;
// Sentences remembered as seen once, so that a second showing keeps the painting.
constexpr std::size_t kMostSeenOnce = 16;

}  // namespace

SentenceBox::SentenceBox(QWidget* parent) : QWidget(parent) {
    setBackgroundRole(QPalette::Base);
    setForegroundRole(QPalette::Text);
    // Every pixel is painted by the box itself, its background with the sentence.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SentenceBox::setText(const QString& text) {
    if (text == m_text) {
        return;
    }
    m_text = text;
    // A screen reader reads the sentence as the box's name, and hears of each new one.
    setAccessibleName(text);
    update();
}

void SentenceBox::drawSentence(QPainter& painter) const {
    // Laid out as a text edit lays out one paragraph: wrapped at a word boundary or, where a word
    // does not fit, anywhere; each line's leading included; the margin at the left and the top.
    QTextLayout layout(m_text, font(), this);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal height = 0;
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) {
            break;
        }
        line.setLeadingIncluded(true);
        line.setLineWidth(width() - 2 * kMargin);
        line.setPosition(QPointF(kMargin, height));
        height += line.height();
    }
    layout.endLayout();
    painter.setPen(palette().color(foregroundRole()));
    layout.draw(&painter, QPointF(0, kMargin));
}

const QImage* SentenceBox::keptPainting(const QPainter& target) {
    const QImage::Format format = copyableFormat(&target);
    if (format == QImage::Format_Invalid || !copiesLandAlike(&target)) {
        return nullptr;
    }
    const qreal ratio = target.device()->devicePixelRatio();
    const QRgb ink = palette().color(foregroundRole()).rgba();
    const QRgb base = palette().color(backgroundRole()).rgba();
    // Every kept painting has the same size, ratio, format and colours (an active and an inactive
    // window may differ in them), so the newest one tells whether they still fit.
    if (!m_kept.empty()) {
        const Kept& newest = m_kept.front();
        if (newest.image.format() != format || newest.image.devicePixelRatio() != ratio ||
            newest.image.size() != size() * ratio || newest.ink != ink || newest.base != base) {
            m_kept.clear();
        }
    }
    const auto found = std::find_if(m_kept.begin(), m_kept.end(),
                                    [this](const Kept& kept) { return kept.text == m_text; });
    if (found != m_kept.end()) {
        std::rotate(m_kept.begin(), found, std::next(found));
        return &m_kept.front().image;
    }
    // A sentence shown for the first time may never come again (a new price): painted as it is.
    const auto seen = std::find(m_seenOnce.begin(), m_seenOnce.end(), m_text);
    if (seen == m_seenOnce.end()) {
        if (m_seenOnce.size() >= kMostSeenOnce) {
            m_seenOnce.pop_back();
        }
        m_seenOnce.push_front(m_text);
        return nullptr;
    }
    m_seenOnce.erase(seen);
    // The least recently shown painting gives up its image: same size and format, and painted on
    // before, so that no memory is handed back and asked for again with every new sentence.
    Kept kept;
    if (m_kept.size() >= kMostKept) {
        kept = std::move(m_kept.back());
        m_kept.pop_back();
        kept.image.fill(base);
    } else {
        kept.image = keptImage(size(), &target, format, base);
    }
    kept.text = m_text;
    kept.ink = ink;
    kept.base = base;
    {
        QPainter onCopy(&kept.image);
        onCopy.setRenderHints(target.renderHints());
        drawSentence(onCopy);
    }
    m_kept.push_front(std::move(kept));
    return &m_kept.front().image;
}

void SentenceBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (const QImage* kept = keptPainting(painter)) {
        drawKept(painter, event->region(), *kept);
        return;
    }
    painter.fillRect(rect(), palette().brush(backgroundRole()));
    drawSentence(painter);
}

void SentenceBox::changeEvent(QEvent* event) {
    switch (event->type()) {
        case QEvent::FontChange:
        case QEvent::PaletteChange:
        case QEvent::StyleChange:
        case QEvent::LayoutDirectionChange:
            m_kept.clear();
            update();
            break;
        default:
            break;
    }
    QWidget::changeEvent(event);
}

}  // namespace design
