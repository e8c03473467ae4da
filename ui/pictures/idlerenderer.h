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
// the event loop, for two reasons:
// - sharpen: a window drew a stand-in (see drawScaledPicture) because the picture was not rendered
//   at its ratio yet; once rendered, every window repaints and the stand-ins give way.
// - warm: the pictures of a scale the window may take next (full screen), rendered ahead so that
//   it shows them at once; stand-ins waiting to be sharpened go first.
class IdleRenderer final : public QObject {
    Q_OBJECT

public:
    // The program's one renderer, owned by the application.
    static IdleRenderer& instance();

    // Queues a picture shown as a stand-in for its rendering at a device pixel ratio. False when
    // it was rendered once already: then the picture set holds it, or it is too large for the
    // picture cache and is to be drawn from the art each time.
    bool sharpen(PictureId id, qreal devicePixelRatio);
    // Starts over with the pictures for one device pixel ratio, then runs `then` once per turn
    // until it returns false. The picture cache is made large enough to keep them alongside the
    // designed ones.
    void warm(std::vector<PictureId> pictures, qreal devicePixelRatio,
              std::function<bool()> then = {});

    // No stand-in waits for its rendering, and the windows have been asked to repaint.
    bool sharpened() const { return m_waiting.empty(); }
    // Everything asked of warm() is done.
    bool warmed() const { return m_nextWarm >= m_warm.size() && !m_then; }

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
    std::vector<PictureId> m_warm;
    std::size_t m_nextWarm = 0;
    qreal m_warmRatio = 1.0;
    std::function<bool()> m_then;
};

}  // namespace design
