// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <vector>

#include "ui/pictures/pictureset.h"

namespace design {

// Renders pictures ahead of need, one per turn of the event loop while the program waits for the
// child, so that a window that grows to a new scale finds its pictures ready and repaints at once.
class PictureWarmer final : public QObject {
    Q_OBJECT
public:
    explicit PictureWarmer(QObject* parent);

    // Starts over with the pictures for one device pixel ratio; the picture cache is made large
    // enough to keep them alongside the designed ones.
    void warm(std::vector<PictureId> pictures, qreal devicePixelRatio);

    // After the pictures, one step per turn until a step returns false.
    void thenPrepare(std::function<bool()> step) { m_step = std::move(step); }

    bool isDone() const { return m_next >= m_pictures.size() && !m_step; }

signals:
    void done();

private:
    void renderNext();

    QTimer m_turn;
    std::vector<PictureId> m_pictures;
    std::function<bool()> m_step;
    std::size_t m_next = 0;
    qreal m_ratio = 1.0;
};

}  // namespace design
