// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pictures/pictureset.h"

#include <QApplication>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>
#include <QtMath>
#include <algorithm>
#include <map>
#include <tuple>

#include "ui/pictures/picturepainter.h"
#include "ui/pictures/pictureroles.h"
#include "ui/pictures/picturesizes.h"
#include "ui/pictures/prerenderedpictures.h"

namespace design {
namespace {

bool isMoneyKind(int kind) {
    return kind >= 0 && kind < shop::kKindCount;
}

shop::MoneyKind moneyKindAt(int kind) {
    return shop::kAllKinds[static_cast<std::size_t>(kind)];
}

QSize toQSize(const sizes::Pixels& pixels) {
    return QSize(pixels.width, pixels.height);
}

bool isRole(Role role) {
    return static_cast<std::size_t>(role) < allRoles().size();
}

// The one-note stack is the note picture itself, so both ids share one picture.
PictureId canonicalId(PictureId id) {
    if (id.role == Role::Stack && id.kind == 0 && id.count == 1) {
        return moneyPicture(shop::MoneyKind::note1000);
    }
    if (!isRole(id.role)) {
        return id;
    }
    const RoleFacts& facts = factsOf(id.role);
    if (!facts.counted) {
        id.count = 0;
    }
    if (facts.kind == KindMeaning::Nothing) {
        id.kind = 0;
    }
    return id;
}

// Where each picture is in the pixmap cache, by picture and pixel ratio. Pictures are asked for
// on every repaint; a key the cache handed out is found without building a string. A key the
// cache has since dropped the picture of finds nothing, and the picture is made again.
QPixmapCache::Key& cacheKeyFor(const PictureId& id, qreal devicePixelRatio) {
    static std::map<std::tuple<int, int, int, qreal>, QPixmapCache::Key> keys;
    // A window resized by dragging asks for pictures at ratios never seen again: the keys of
    // pictures the cache has dropped go, so that the list stays as short as the cache.
    constexpr std::size_t kPruneAt = 4096;
    if (keys.size() >= kPruneAt) {
        std::erase_if(keys, [](const auto& entry) { return !entry.second.isValid(); });
    }
    return keys[{static_cast<int>(id.role), id.kind, id.count, devicePixelRatio}];
}

constexpr PictureId kIcon{Role::WindowIcon, 0, 0};

// The program icon at whatever size is asked for, drawn only when it is asked for: the designed
// 32 x 32 picture, or the same artwork at another size (through the picture cache, as a rendering
// at a higher pixel ratio). Rendering every large size up front cost the shop a fifth of its
// start-up work. Only the designed size is offered to the window system; docks and menus take
// larger renderings from the installed icon theme.
class ProgramIconEngine final : public QIconEngine {
public:
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        const int side = std::min({size.width(), size.height(), kLargestIcon});
        if (side <= 0) {
            return QPixmap();
        }
        // Smaller sizes are the designed picture scaled down.
        const int designed = pictureSize(kIcon).width();
        const QPixmap picture = side < designed
                                    ? pictureFor(kIcon).scaled(side, side, Qt::IgnoreAspectRatio,
                                                               Qt::SmoothTransformation)
                                    : pictureFor(kIcon, static_cast<qreal>(side) / designed);
        auto* const app = qobject_cast<QApplication*>(QCoreApplication::instance());
        if (mode == QIcon::Normal || app == nullptr) {
            return picture;
        }
        QStyleOption option;
        option.palette = QApplication::palette();
        return QApplication::style()->generatedIconPixmap(mode, picture, &option);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal ratio = painter->device()->devicePixelRatioF();
        painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = std::min({size.width(), size.height(), kLargestIcon});
        return QSize(side, side);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {pictureSize(kIcon)}; }
    QIconEngine* clone() const override { return new ProgramIconEngine(); }
    QString key() const override { return QStringLiteral("design.ProgramIcon"); }

private:
    static constexpr int kLargestIcon = 512;  // the picture cache renders up to 16 x designed
};

}  // namespace

