// SPDX-License-Identifier: GPL-3.0-or-later
// Writes one PNG with every picture of the set, each under its role name and pixel size, and two
// previews of the shop window built from them (the welcome state, and a question being paid with
// every panel up), so the artwork can be looked over at a glance:
//   ruskapo-contact-sheet [out.png] [device pixel ratio]

#include <QFont>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QTextStream>
#include <algorithm>
#include <vector>

#include "ui/pictures/pictureroles.h"
#include "ui/pictures/pictureset.h"

namespace {

using design::PictureId;
using design::Role;

// Width of the sheet in logical pixels; rows of pictures wrap before reaching it.
constexpr int kSheetWidth = 1660;
// Gap between cells and around the sheet's edges.
constexpr int kMargin = 12;
// Height kept under each picture for its two caption lines: role name, then pixel size.
constexpr int kCaption = 40;
// Logical size of each shop window preview; the preview is clipped to it and filled white within
// it.
constexpr QSize kClient(795, 554);

// A picture and the cell it occupies on the sheet: its own height plus kCaption, and at least 130
// wide so the caption has room.
struct Placed {
    PictureId id;
    QRect cell;
};

// Coins, second renderings, goods and each stack series keep to rows of their own; the scene
// pictures and the icon share one.
int seriesOf(const PictureId& id) {
    // Each kind of stack gets a group of its own, 10 plus the kind, so every stack series starts a
    // new row.
    if (id.role == Role::Stack) {
        return 10 + id.kind;
    }
    // Roles whose kind carries no meaning all share group 1 and so flow along one row.
    if (design::factsOf(id.role).kind == design::KindMeaning::Nothing) {
        return 1;
    }
    // Every other role is its own group, 20 plus its value, clear of group 1.
    return 20 + static_cast<int>(id.role);
}

// Pictures flow left to right in rows, a new row for each group.
std::vector<Placed> layOutPictures(const std::vector<PictureId>& pictures, int top, int* bottom) {
    // Cells are placed at x, y; rowHeight tracks the tallest cell of the current row so the next
    // row starts below it.
    std::vector<Placed> placed;
    int x = kMargin;
    int y = top;
    int rowHeight = 0;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const PictureId& id = pictures[i];
        const QSize size = design::pictureSize(id);
        const int width = std::max(size.width(), 130);
        const bool newSeries = i > 0 && seriesOf(id) != seriesOf(pictures[i - 1]);
        // A row is broken only when something already sits on it (x past the margin), so a picture
        // wider than the sheet still starts a row instead of leaving empty ones. With x at 1530
        // and a 130-wide cell, 1530 + 130 + 12 = 1672 exceeds 1660, so it moves to the next row.
        if (x > kMargin && (x + width + kMargin > kSheetWidth || newSeries)) {
            x = kMargin;
            y += rowHeight + kMargin;
            rowHeight = 0;
        }
        placed.push_back(Placed{id, QRect(x, y, width, size.height() + kCaption)});
        x += width + kMargin;
        rowHeight = std::max(rowHeight, size.height() + kCaption);
    }
    *bottom = y + rowHeight + kMargin;
    return placed;
}

