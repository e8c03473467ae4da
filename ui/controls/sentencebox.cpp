// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/sentencebox.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <string>
#include <utility>

#include "shop/phrases.h"

namespace design {

namespace {

// The margin a text edit's document keeps on every side of its text, in pixels.
constexpr qreal kMargin = 1;

// What a screen reader meets in the shop's sentence box: static text, as a label is, whose name
// and text are the sentence, with each character's place on the screen for a reader that follows
// the text as it reads. The box cannot be written in or selected, so it has no caret and no
// selection.
class SentenceBoxAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit SentenceBoxAccessible(SentenceBox* box);

    // The factory that gives every sentence box this interface; installed once by the box.
    static QAccessibleInterface* create(const QString& className, QObject* object);

    QString text(QAccessible::Text kind) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTextInterface
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    const SentenceBox* box() const;
};

SentenceBoxAccessible::SentenceBoxAccessible(SentenceBox* box)
    : QAccessibleWidget(box, QAccessible::StaticText) {}

QAccessibleInterface* SentenceBoxAccessible::create(const QString& className, QObject* object) {
    if (className == QLatin1String(SentenceBox::staticMetaObject.className())) {
        if (auto* box = qobject_cast<SentenceBox*>(object)) {
            return new SentenceBoxAccessible(box);
        }
    }
    return nullptr;
}

const SentenceBox* SentenceBoxAccessible::box() const {
    return static_cast<const SentenceBox*>(widget());
}

QString SentenceBoxAccessible::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Name) {
        return box()->text();
    }
    return QAccessibleWidget::text(kind);
}

void* SentenceBoxAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

void SentenceBoxAccessible::selection(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = 0;
}

QString SentenceBoxAccessible::text(int startOffset, int endOffset) const {
    const QString sentence = box()->text();
    const int length = static_cast<int>(sentence.size());
    startOffset = qBound(0, startOffset, length);
    endOffset = qBound(startOffset, endOffset, length);
    return sentence.mid(startOffset, endOffset - startOffset);
}

int SentenceBoxAccessible::characterCount() const {
    return static_cast<int>(box()->text().size());
}

QRect SentenceBoxAccessible::characterRect(int offset) const {
    const QRect inBox = box()->characterRect(offset);
    return inBox.isNull() ? QRect() : inBox.translated(box()->mapToGlobal(QPoint(0, 0)));
}

int SentenceBoxAccessible::offsetAtPoint(const QPoint& point) const {
    return box()->offsetAt(box()->mapFromGlobal(point));
}

QString SentenceBoxAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    // One run of the same font and colours: the whole sentence.
    *startOffset = offset >= 0 && offset < characterCount() ? 0 : -1;
    *endOffset = *startOffset == 0 ? characterCount() : -1;
    return QString();
}

}  // namespace

SentenceBox::SentenceBox(QWidget* parent) : QWidget(parent) {
    setBackgroundRole(QPalette::Base);
    setForegroundRole(QPalette::Text);
    // Every pixel is painted by the box itself, its background with the sentence.
    setAttribute(Qt::WA_OpaquePaintEvent);
    static const bool accessibleAsText = [] {
        QAccessible::installFactory(&SentenceBoxAccessible::create);
        return true;
    }();
    Q_UNUSED(accessibleAsText);
}

void SentenceBox::setText(const QString& text) {
    if (text == m_text) {
        return;
    }
    const QString before = std::exchange(m_text, text);
    m_phraseEnds.clear();
    const std::string sentence = m_text.toStdString();
    int end = 0;
    for (const std::string_view phrase : shop::phrasesOf(sentence)) {
        end += static_cast<int>(
            QString::fromUtf8(phrase.data(), static_cast<qsizetype>(phrase.size())).size());
        m_phraseEnds.push_back(end);
    }
    // A screen reader hears of each new sentence, as of a label's new text.
    if (QAccessible::isActive()) {
        QAccessibleTextUpdateEvent changed(this, 0, before, m_text);
        QAccessible::updateAccessibility(&changed);
        QAccessibleEvent renamed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
    }
    update();
}

QFont SentenceBox::sentenceFont() const {
    QTextLayout layout(m_text, font(), this);
    layOut(layout);
    return layout.font();
}

