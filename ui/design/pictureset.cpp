// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/design/pictureset.h"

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

#include "ui/design/picturepainter.h"
#include "ui/design/pictureroles.h"
#include "ui/design/picturesizes.h"
#include "ui/design/prerenderedpictures.h"

namespace design {
namespace {

bool IsMoneyKind(int kind) {
    return kind >= 0 && kind < shop::kKindCount;
}

shop::MoneyKind MoneyKindAt(int kind) {
    return shop::kAllKinds[static_cast<std::size_t>(kind)];
}

QSize ToSize(const sizes::Pixels& pixels) {
    return QSize(pixels.width, pixels.height);
}

bool IsRole(Role role) {
    return static_cast<std::size_t>(role) < AllRoles().size();
}

// The one-note stack is the note picture itself, so both ids share one picture.
PictureId Canonical(PictureId id) {
    if (id.role == Role::Stack && id.kind == 0 && id.count == 1) {
        return MoneyPicture(shop::MoneyKind::note1000);
    }
    if (!IsRole(id.role)) {
        return id;
    }
    const RoleFacts& facts = FactsOf(id.role);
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
QPixmapCache::Key& CacheKey(const PictureId& id, qreal devicePixelRatio) {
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
        // Smaller sizes are the designed picture scaled down: the painters draw at ratios of 1
        // and more only.
        const int designed = PictureSize(kIcon).width();
        const QPixmap picture = side < designed
                                    ? PictureFor(kIcon).scaled(side, side, Qt::IgnoreAspectRatio,
                                                               Qt::SmoothTransformation)
                                    : PictureFor(kIcon, static_cast<qreal>(side) / designed);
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
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {PictureSize(kIcon)}; }
    QIconEngine* clone() const override { return new ProgramIconEngine(); }
    QString key() const override { return QStringLiteral("design.ProgramIcon"); }

private:
    static constexpr int kLargestIcon = 512;  // the picture cache renders up to 16 x designed
};

}  // namespace

QSize PictureSize(PictureId id) {
    id = Canonical(id);
    if (!IsRole(id.role)) {
        return QSize();
    }
    const RoleFacts& facts = FactsOf(id.role);
    switch (facts.kind) {
        case KindMeaning::Money: {
            if (!IsMoneyKind(id.kind)) {
                return QSize();
            }
            const shop::MoneyKind kind = MoneyKindAt(id.kind);
            const sizes::Pixels pixels = sizes::PicturesOf(kind).*facts.moneySize;
            if (pixels.width <= 0 ||
                (facts.counted && (id.count < 1 || id.count > sizes::StackLength(kind)))) {
                return QSize();
            }
            return ToSize(pixels);
        }
        case KindMeaning::Goods:
            return id.kind >= 0 && id.kind < sizes::kGoods ? ToSize(facts.size) : QSize();
        case KindMeaning::Nothing:
            return ToSize(facts.size);
    }
    return QSize();
}

QPixmap PictureFor(PictureId id, qreal devicePixelRatio) {
    id = Canonical(id);
    const QSize logical = PictureSize(id);
    if (!logical.isValid() || !(devicePixelRatio > 0.0) || devicePixelRatio > 16.0) {
        return QPixmap();
    }
    QPixmapCache::Key& key = CacheKey(id, devicePixelRatio);
    QPixmap picture;
    if (QPixmapCache::find(key, &picture)) {
        return picture;
    }
    // The common ratios come rendered with the program; the art is drawn only for the others.
    QImage canvas = PrerenderedPicture(id, devicePixelRatio);
    if (canvas.isNull()) {
        canvas = RenderPicture(id, devicePixelRatio);
    }
    picture = QPixmap::fromImage(std::move(canvas));
    key = QPixmapCache::insert(picture);
    return picture;
}

bool PictureIsCached(PictureId id, qreal devicePixelRatio) {
    QPixmap picture;
    return QPixmapCache::find(CacheKey(Canonical(id), devicePixelRatio), &picture);
}

QImage RenderPicture(PictureId id, qreal devicePixelRatio) {
    id = Canonical(id);
    const QSize logical = PictureSize(id);
    if (!logical.isValid() || !(devicePixelRatio > 0.0) || devicePixelRatio > 16.0) {
        return QImage();
    }
    // Pictures are opaque, like photographs: white wherever the art leaves the canvas bare.
    const QSize device(qCeil(logical.width() * devicePixelRatio - 1e-9),
                       qCeil(logical.height() * devicePixelRatio - 1e-9));
    QImage canvas(device, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    canvas.setDevicePixelRatio(devicePixelRatio);
    {
        QPainter painter(&canvas);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                               QPainter::SmoothPixmapTransform);
        PaintPicture(painter, id);
    }
    return canvas;
}

QIcon ProgramIcon() {
    return QIcon(new ProgramIconEngine());
}

std::vector<PictureId> AllPictures() {
    std::vector<PictureId> all;
    for (const shop::MoneyKind kind : shop::kAllKinds) {
        all.push_back(MoneyPicture(kind));
    }
    for (const shop::MoneyKind kind : shop::kAllKinds) {
        if (sizes::PicturesOf(kind).second.width > 0) {
            all.push_back(SecondRendering(kind));
        }
    }
    // The note is left out: its only stack picture is the note picture, listed above.
    for (const shop::MoneyKind kind : shop::kWalletKinds) {
        for (int count = 1; count <= sizes::StackLength(kind); ++count) {
            all.push_back(StackPicture(kind, count));
        }
    }
    for (int index = 0; index < sizes::kGoods; ++index) {
        all.push_back(GoodsPicture(index));
    }
    for (const RoleFacts& facts : AllRoles()) {
        if (facts.kind == KindMeaning::Nothing) {
            all.push_back(PictureId{facts.role, 0, 0});
        }
    }
    return all;
}

QString RoleName(PictureId id) {
    id = Canonical(id);
    if (!PictureSize(id).isValid()) {
        return QStringLiteral("no picture");
    }
    return FactsOf(id.role).name(id);
}

}  // namespace design
