// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pictures/picturepainter.h"

#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QSvgRenderer>
#include <algorithm>
#include <utility>

#include "ui/pictures/pictureid.h"
#include "ui/pictures/picturesizes.h"
#include "ui/pictures/weavepainter.h"

namespace design {
namespace {

QString artPath(const char* name) {
    return QStringLiteral(":/design/art/%1.svg").arg(QLatin1String(name));
}

shop::MoneyKind moneyKindOf(const PictureId& id) {
    return shop::kAllKinds[static_cast<std::size_t>(id.kind)];
}

QString moneyArt(shop::MoneyKind kind, bool second) {
    QString path = artPath(sizes::picturesOf(kind).art);
    if (second) {
        path.insert(path.size() - 4, QLatin1Char('b'));
    }
    return path;
}

void paintArt(QPainter& painter, const QString& path, const QRectF& target) {
    QSvgRenderer renderer(path);
    renderer.render(&painter, target);
}

// A coin's art is square; on its picture it sits centred, as large as the shorter side allows.
QRectF coinSquare(const sizes::Pixels& canvas) {
    const int side = std::min(canvas.width, canvas.height);
    return QRectF((canvas.width - side) / 2.0, (canvas.height - side) / 2.0, side, side);
}

void paintMoneyArt(QPainter& painter, shop::MoneyKind kind, bool second) {
    const sizes::MoneyPictures& pictures = sizes::picturesOf(kind);
    const sizes::Pixels canvas = second ? pictures.second : pictures.picture;
    const QRectF target = kind == shop::MoneyKind::note1000
                              ? QRectF(0, 0, canvas.width, canvas.height)
                              : coinSquare(canvas);
    paintArt(painter, moneyArt(kind, second), target);
}

// A coin's art without its value (the group the art marks with id="value"): rim, field and
// decoration only.
QByteArray artWithoutValue(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    static const QRegularExpression kValue(QStringLiteral(R"(<g id="value"[^>]*>.*?</g>)"),
                                           QRegularExpression::DotMatchesEverythingOption);
    return QString::fromUtf8(file.readAll()).remove(kValue).toUtf8();
}

// The shadow a coin casts on the coin beneath it, which lies a step to the left: a dark band
// along the upper coin's edge, on the lower coin only. The silver coins' rims are nearly white;
// without it two of them side by side read as one, and a child counting by pointing counts one
// coin too few.
void paintShadowOn(QPainter& painter, const QRectF& beneath, const QRectF& above) {
    QPainterPath lower;
    lower.addEllipse(beneath);
    painter.save();
    painter.setClipPath(lower);
    painter.setPen(Qt::NoPen);
    // Two bands, the outer one lighter: a soft shadow with a sharp dark edge at the coin.
    const double side = above.width();
    for (const auto& [grow, alpha] : {std::pair{0.09, 70}, std::pair{0.05, 190}}) {
        painter.setBrush(QColor(40, 40, 40, alpha));
        painter.drawEllipse(
            above.adjusted(-side * grow * 1.5, -side * grow, side * grow * 0.5, side * grow));
    }
    painter.restore();
}

// Coins as tall as the canvas, evenly spaced from the left edge so that a full row reaches the
// right edge; each coin lies over the one before it and casts a shadow on it, so that every coin
// of the row can be counted. Only the top coin shows its value: of a covered coin no more than a
// strip at the left shows, and the first digit of its value there would read as another coin
// (the "1" of a covered 100-yen coin looks like a 1-yen coin), so the row would no longer read as
// so many coins of one kind.
void paintCoinRow(QPainter& painter, shop::MoneyKind kind, int count) {
    const sizes::Pixels canvas = sizes::picturesOf(kind).stackCanvas;
    const int length = sizes::stackLength(kind);
    const double side = canvas.height;
    const double step = length > 1 ? (canvas.width - side) / (length - 1) : 0.0;
    const QString art = moneyArt(kind, false);
    const auto place = [&](int i) { return QRectF(i * step, 0, side, side); };
    QSvgRenderer covered(artWithoutValue(art));
    for (int i = 0; i + 1 < count; ++i) {
        if (i > 0) {
            paintShadowOn(painter, place(i - 1), place(i));
        }
        covered.render(&painter, place(i));
    }
    if (count > 1) {
        paintShadowOn(painter, place(count - 2), place(count - 1));
    }
    QSvgRenderer top(art);
    top.render(&painter, place(count - 1));
}

}  // namespace

void paintMoney(QPainter& painter, const PictureId& id) {
    paintMoneyArt(painter, moneyKindOf(id), false);
}

void paintSecondRendering(QPainter& painter, const PictureId& id) {
    paintMoneyArt(painter, moneyKindOf(id), true);
}

void paintStack(QPainter& painter, const PictureId& id) {
    paintCoinRow(painter, moneyKindOf(id), id.count);
}

void paintGoods(QPainter& painter, const PictureId& id) {
    paintArt(painter, QStringLiteral(":/design/art/goods%1.svg").arg(id.kind),
             QRectF(0, 0, sizes::kGoodsPicture.width, sizes::kGoodsPicture.height));
}

void paintWalletTexture(QPainter& painter, const PictureId&) {
    paintWeave(painter, QSize(sizes::kWalletTexture.width, sizes::kWalletTexture.height));
}

void paintNamedArt(QPainter& painter, const char* art, const QRectF& target) {
    paintArt(painter, artPath(art), target);
}

}  // namespace design
