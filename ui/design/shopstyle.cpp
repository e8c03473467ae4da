// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/shopstyle.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <functional>
#include <optional>

#include "ui/controls/keptpainting.h"

namespace design {
namespace {

// The windows use a few dozen sets of colours; far more can only come from colours computed at
// run time, and those are better left to the pixmap cache's own limit than kept here for ever.
constexpr qsizetype kMostSharedPalettes = 256;
// Palettes seen by their cache key: every control's own, a few hundred in all; more are forgotten
// and read again.
constexpr qsizetype kMostKnownPalettes = 1024;

constexpr QPalette::ColorGroup kGroups[] = {QPalette::Active, QPalette::Disabled,
                                            QPalette::Inactive};

// Every brush of the palette as its colour; empty when a brush is more than a plain colour.
QByteArray colourKey(const QPalette& palette) {
    QByteArray key;
    key.reserve(static_cast<qsizetype>(std::size(kGroups)) * QPalette::NColorRoles * 4);
    for (const QPalette::ColorGroup group : kGroups) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const QBrush& brush = palette.brush(group, static_cast<QPalette::ColorRole>(role));
            if (brush.style() != Qt::SolidPattern && brush.style() != Qt::NoBrush) {
                return {};
            }
            const QRgb rgba = brush.style() == Qt::NoBrush ? 0u : brush.color().rgba();
            key.append(reinterpret_cast<const char*>(&rgba), sizeof rgba);
        }
    }
    return key;
}

// Kept text box panels, in kB: a window of the shop has a few sizes of text box.
constexpr int kMostPanelKb = 4096;
// Kept texts, in kB: the captions and amounts of every window at one scale take about a megabyte.
constexpr int kMostTextKb = 8192;
// Push buttons kept as painted: every button of every window in each of its states takes a few
// hundred kilobytes at most.
constexpr int kMostButtonKb = 4096;
// Texts painted once and not yet kept; a text is kept when it is painted a second time.
constexpr qsizetype kMostTextsSeenOnce = 4096;

// How far in from its edges a panel's outline and smoothed corners reach, in pixels; within it the
// opaque base colour covers whatever lay behind.
constexpr int kPanelEdge = 3;

// Paints with the shared palette in place of the option's own for the length of one call, then
// puts the option's own back: the caller still owns the option.
class SharedPaletteScope final {
public:
    SharedPaletteScope(const ShopStyle& style, const QStyleOption* option)
        : m_option(const_cast<QStyleOption*>(option)) {
        if (m_option) {
            m_own = m_option->palette;
            m_option->palette = style.shared(m_own);
        }
    }
    ~SharedPaletteScope() {
        if (m_option) {
            m_option->palette = m_own;
        }
    }
    SharedPaletteScope(const SharedPaletteScope&) = delete;
    SharedPaletteScope& operator=(const SharedPaletteScope&) = delete;

private:
    QStyleOption* m_option;
    QPalette m_own;
};

}  // namespace

size_t qHash(const ShopStyle::KeptKey& key, size_t seed) {
    return qHashMulti(seed, key.text, key.font, key.size.width(), key.size.height(), key.palette,
                      key.backdrop, static_cast<int>(key.format),
                      qHashRange(key.numbers.begin(), key.numbers.end()));
}

ShopStyle::ShopStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))),
      m_panels(kMostPanelKb),
      m_texts(kMostTextKb),
      m_buttons(kMostButtonKb) {}

void ShopStyle::drawItemText(QPainter* painter, const QRect& rect, int flags,
                             const QPalette& palette, bool enabled, const QString& text,
                             QPalette::ColorRole textRole) const {
    const auto byFusion = [&] {
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
    };
    // The text is drawn in the role's colour, or in the painter's pen without a role.
    const QBrush ink =
        textRole == QPalette::NoRole ? painter->pen().brush() : palette.brush(textRole);
    if (text.isEmpty() || rect.isEmpty() || ink.style() != Qt::SolidPattern ||
        (flags & Qt::TextDontClip) || !copiesLandAlike(painter)) {
        byFusion();
        return;
    }
    const std::optional<Backdrop> backdrop =
        Backdrop::under(painter, rect, rect.width() + rect.height());
    const qreal ratio = painter->device()->devicePixelRatio();
    KeptKey key;
    key.text = text;
    key.font = painter->font();
    key.size = rect.size();
    key.numbers = {static_cast<quint32>(flags),
                   ink.color().rgba(),
                   static_cast<quint32>(ratio),
                   static_cast<quint32>(painter->device()->logicalDpiY()),
                   static_cast<quint32>(painter->renderHints()),
                   static_cast<quint32>(painter->layoutDirection())};
    if (!backdrop || !describeBackdrop(key, *backdrop, painter)) {
        byFusion();
        return;
    }
    const QImage* kept = findKept(m_texts, key, *backdrop);
    if (!kept) {
        // A text seen for the first time may never come again (a new price): painted as it is.
        if (!m_textsSeenOnce.contains(key)) {
            if (m_textsSeenOnce.size() >= kMostTextsSeenOnce) {
                m_textsSeenOnce.clear();
            }
            m_textsSeenOnce.insert(key);
            byFusion();
            return;
        }
        m_textsSeenOnce.remove(key);
        kept = keepPainting(m_texts, key, painter, *backdrop, [&](QPainter& onCopy) {
            onCopy.setRenderHints(painter->renderHints());
            onCopy.setLayoutDirection(painter->layoutDirection());
            onCopy.setFont(painter->font());
            onCopy.setPen(painter->pen());
            QProxyStyle::drawItemText(&onCopy, QRect(QPoint(0, 0), rect.size()), flags, palette,
                                      enabled, text, textRole);
        });
        if (!kept) {
            byFusion();
            return;
        }
    }
    painter->drawImage(rect.topLeft(), *kept);
}

