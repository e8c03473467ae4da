// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <utility>
#include <vector>

#include "ui/pictures/pictureid.h"

namespace design {

// The one owner of rendering pictures at a new scale. Rendering from the art takes long enough to
// hold up a frame, so it happens while the program waits for the child, one picture per turn of
// the event loop: a window drew a stand-in (see drawScaledPicture) because the picture was not
// rendered at its ratio yet; once rendered, every window repaints and the stand-ins give way.
// Other work for a new scale (the fonts for full screen) takes the turns the pictures leave.
class IdleRenderer final : public QObject {
    Q_OBJECT

public:
    // The program's one renderer, owned by the application.
    static IdleRenderer& instance();

    // Queues a picture shown as a stand-in for its rendering at a device pixel ratio. False when
    // it was rendered once already: then the picture set holds it, or it is too large for the
    // picture cache and is to be drawn from the art each time.
    bool sharpen(PictureId id, qreal devicePixelRatio);
    // Runs a step once per turn, after any picture waiting to be sharpened, until it returns
    // false; a new step replaces one still running.
    void prepareWhileIdle(std::function<bool()> step);

    // No stand-in waits for its rendering, and the windows have been asked to repaint.
    bool sharpened() const { return m_waiting.empty(); }
    // The step given to prepareWhileIdle() is done.
    bool prepared() const { return !m_step; }

signals:
    // The stand-ins shown have been rendered sharp.
    void standInsSharpened();

private:
    explicit IdleRenderer(QObject* parent);
    void renderNext();
    void repaintEveryWindow();

    QTimer m_turn;
    std::vector<std::pair<PictureId, qreal>> m_waiting;
    std::vector<std::pair<PictureId, qreal>> m_rendered;
    std::function<bool()> m_step;
};

}  // namespace design
