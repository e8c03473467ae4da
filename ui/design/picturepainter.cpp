// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/design/picturepainter.h"

#include <QPainter>
#include <QRectF>
#include <QString>
#include <QSvgRenderer>
#include <algorithm>

#include "ui/design/pictureset.h"
#include "ui/design/picturesizes.h"
#include "ui/design/weavepainter.h"

namespace design {
namespace {

QString ArtPath(const char* name) {
    // For example, "coin5" becomes ":/design/art/coin5.svg".
    return QStringLiteral(":/design/art/%1.svg").arg(QLatin1String(name));
}

QString MoneyArt(int kind, bool second) {
    static constexpr const char* kNames[sizes::kMoneyKinds] = {
        "note1000", "coin500", "coin100", "coin50", "coin10", "coin5", "coin1"};
    QString path = ArtPath(kNames[kind]);
    if (second) {
        // path.size() - 4 is the position of ".svg", so the second rendering of "coin5.svg" is
        // "coin5b.svg".
        path.insert(path.size() - 4, QLatin1Char('b'));
    }
    return path;
}

void PaintArt(QPainter& painter, const QString& path, const QRectF& target) {
    // The renderer loads the file again on every call.
    QSvgRenderer renderer(path);
    renderer.render(&painter, target);
}

// A coin's art is square; on its picture it sits centred, as large as the shorter side allows.
QRectF CoinSquare(const sizes::Pixels& canvas) {
    const int side = std::min(canvas.width, canvas.height);
    // For a 40 x 30 canvas the side is 30, and the square sits at (5, 0).
    return QRectF((canvas.width - side) / 2.0, (canvas.height - side) / 2.0, side, side);
}

void PaintMoney(QPainter& painter, int kind, bool second) {
    const sizes::Pixels canvas = second ? sizes::kMoneySecond[kind] : sizes::kMoney[kind];
    // Kind 0, the note, stretches over its whole canvas; every other kind is a coin drawn in a
    // centred square.
    const QRectF target =
        kind == 0 ? QRectF(0, 0, canvas.width, canvas.height) : CoinSquare(canvas);
    PaintArt(painter, MoneyArt(kind, second), target);
}

// Coins as tall as the canvas, evenly spaced from the left edge so that a full row reaches the
// right edge; each coin lies over the one before it.
void PaintStack(QPainter& painter, int kind, int count) {
    const sizes::Pixels canvas = sizes::kStackCanvas[kind];
    const int length = sizes::kStackLength[kind];
    const double side = canvas.height;
    // For a 100 x 20 canvas and a length of 5, the step is (100 - 20) / 4 = 20, giving coins at x
    // = 0, 20, 40, 60 and 80 with the last one ending at 100. A length of 1 gives a step of 0.
    const double step = length > 1 ? (canvas.width - side) / (length - 1) : 0.0;
    // One renderer serves every coin in the stack, so the art is loaded only once.
    QSvgRenderer renderer(MoneyArt(kind, false));
    for (int i = 0; i < count; ++i) {
        // Later coins are drawn after earlier ones and so cover them.
        renderer.render(&painter, QRectF(i * step, 0, side, side));
    }
}

void PaintWhole(QPainter& painter, const char* name, const sizes::Pixels& canvas) {
    PaintArt(painter, ArtPath(name), QRectF(0, 0, canvas.width, canvas.height));
}

}  // namespace

void PaintPicture(QPainter& painter, const PictureId& id) {
    switch (id.role) {
        case Role::Money:
            PaintMoney(painter, id.kind, false);
            break;
        case Role::MoneySecond:
            PaintMoney(painter, id.kind, true);
            break;
        case Role::Stack:
            PaintStack(painter, id.kind, id.count);
            break;
        case Role::Goods:
            // The goods art is chosen by number: kind 3 uses goods3.svg at the fixed goods size.
            PaintArt(painter, QStringLiteral(":/design/art/goods%1.svg").arg(id.kind),
                     QRectF(0, 0, sizes::kGoodsPicture.width, sizes::kGoodsPicture.height));
            break;
        case Role::CounterScene:
            PaintWhole(painter, "scene", sizes::kCounterScene);
            break;
        case Role::WalletTexture:
            // The wallet texture is drawn by PaintWeave rather than from an SVG file.
            PaintWeave(painter, QSize(sizes::kWalletTexture.width, sizes::kWalletTexture.height));
            break;
        case Role::SpeechBalloon:
            PaintWhole(painter, "balloon", sizes::kSpeechBalloon);
            break;
        case Role::WindowIcon:
            PaintWhole(painter, "icon", sizes::kWindowIcon);
            break;
    }
}

}  // namespace design