QSize pictureSize(PictureId id) {
    id = canonicalId(id);
    if (!isRole(id.role)) {
        return QSize();
    }
    const RoleFacts& facts = factsOf(id.role);
    switch (facts.kind) {
        case KindMeaning::Money: {
            if (!isMoneyKind(id.kind)) {
                return QSize();
            }
            const shop::MoneyKind kind = moneyKindAt(id.kind);
            const sizes::Pixels pixels = sizes::picturesOf(kind).*facts.moneySize;
            if (pixels.width <= 0 ||
                (facts.counted && (id.count < 1 || id.count > sizes::stackLength(kind)))) {
                return QSize();
            }
            return toQSize(pixels);
        }
        case KindMeaning::Goods:
            return id.kind >= 0 && id.kind < sizes::kGoods ? toQSize(facts.size) : QSize();
        case KindMeaning::Nothing:
            return toQSize(facts.size);
    }
    return QSize();
}

QPixmap pictureFor(PictureId id, qreal devicePixelRatio) {
    id = canonicalId(id);
    const QSize logical = pictureSize(id);
    if (!logical.isValid() || !(devicePixelRatio > 0.0) || devicePixelRatio > 16.0) {
        return QPixmap();
    }
    QPixmapCache::Key& key = cacheKeyFor(id, devicePixelRatio);
    QPixmap picture;
    if (QPixmapCache::find(key, &picture)) {
        return picture;
    }
    // The common ratios come rendered with the program; the art is drawn only for the others.
    QImage canvas = prerenderedPicture(id, devicePixelRatio);
    if (canvas.isNull()) {
        canvas = renderPicture(id, devicePixelRatio);
    }
    picture = QPixmap::fromImage(std::move(canvas));
    key = QPixmapCache::insert(picture);
    return picture;
}

bool pictureIsCached(PictureId id, qreal devicePixelRatio) {
    QPixmap picture;
    return QPixmapCache::find(cacheKeyFor(canonicalId(id), devicePixelRatio), &picture);
}

QImage renderPicture(PictureId id, qreal devicePixelRatio) {
    id = canonicalId(id);
    const QSize logical = pictureSize(id);
    if (!logical.isValid() || !(devicePixelRatio > 0.0) || devicePixelRatio > 16.0) {
        return QImage();
    }
    // Pictures are opaque, like photographs: white wherever the art leaves the canvas bare.
    const QSize device(qCeil(logical.width() * devicePixelRatio - 1e-9),
                       qCeil(logical.height() * devicePixelRatio - 1e-9));
    QImage canvas(device, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    // A painter scales by its device's ratio only from 1 up: below it the art would be drawn at
    // its full size and cut off at the canvas's edge. A smaller window draws at its own scale.
    const bool shrunk = devicePixelRatio < 1.0;
    if (!shrunk) {
        canvas.setDevicePixelRatio(devicePixelRatio);
    }
    {
        QPainter painter(&canvas);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                               QPainter::SmoothPixmapTransform);
        if (shrunk) {
            painter.scale(devicePixelRatio, devicePixelRatio);
        }
        paintArtOf(painter, id);
    }
    canvas.setDevicePixelRatio(devicePixelRatio);
    return canvas;
}

QIcon programIcon() {
    return QIcon(new ProgramIconEngine());
}

std::vector<PictureId> allPictures() {
    std::vector<PictureId> all;
    for (const shop::MoneyKind kind : shop::kAllKinds) {
        all.push_back(moneyPicture(kind));
    }
    for (const shop::MoneyKind kind : shop::kAllKinds) {
        if (sizes::picturesOf(kind).second.width > 0) {
            all.push_back(secondRendering(kind));
        }
    }
    // The note is left out: its only stack picture is the note picture, listed above.
    for (const shop::MoneyKind kind : shop::kWalletKinds) {
        for (int count = 1; count <= sizes::stackLength(kind); ++count) {
            all.push_back(stackPicture(kind, count));
        }
    }
    for (int index = 0; index < sizes::kGoods; ++index) {
        all.push_back(goodsPicture(index));
    }
    for (const RoleFacts& facts : allRoles()) {
        if (facts.kind == KindMeaning::Nothing) {
            all.push_back(PictureId{facts.role, 0, 0});
        }
    }
    return all;
}

QString roleName(PictureId id) {
    id = canonicalId(id);
    if (!pictureSize(id).isValid()) {
        return QStringLiteral("no picture");
    }
    return factsOf(id.role).name(id);
}

}  // namespace design
