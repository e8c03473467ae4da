// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>
#include <utility>
#include <vector>

#include "ui/pictures/pictureset.h"

namespace design {

// Renders from the art, while the program waits for the child, the pictures a window has just
// shown as stand-ins (see drawScaledPicture), one per turn of the event loop, and then has every
// window repaint, so that the stand-ins give way to sharp pictures a moment after the first frame.
class PictureSharpener final : public QObject {
    Q_OBJECT
public:
    // The program's one sharpener, owned by the application.
    static PictureSharpener& instance();

    // Queues a picture for its rendering at a device pixel ratio. False when it was rendered
    // once already: then the picture set holds it, or it is too large for the picture cache and
    // is to be drawn from the art each time.
    bool sharpen(PictureId id, qreal devicePixelRatio);

    // Nothing waits for its rendering and the windows have been asked to repaint.
    bool isIdle() const { return m_waiting.empty(); }

signals:
    void sharpened();

private:
    explicit PictureSharpener(QObject* parent);
    void renderNext();

    QTimer m_turn;
    std::vector<std::pair<PictureId, qreal>> m_waiting;
    std::vector<std::pair<PictureId, qreal>> m_rendered;
};

}  // namespace design
