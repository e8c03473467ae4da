// Writes one PNG with every picture of the set, each under its role name and pixel size, so the
// artwork can be looked over at a glance: ruskapo-contact-sheet [out.png] [device pixel ratio]

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QTextStream>
#include <algorithm>
#include <vector>

#include "ui/design/pictureset.h"

namespace {

constexpr int kSheetWidth = 1320;
constexpr int kMargin = 12;
constexpr int kCaption = 30;

struct Placed {
    design::PictureId id;
    QRect cell;
};

// Pictures flow left to right in rows; each role starts a new row so the series stay together.
std::vector<Placed> Layout(const std::vector<design::PictureId>& pictures, int* height) {
    std::vector<Placed> placed;
    int x = kMargin;
    int y = kMargin;
    int rowHeight = 0;
    design::Role previous = pictures.empty() ? design::Role::Money : pictures.front().role;
    int previousKind = -1;
    for (const design::PictureId& id : pictures) {
        const QSize size = design::PictureSize(id);
        const int width = std::max(size.width(), 120);
        const bool newSeries = id.role != previous ||
                               (id.role == design::Role::Stack && id.kind != previousKind);
        if (x + width + kMargin > kSheetWidth || (newSeries && x > kMargin)) {
            x = kMargin;
            y += rowHeight + kMargin;
            rowHeight = 0;
        }
        placed.push_back(Placed{id, QRect(x, y, width, size.height() + kCaption)});
        x += width + kMargin;
        rowHeight = std::max(rowHeight, size.height() + kCaption);
        previous = id.role;
        previousKind = id.kind;
    }
    *height = y + rowHeight + kMargin;
    return placed;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                 : QStringLiteral("ruskapo-contact-sheet.png");
    const qreal ratio = argc > 2 ? QString::fromLocal8Bit(argv[2]).toDouble() : 1.0;
    if (!(ratio > 0.0)) {
        QTextStream(stderr) << "device pixel ratio must be positive\n";
        return 2;
    }

    std::vector<design::PictureId> pictures = design::AllPictures();
    pictures.insert(pictures.begin() + 7, design::PictureId{design::Role::Stack, 0, 1});
    int height = 0;
    const std::vector<Placed> placed = Layout(pictures, &height);

    QImage sheet(QSize(kSheetWidth, height) * ratio, QImage::Format_RGB32);
    sheet.setDevicePixelRatio(ratio);
    sheet.fill(QColor(205, 210, 216));
    QPainter painter(&sheet);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(10);
    painter.setFont(font);
    for (const Placed& item : placed) {
        const QPixmap picture = design::PictureFor(item.id, ratio);
        const QSize size = design::PictureSize(item.id);
        painter.drawPixmap(item.cell.topLeft(), picture);
        painter.setPen(QColor(40, 40, 40));
        const QRect caption(item.cell.left(), item.cell.top() + size.height() + 2,
                            item.cell.width(), kCaption - 2);
        painter.drawText(caption, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                         QStringLiteral("%1\n%2 x %3")
                             .arg(design::RoleName(item.id))
                             .arg(size.width())
                             .arg(size.height()));
    }
    painter.end();
    if (!sheet.save(out)) {
        QTextStream(stderr) << "cannot write " << out << "\n";
        return 1;
    }
    QTextStream(stdout) << out << ": " << placed.size() << " pictures\n";
    return 0;
}
