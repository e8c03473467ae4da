// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>
#include <QWidget>
#include <vector>

class QTextLayout;

namespace design {

// The read-only, borderless box in which the shop writes what it says. It looks exactly like a
// plain text edit of the same font, colours and one-pixel margin, wrapped at the box's width, but
// it is only a sentence on a background: a text edit would rebuild a document, its cursor and its
// undo history on every sentence, and offer the child a caret in a box that cannot be written in.
// A screen reader meets it as a label: static text whose text is the sentence. Lines break between
// the sentence's phrases, never inside a word. A sentence whose phrases do not fit the box whole is
// set a little smaller, down to four fifths of the box's font; one that does not fit even then is
// wrapped at the box's font as a text edit wraps it, so that all of it stays in the box.
class SentenceBox final : public QWidget {
    Q_OBJECT
public:
    explicit SentenceBox(QWidget* parent);

    void setText(const QString& text);
    QString text() const { return m_text; }
    // Where the character at an offset of the sentence is drawn, in the box's pixels; null for an
    // offset outside the sentence.
    QRect characterRect(int offset) const;
    // The offset of the character drawn at a point of the box, or -1 where none is.
    int offsetAt(QPoint point) const;
    // The font the sentence is set in: the box's own, or the smaller one it fits whole in.
    QFont sentenceFont() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Lays the sentence out as a text edit lays out one paragraph, in the box's pixels, in
    // sentenceFont().
    void layOut(QTextLayout& layout) const;
    // False when the lines reach below the box or, by phrases, a phrase had to be broken.
    bool layOutLines(QTextLayout& layout, bool byPhrases) const;
    // Where a line ends by phrases; broken is set when no whole phrase fits it.
    int phraseEndFor(int start, int end, const QFont& font, qreal& width, bool& broken) const;

    QString m_text;
    std::vector<int> m_phraseEnds;  // offsets in the sentence where a line may end
};

}  // namespace design
