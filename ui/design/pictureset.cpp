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
#include "ui/design/picturesizes.h"
#include "ui/design/prerenderedpictures.h"

namespace design {
namespace {

bool IsMoneyKind(int kind) {
    return kind >= 0 && kind < sizes::kMoneyKinds;
}

QSize ToSize(const sizes::Pixels& pixels) {
    return QSize(pixels.width, pixels.height);
}

bool HasSecond(int kind) {
    return IsMoneyKind(kind) && sizes::kMoneySecond[kind].width > 0;
}

// The one-note stack is the note picture itself, so both ids share one picture.
PictureId Canonical(PictureId id) {
    if (id.role == Role::Stack && id.kind == 0 && id.count == 1) {
        return PictureId{Role::Money, 0, 0};
    }
    if (id.role != Role::Stack) {
        id.count = 0;
    }
    if (id.role != Role::Money && id.role != Role::MoneySecond && id.role != Role::Stack &&
        id.role != Role::Goods) {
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

QString MoneyName(int kind) {
    if (kind == 0) {
        return QStringLiteral("note picture 1000 yen");
    }
    return QStringLiteral("coin picture %1 yen").arg(sizes::Yen(kind));
}

QString GoodsName(int index) {
    static constexpr const char* kNames[sizes::kGoods] = {
        "apple juice bottle",   "strawberry shortcake",  "chocolate cake", "eraser, blue sleeve",
        "eraser, green sleeve", "eraser, yellow sleeve", "white socks",    "comic magazine",
        "grape juice bottle",   "orange juice bottle"};
    return QStringLiteral("goods picture %1 (%2)").arg(index).arg(QLatin1String(kNames[index]));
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
    switch (id.role) {
        case Role::Money:
            return IsMoneyKind(id.kind) ? ToSize(sizes::kMoney[id.kind]) : QSize();
        case Role::MoneySecond:
            return HasSecond(id.kind) ? ToSize(sizes::kMoneySecond[id.kind]) : QSize();
        case Role::Stack:
            if (!IsMoneyKind(id.kind) || id.count < 1 || id.count > sizes::StackLength(id.kind)) {
                return QSize();
            }
            return ToSize(sizes::kStackCanvas[id.kind]);
        case Role::Goods:
            return id.kind >= 0 && id.kind < sizes::kGoods ? ToSize(sizes::kGoodsPicture) : QSize();
        case Role::CounterScene:
            return ToSize(sizes::kCounterScene);
        case Role::WalletTexture:
            return ToSize(sizes::kWalletTexture);
        case Role::SpeechBalloon:
            return ToSize(sizes::kSpeechBalloon);
        case Role::WindowIcon:
            return ToSize(sizes::kWindowIcon);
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
    for (int kind = 0; kind < sizes::kMoneyKinds; ++kind) {
        all.push_back(MoneyPicture(kind));
    }
    for (int kind = 0; kind < sizes::kMoneyKinds; ++kind) {
        if (HasSecond(kind)) {
            all.push_back(PictureId{Role::MoneySecond, kind, 0});
        }
    }
    // Kind 0 is left out: its only stack picture is the note picture, listed above.
    for (int kind = 1; kind < sizes::kMoneyKinds; ++kind) {
        for (int count = 1; count <= sizes::StackLength(kind); ++count) {
            all.push_back(PictureId{Role::Stack, kind, count});
        }
    }
    for (int index = 0; index < sizes::kGoods; ++index) {
        all.push_back(PictureId{Role::Goods, index, 0});
    }
    for (const Role role :
         {Role::CounterScene, Role::WalletTexture, Role::SpeechBalloon, Role::WindowIcon}) {
        all.push_back(PictureId{role, 0, 0});
    }
    return all;
}

QString RoleName(PictureId id) {
    id = Canonical(id);
    if (!PictureSize(id).isValid()) {
        return QStringLiteral("no picture");
    }
    switch (id.role) {
        case Role::Money:
            return MoneyName(id.kind);
        case Role::MoneySecond:
            return MoneyName(id.kind) + QStringLiteral(", second rendering");
        case Role::Stack:
            return QStringLiteral("stack picture %1 yen, %2 %3")
                .arg(sizes::Yen(id.kind))
                .arg(id.count)
                .arg(id.count == 1 ? QStringLiteral("coin") : QStringLiteral("coins"));
        case Role::Goods:
            return GoodsName(id.kind);
        case Role::CounterScene:
            return QStringLiteral("counter scene picture");
        case Role::WalletTexture:
            return QStringLiteral("wallet texture picture");
        case Role::SpeechBalloon:
            return QStringLiteral("speech balloon picture");
        case Role::WindowIcon:
            return QStringLiteral("window icon");
    }
    return QStringLiteral("no picture");
}

}  // namespace design