// Sizes are in pixels, so the sheet's text does not change with the screen's dots per inch.
QFont sheetFont(const char* family, int pixels, bool bold = false) {
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// Dark grey 10-pixel text, wrapped at words, anchored top left in the given rectangle.
void caption(QPainter& painter, const QRect& rect, const QString& text) {
    painter.setFont(sheetFont("DejaVu Sans", 10));
    painter.setPen(QColor(40, 40, 40));
    painter.drawText(rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
}

// With a caption, draws a group box: an outline starting 6 pixels down, and the caption on a patch
// of the back colour that breaks the outline behind it, 4 pixels wider than the text and 14 high.
// Without one, only the fill.
void drawFrame(QPainter& painter, const QRect& rect, const QColor& back, const QString& caption,
               const QColor& captionColour = QColor(0, 0, 0)) {
    painter.fillRect(rect, back);
    if (!caption.isEmpty()) {
        painter.setPen(QColor(160, 160, 160));
        painter.drawRect(rect.adjusted(0, 6, -1, -1));
        painter.setFont(sheetFont("IPAPGothic", 12, true));
        const QRect text(rect.left() + 8, rect.top(),
                         painter.fontMetrics().horizontalAdvance(caption) + 4, 14);
        painter.fillRect(text, back);
        painter.setPen(captionColour);
        painter.drawText(text, Qt::AlignCenter, caption);
    }
}

// A plain button: fill, a grey one-pixel outline kept inside the rectangle, and a centred black
// caption.
void drawButton(QPainter& painter, const QRect& rect, const QColor& back, const QString& caption,
                int pixels = 12) {
    painter.fillRect(rect, back);
    painter.setPen(QColor(120, 120, 120));
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.setFont(sheetFont("IPAPGothic", pixels));
    painter.setPen(Qt::black);
    painter.drawText(rect, Qt::AlignCenter, caption);
}

// Draws the picture rendered for the given ratio at a logical position, at its own size.
void drawPicture(QPainter& painter, int x, int y, const PictureId& id, qreal ratio) {
    painter.drawPixmap(QPoint(x, y), design::pictureFor(id, ratio));
}

// The shop window as the layout places the pictures: the counter scene under the balloon, the
// help frame and the register labels, and with `paying` the tray, goods, wallet and price panels.
void drawShopWindow(QPainter& painter, const QPoint& at, bool paying, qreal ratio) {
    // Saved and restored so the translation and clip of the first preview do not carry into the
    // second.
    painter.save();
    painter.translate(at);
    painter.setClipRect(QRect(QPoint(0, 0), kClient));
    painter.fillRect(QRect(QPoint(0, 0), kClient), Qt::white);
    // The counter scene's origin; the register labels and help buttons are placed relative to it.
    const QPoint scene(128, 16);
    drawPicture(painter, scene.x(), scene.y(), PictureId{Role::CounterScene, 0, 0}, ratio);
    painter.setPen(Qt::black);
    painter.setFont(sheetFont("IPAPGothic", 24));
    painter.drawText(QRect(scene + QPoint(328, 144), QSize(113, 33)), Qt::AlignLeft | Qt::AlignTop,
                     paying ? QStringLiteral("だいきん") : QStringLiteral("ようこそ"));
    painter.setFont(sheetFont("IPAPGothic", 48));
    painter.drawText(QRect(scene + QPoint(336, 176), QSize(209, 49)), Qt::AlignRight | Qt::AlignTop,
                     paying ? QStringLiteral("1260円") : QStringLiteral("0円"));
    drawFrame(painter, QRect(scene + QPoint(480, 8), QSize(113, 97)), Qt::white,
              QStringLiteral("おたすけ"), QColor(255, 0, 0));
    drawButton(painter, QRect(scene + QPoint(496, 24), QSize(73, 33)), QColor(255, 255, 192),
               QStringLiteral("りょうがえ"), 16);
    drawButton(painter, QRect(scene + QPoint(496, 64), QSize(73, 33)), QColor(255, 255, 192),
               QStringLiteral("ヒント"));
    // The list frame is placed in window coordinates, not relative to the scene.
    drawFrame(painter, QRect(736, 16, 57, 497), Qt::white, QStringLiteral("リスト"),
              QColor(0, 0, 192));

    // The balloon text sits 72 pixels below the balloon's top, inset 3 pixels on each side of its
    // width.
    drawPicture(painter, 0, 96, PictureId{Role::SpeechBalloon, 0, 0}, ratio);
    painter.setPen(QColor(64, 64, 64));
    painter.setFont(sheetFont("IPAPGothic", 29));
    painter.drawText(
        QRect(16 + 3, 96 + 72, 153 - 6, 121), Qt::TextWordWrap,
        paying ? QStringLiteral("だいきんは、1260円です。") : QStringLiteral("いらっしゃいませ。"));
    drawButton(painter, QRect(56, 288, 81, 49), QColor(192, 255, 192), QStringLiteral("か　う"),
               16);

    // The paying panels are drawn after the welcome state, so where they overlap they cover the
    // scene and balloon.
    if (paying) {
        drawFrame(painter, QRect(24, 8, 577, 137), Qt::white, QStringLiteral("だす　おかね"));
        const QPoint tray(24, 8);
        // Unlike the other pictures, the money picture is scaled into a fixed 131 by 61 rectangle.
        painter.drawPixmap(QRect(tray + QPoint(8, 16), QSize(131, 61)),
                           design::pictureFor(PictureId{Role::Money, 0, 0}, ratio));
        drawPicture(painter, tray.x() + 144, tray.y() + 8, PictureId{Role::Stack, 1, 2}, ratio);
        drawPicture(painter, tray.x() + 8, tray.y() + 80, PictureId{Role::Stack, 2, 4}, ratio);
        drawPicture(painter, tray.x() + 248, tray.y() + 16, PictureId{Role::Stack, 3, 1}, ratio);
        drawPicture(painter, tray.x() + 320, tray.y() + 16, PictureId{Role::Stack, 4, 6}, ratio);

        // Three goods buttons, 112 pixels apart, show goods kinds 1, 4 and 7 (slot times 3 plus
        // 1).
        drawFrame(painter, QRect(88, 368, 337, 161), QColor(128, 255, 128), QString());
        for (int slot = 0; slot < 3; ++slot) {
            const QRect button(88 + 8 + slot * 112, 368 + 40, 97, 89);
            drawButton(painter, button, Qt::white, QString());
            drawPicture(painter, button.left() + 8, button.top() + 4,
                        PictureId{Role::Goods, slot * 3 + 1, 0}, ratio);
        }
        drawPicture(painter, 440, 256, PictureId{Role::WalletTexture, 0, 0}, ratio);
        drawButton(painter, QRect(448, 264, 121, 25), QColor(255, 192, 192),
                   QStringLiteral("もっているお金"), 14);
        drawButton(painter, QRect(584, 264, 41, 25), QColor(239, 239, 239),
                   QStringLiteral("クリア"));
        drawButton(painter, QRect(632, 264, 89, 25), QColor(192, 255, 192),
                   QStringLiteral("しはらう"));
        const QPoint wallet(448, 296);
        // The wallet's grey area is filled before its stacks so they are drawn over it.
        painter.fillRect(QRect(wallet, QSize(273, 241)), QColor(240, 240, 240));
        drawPicture(painter, wallet.x() + 8, wallet.y() + 0, PictureId{Role::Stack, 1, 1}, ratio);
        drawPicture(painter, wallet.x() + 8, wallet.y() + 72, PictureId{Role::Stack, 2, 7}, ratio);
        drawPicture(painter, wallet.x() + 112, wallet.y() + 16, PictureId{Role::Stack, 3, 2},
                    ratio);
        drawPicture(painter, wallet.x() + 8, wallet.y() + 128, PictureId{Role::Stack, 4, 10},
                    ratio);
        drawPicture(painter, wallet.x() + 176, wallet.y() + 16, PictureId{Role::Stack, 5, 1},
                    ratio);
        drawPicture(painter, wallet.x() + 8, wallet.y() + 192, PictureId{Role::Stack, 6, 3}, ratio);

        // A captionless panel drawn last, over everything beneath it.
        drawFrame(painter, QRect(216, 224, 161, 129), QColor(192, 192, 255), QString());
    }
    painter.restore();
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QString out =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("ruskapo-contact-sheet.png");
    // An unparsable ratio reads as 0; the check below rejects it, as it does negative values and
    // NaN.
    const qreal ratio = argc > 2 ? QString::fromLocal8Bit(argv[2]).toDouble() : 1.0;
    if (!(ratio > 0.0)) {
        QTextStream(stderr) << "device pixel ratio must be positive\n";
        return 2;
    }

    std::vector<PictureId> pictures = design::allPictures();
    // A kind-0 stack goes in after the first seven pictures; as a stack it forms a row of its own.
    pictures.insert(pictures.begin() + 7, PictureId{Role::Stack, 0, 1});
    int bottom = 0;
    const std::vector<Placed> placed = layOutPictures(pictures, kMargin, &bottom);
    const int iconsTop = bottom;
    // The icon row reserves the largest icon side, 256, plus a caption and a margin.
    const int windowsTop = iconsTop + 256 + kCaption + kMargin;
    const int height = windowsTop + kClient.height() + kCaption + kMargin;

    // The image is sized in device pixels and given the ratio, so all painting below stays in
    // logical coordinates.
    QImage sheet(QSize(kSheetWidth, height) * ratio, QImage::Format_RGB32);
    sheet.setDevicePixelRatio(ratio);
    sheet.fill(QColor(205, 210, 216));
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Placed& item : placed) {
        const QSize size = design::pictureSize(item.id);
        painter.drawPixmap(item.cell.topLeft(), design::pictureFor(item.id, ratio));
        // The caption starts 2 pixels under the picture, not under the widened cell's full height.
        caption(painter,
                QRect(item.cell.left(), item.cell.top() + size.height() + 2, item.cell.width(),
                      kCaption - 2),
                QStringLiteral("%1\n%2 x %3")
                    .arg(design::roleName(item.id))
                    .arg(size.width())
                    .arg(size.height()));
    }

    // The program icon at the sizes the desktop asks for.
    const QIcon icon = design::programIcon();
    int x = kMargin;
    // Each column is at least 60 wide for its caption: x runs 12, 84, 156, 228, 304, 444, ending
    // at 712.
    for (const int side : {16, 32, 48, 64, 128, 256}) {
        painter.drawPixmap(QPoint(x, iconsTop), icon.pixmap(QSize(side, side), ratio));
        caption(painter, QRect(x, iconsTop + side + 2, std::max(side, 60), kCaption),
                QStringLiteral("program icon\n%1 x %1").arg(side));
        x += std::max(side, 60) + kMargin;
    }

    drawShopWindow(painter, QPoint(kMargin, windowsTop), false, ratio);
    // The second preview starts at 2 × 12 + 795 = 819 and ends at 1614, within the sheet's width.
    drawShopWindow(painter, QPoint(2 * kMargin + kClient.width(), windowsTop), true, ratio);
    caption(painter, QRect(kMargin, windowsTop + kClient.height() + 2, kClient.width(), kCaption),
            QStringLiteral("shop window preview: welcome state"));
    caption(painter,
            QRect(2 * kMargin + kClient.width(), windowsTop + kClient.height() + 2, kClient.width(),
                  kCaption),
            QStringLiteral("shop window preview: paying, every panel up"));
    painter.end();
    // Exits with 1 when the image cannot be written, 2 on a bad ratio, 0 otherwise.
    if (!sheet.save(out)) {
        QTextStream(stderr) << "cannot write " << out << "\n";
        return 1;
    }
    // The count covers the placed pictures, including the inserted stack, but not the icons or
    // previews.
    QTextStream(stdout) << out << ": " << placed.size() << " pictures\n";
    return 0;
}