bool ShopStyle::describeBackdrop(KeptKey& key, const Backdrop& backdrop, const QPainter* painter) {
    key.format = backdrop.format();
    if (const std::optional<QRgb> colour = backdrop.plainColour()) {
        key.backdrop = *colour;
        return true;
    }
    // Pixels left from an earlier painting will not be found again: nothing is kept over them.
    if (!backdrop.whollyRepainted(painter)) {
        return false;
    }
    key.backdrop = kOverPixels | (static_cast<quint64>(backdrop.hash()) >> 1);
    return true;
}

const QImage* ShopStyle::findKept(QCache<KeptKey, KeptPainting>& cache, const KeptKey& key,
                                  const Backdrop& backdrop) {
    const KeptPainting* kept = cache.object(key);
    // Pixels with the same hash are compared as well: only the same pixels give the same painting.
    if (!kept || (!kept->backdrop.isNull() && !backdrop.sameAs(kept->backdrop))) {
        return nullptr;
    }
    return &kept->painted;
}

const QImage* ShopStyle::keepPainting(QCache<KeptKey, KeptPainting>& cache, const KeptKey& key,
                                      const QPainter* target, const Backdrop& backdrop,
                                      const std::function<void(QPainter&)>& paint) {
    auto* kept = new KeptPainting;
    if (key.backdrop & kOverPixels) {
        kept->backdrop = backdrop.copy(target);
        kept->painted = kept->backdrop;  // a copy of its own once painted on
    } else {
        kept->painted =
            keptImage(key.size, target, backdrop.format(), static_cast<QRgb>(key.backdrop));
    }
    QPainter onCopy(&kept->painted);
    paint(onCopy);
    onCopy.end();
    const qsizetype bytes = kept->painted.sizeInBytes() + kept->backdrop.sizeInBytes();
    if (!cache.insert(key, kept, static_cast<int>(bytes / 1024 + 1))) {
        return nullptr;  // larger than the whole cache
    }
    return &cache.object(key)->painted;
}

const QImage* ShopStyle::keptOrPainted(QCache<KeptKey, KeptPainting>& cache, const KeptKey& key,
                                       const QPainter* target, const Backdrop& backdrop,
                                       const std::function<void(QPainter&)>& paint) {
    if (const QImage* kept = findKept(cache, key, backdrop)) {
        return kept;
    }
    return keepPainting(cache, key, target, backdrop, paint);
}

QPalette ShopStyle::shared(const QPalette& palette) const {
    // A palette's cache key changes with any of its colours, so a key seen before has its answer.
    const qint64 serial = palette.cacheKey();
    const auto known = m_sharedByKey.constFind(serial);
    if (known != m_sharedByKey.constEnd()) {
        return known.value();
    }
    QPalette answer = palette;
    const QByteArray key = colourKey(palette);
    if (!key.isEmpty()) {
        const auto found = m_shared.constFind(key);
        if (found != m_shared.constEnd()) {
            answer = found.value();
        } else if (m_shared.size() < kMostSharedPalettes) {
            m_shared.insert(key, palette);
        }
    }
    if (m_sharedByKey.size() >= kMostKnownPalettes) {
        m_sharedByKey.clear();
    }
    m_sharedByKey.insert(serial, answer);
    return answer;
}

QIcon ShopStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                              const QWidget* widget) const {
    // Icons asked for with an option may depend on it; the buttons of message boxes ask without.
    if (option) {
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    }
    const auto found = m_icons.constFind(standardIcon);
    if (found != m_icons.constEnd()) {
        return found.value();
    }
    const QIcon icon = QProxyStyle::standardIcon(standardIcon, option, widget);
    m_icons.insert(standardIcon, icon);
    return icon;
}

void ShopStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                              QPainter* painter, const QWidget* widget) const {
    const SharedPaletteScope scope(*this, option);
    if (element == PE_PanelLineEdit && drawKeptPanel(option, painter, widget)) {
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

bool ShopStyle::drawKeptPanel(const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const {
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    // Spin boxes and combo boxes paint their text boxes in ways of their own.
    const QWidget* container = widget ? widget->parentWidget() : nullptr;
    if (!frame || !qobject_cast<const QLineEdit*>(widget) || option->rect.isEmpty() ||
        qobject_cast<const QAbstractSpinBox*>(container) ||
        qobject_cast<const QComboBox*>(container)) {
        return false;
    }
    // A copy lands on the same device pixels only at a whole-number pixel ratio, moved by whole
    // pixels.
    if (!copiesLandAlike(painter)) {
        return false;
    }
    const qreal ratio = painter->device()->devicePixelRatio();
    // Only an opaque base colour hides what lies behind the middle of the box.
    const QBrush& base = option->palette.brush(QPalette::Base);
    if (base.style() != Qt::SolidPattern || !base.isOpaque()) {
        return false;
    }
    const std::optional<Backdrop> backdrop =
        Backdrop::under(painter, option->rect, kPanelEdge * static_cast<int>(ratio));
    KeptKey key;
    key.size = option->rect.size();
    key.palette = option->palette.cacheKey();
    key.numbers = {static_cast<quint32>(ratio), static_cast<quint32>(option->state),
                   static_cast<quint32>(frame->lineWidth),
                   static_cast<quint32>(frame->midLineWidth),
                   static_cast<quint32>(frame->features)};
    if (!backdrop || !describeBackdrop(key, *backdrop, painter)) {
        return false;
    }
    const QImage* panel = keptOrPainted(m_panels, key, painter, *backdrop, [&](QPainter& onPanel) {
        QStyleOptionFrame atOrigin = *frame;
        atOrigin.rect.moveTo(0, 0);
        QProxyStyle::drawPrimitive(PE_PanelLineEdit, &atOrigin, &onPanel, widget);
    });
    if (!panel) {
        return false;  // painted by Fusion
    }
    painter->drawImage(option->rect.topLeft(), *panel);
    return true;
}

void ShopStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const {
    const SharedPaletteScope scope(*this, option);
    if (element == CE_PushButton && drawKeptButton(option, painter, widget)) {
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

bool ShopStyle::drawKeptButton(const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    // A button with an icon or a menu arrow is painted by Fusion; the shop's buttons have neither.
    // A flat button and a command link show what lies behind them, not only at their corners.
    constexpr auto kOwnLooks = QStyleOptionButton::HasMenu | QStyleOptionButton::Flat |
                               QStyleOptionButton::CommandLinkButton;
    if (!button || option->rect.isEmpty() || !button->icon.isNull() ||
        (button->features & kOwnLooks) || !copiesLandAlike(painter)) {
        return false;
    }
    // The bevel's rounded corners are blended with what lies behind them; inside, it is opaque.
    const qreal ratio = painter->device()->devicePixelRatio();
    const std::optional<Backdrop> backdrop =
        Backdrop::under(painter, option->rect, kPanelEdge * static_cast<int>(ratio));
    KeptKey key;
    key.text = button->text;
    key.font = painter->font();
    key.size = option->rect.size();
    key.palette = option->palette.cacheKey();
    key.numbers = {static_cast<quint32>(ratio),
                   static_cast<quint32>(option->state),
                   static_cast<quint32>(button->features),
                   static_cast<quint32>(painter->device()->logicalDpiY()),
                   static_cast<quint32>(option->direction),
                   static_cast<quint32>(painter->renderHints())};
    if (!backdrop || !describeBackdrop(key, *backdrop, painter)) {
        return false;
    }
    const QImage* kept = keptOrPainted(m_buttons, key, painter, *backdrop, [&](QPainter& onCopy) {
        onCopy.setRenderHints(painter->renderHints());
        onCopy.setFont(painter->font());
        onCopy.setPen(painter->pen());
        QStyleOptionButton atOrigin = *button;
        atOrigin.rect.moveTo(0, 0);
        QProxyStyle::drawControl(CE_PushButton, &atOrigin, &onCopy, widget);
    });
    if (!kept) {
        return false;  // painted by Fusion
    }
    painter->drawImage(option->rect.topLeft(), *kept);
    return true;
}

void ShopStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                   QPainter* painter, const QWidget* widget) const {
    const SharedPaletteScope scope(*this, option);
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

}  // namespace design
