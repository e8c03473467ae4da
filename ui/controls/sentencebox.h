// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>
#include <deque>

namespace design {

// The read-only, borderless box in which the shop writes what it says. It looks exactly like a
// plain text edit of the same font, colours and one-pixel margin, wrapped at the box's width, but
// it is only a sentence on a background: setting a sentence costs nothing until it is painted, and
// the painting of a sentence shown again is kept, so that from then on it costs one image copy. A
// text edit, by contrast, rebuilds a document, its cursor and its undo history on every sentence.
class SentenceBox final : public QWidget {
    Q_OBJECT
public:
    explicit SentenceBox(QWidget* parent);

    void setText(const QString& text);
    QString text() const { return m_text; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Draws the sentence as a text edit does, the top-left of the box at the painter's origin.
    void drawSentence(QPainter& painter) const;
    const QImage* keptPainting(const QPainter& target);

    QString m_text;
    // The paintings of the sentences last shown, newest first, for the present size, font,
    // colours and device ratio; anything that changes those empties it.
    struct Kept {
        QString text;
        QRgb ink = 0;
        QRgb base = 0;
        QImage image;
    };
    std::deque<Kept> m_kept;
    // Sentences painted once and not kept, newest first.
    std::deque<QString> m_seenOnce;
};

}  // namespace design
