// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pictures/weavepainter.h"

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QRectF>
#include <QSize>

namespace design {
namespace {

// Each cell holds two parallel strips of half its width, and neighbouring cells alternate between
// horizontal and vertical strips.
constexpr double kCell = 12.0;  // a square of two parallel strips
// Each strip is inset by half this gap on every side, so two neighbouring strips leave a whole gap
// between them.
constexpr double kGap = 0.8;    // the dark shadow between strips

const QColor kShadow(72, 36, 14);
const QColor kStripEdge(150, 82, 32);
const QColor kStripLight(232, 150, 78);
const QColor kStripMiddle(205, 118, 52);

// One strip seen from above: rounded across its width, and darker towards the ends where it
// dives under the crossing strips.
void paintStrip(QPainter& painter, const QRectF& strip, bool horizontal) {
    // The first gradient runs across the strip's width: top to bottom for a horizontal strip, left
    // to right for a vertical one.
    const QPointF acrossFrom = strip.topLeft();
    const QPointF acrossTo = horizontal ? strip.bottomLeft() : strip.topRight();
    QLinearGradient across(acrossFrom, acrossTo);
    across.setColorAt(0.0, kStripEdge);
    across.setColorAt(0.35, kStripLight);
    across.setColorAt(0.6, kStripMiddle);
    across.setColorAt(1.0, kStripEdge);
    painter.setPen(Qt::NoPen);
    painter.setBrush(across);
    painter.drawRoundedRect(strip, 1.2, 1.2);

    // A second pass runs along the strip's length over the same rounded shape, transparent between
    // 0.22 and 0.78 so that only the two ends darken.
    const QPointF alongTo = horizontal ? strip.topRight() : strip.bottomLeft();
    QLinearGradient along(strip.topLeft(), alongTo);
    along.setColorAt(0.0, QColor(60, 25, 5, 110));
    along.setColorAt(0.22, QColor(60, 25, 5, 0));
    along.setColorAt(0.78, QColor(60, 25, 5, 0));
    along.setColorAt(1.0, QColor(60, 25, 5, 110));
    painter.setBrush(along);
    painter.drawRoundedRect(strip, 1.2, 1.2);
}

}  // namespace

void paintWeave(QPainter& painter, const QSize& size) {
    // paintStrip changes the pen and brush, so the caller's painter state is saved here and
    // restored at the end.
    painter.save();
    // The whole area is filled with the shadow first, and it stays visible in the gaps between the
    // strips.
    painter.fillRect(QRectF(0, 0, size.width(), size.height()), kShadow);
    // The extra column covers a part cell at the edge: a width of 100 gives 8 whole cells, 96
    // pixels, so 9 columns are drawn.
    const int columns = static_cast<int>(size.width() / kCell) + 1;
    const int rows = static_cast<int>(size.height() / kCell) + 1;
    const double half = kCell / 2.0;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // The parity of row plus column gives a checkerboard, so each cell's strips cross
            // those of its four neighbours.
            const bool horizontal = (row + column) % 2 == 0;
            const double left = column * kCell;
            const double top = row * kCell;
            for (int strip = 0; strip < 2; ++strip) {
                // A horizontal cell of 12 gives two strips of 11.2 by 5.2, one at top plus 0.4 and
                // one at top plus 6.4.
                const QRectF rect = horizontal
                                        ? QRectF(left + kGap / 2, top + strip * half + kGap / 2,
                                                 kCell - kGap, half - kGap)
                                        : QRectF(left + strip * half + kGap / 2, top + kGap / 2,
                                                 half - kGap, kCell - kGap);
                paintStrip(painter, rect, horizontal);
            }
        }
    }
    painter.restore();
}

}  // namespace design