void SentenceBox::layOut(QTextLayout& layout) const {
    // The largest font, down to four fifths of the box's own, at which the phrases fit whole: a
    // long sentence is set a little smaller rather than broken inside a word ("ござい / ました").
    QFont trial = font();
    const int designed = trial.pixelSize() > 0 ? trial.pixelSize() : QFontInfo(trial).pixelSize();
    for (int pixels = designed; pixels * 5 >= designed * 4; --pixels) {
        trial.setPixelSize(pixels);
        layout.setFont(trial);
        if (layOutLines(layout, true)) {
            return;
        }
    }
    // A sentence whose phrases take more lines than the box holds even at the smallest font is
    // wrapped at the box's own font as a text edit wraps it, so that all of it stays in the box.
    layout.setFont(font());
    layOutLines(layout, false);
}

bool SentenceBox::layOutLines(QTextLayout& layout, bool byPhrases) const {
    // Wrapped at the end of the last phrase that fits or, where a phrase does not fit, as a text
    // edit wraps it: at a word boundary or anywhere; each line's leading included; the margin at
    // the left and the top.
    const QFont font = layout.font();
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal height = kMargin;
    bool broken = false;
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) {
            break;
        }
        line.setLeadingIncluded(true);
        const qreal lineWidth = width() - 2 * kMargin;
        line.setLineWidth(lineWidth);
        const int start = line.textStart();
        const int end = start + line.textLength();
        qreal width = lineWidth;
        const int phraseEnd =
            byPhrases && end < m_text.size() ? phraseEndFor(start, end, font, width, broken) : end;
        if (phraseEnd != end) {
            // A stop that hangs past the edge widens its line by as much.
            line.setLineWidth(width);
            line.setNumColumns(phraseEnd - start, width);
        }
        line.setPosition(QPointF(kMargin, height));
        height += line.height();
    }
    layout.endLayout();
    return height <= this->height() && !broken;
}

// Where a line from start, which the toolkit would end at end, ends instead: after the last whole
// phrase that fits. A full stop or comma that ends a phrase may hang past the edge by up to half
// its width, as Japanese print lets it, so that "ございました。" keeps its stop; width, the line's
// width on entry, is widened by as much. A phrase wider than the line is broken where the toolkit
// breaks it, and broken is set.
int SentenceBox::phraseEndFor(int start, int end, const QFont& font, qreal& width,
                              bool& broken) const {
    const QFontMetricsF metrics(font, this);
    const qreal lineWidth = width;
    int chosen = end;
    bool wholePhrase = false;
    for (const int phraseEnd : m_phraseEnds) {
        if (phraseEnd <= start) {
            continue;
        }
        const QString line = m_text.mid(start, phraseEnd - start);
        qreal hang = 0;
        if (line.endsWith(u'。') || line.endsWith(u'、')) {
            hang = metrics.horizontalAdvance(line.back()) / 2;
        }
        const qreal needed = metrics.horizontalAdvance(line);
        if (phraseEnd > end && needed > lineWidth + hang) {
            break;
        }
        chosen = phraseEnd;
        width = std::max(lineWidth, needed);
        wholePhrase = true;
    }
    if (!wholePhrase) {
        broken = true;
    }
    return wholePhrase ? chosen : end;
}

QRect SentenceBox::characterRect(int offset) const {
    if (offset < 0 || offset >= m_text.size()) {
        return QRect();
    }
    QTextLayout layout(m_text, font(), this);
    layOut(layout);
    const QTextLine line = layout.lineForTextPosition(offset);
    const qreal left = line.cursorToX(offset);
    const qreal right = line.cursorToX(offset + 1);
    return QRectF(QPointF(std::min(left, right), line.y()),
                  QPointF(std::max(left, right), line.y() + line.height()))
        .toAlignedRect();
}

int SentenceBox::offsetAt(QPoint point) const {
    QTextLayout layout(m_text, font(), this);
    layOut(layout);
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        if (point.y() >= line.y() && point.y() < line.y() + line.height() &&
            point.x() >= line.x() && point.x() < line.x() + line.naturalTextWidth()) {
            return line.xToCursor(point.x(), QTextLine::CursorOnCharacter);
        }
    }
    return -1;
}

void SentenceBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setClipRegion(event->region());
    painter.fillRect(rect(), palette().brush(backgroundRole()));
    QTextLayout layout(m_text, font(), this);
    layOut(layout);
    painter.setPen(palette().color(foregroundRole()));
    layout.draw(&painter, QPointF(0, 0));
}

void SentenceBox::changeEvent(QEvent* event) {
    switch (event->type()) {
        case QEvent::FontChange:
        case QEvent::PaletteChange:
        case QEvent::StyleChange:
        case QEvent::LayoutDirectionChange:
            update();
            break;
        default:
            break;
    }
    QWidget::changeEvent(event);
}

}  // namespace design
