// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pictures/picturewarmer.h"

#include <QPixmapCache>
#include <QtMath>
#include <utility>

namespace design {
namespace {

// Kilobytes of 32-bit pixels the pictures take at a ratio.
int pictureKilobytes(const std::vector<PictureId>& pictures, qreal ratio) {
    qint64 bytes = 0;
    for (const PictureId& id : pictures) {
        const QSize size = pictureSize(id);
        bytes += qint64{qCeil(size.width() * ratio)} * qCeil(size.height() * ratio) * 4;
    }
    return static_cast<int>(bytes / 1024);
}

}  // namespace

PictureWarmer::PictureWarmer(QObject* parent) : QObject(parent) {
    m_turn.setInterval(0);
    connect(&m_turn, &QTimer::timeout, this, &PictureWarmer::renderNext);
}

void PictureWarmer::warm(std::vector<PictureId> pictures, qreal devicePixelRatio) {
    m_pictures = std::move(pictures);
    m_next = 0;
    m_ratio = devicePixelRatio;
    // Room for the designed pictures, the warmed ones and as much again for the pictures a window
    // renders at sizes in between.
    const int needed =
        2 * (pictureKilobytes(m_pictures, 1.0) + pictureKilobytes(m_pictures, m_ratio));
    if (QPixmapCache::cacheLimit() < needed) {
        QPixmapCache::setCacheLimit(needed);
    }
    m_turn.start();
}

void PictureWarmer::renderNext() {
    if (m_next >= m_pictures.size() && m_step && !m_step()) {
        m_step = nullptr;
    }
    if (isDone()) {
        m_turn.stop();
        emit done();
        return;
    }
    if (m_next < m_pictures.size()) {
        pictureFor(m_pictures[m_next++], m_ratio);
    }
}

}  // namespace design
