// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/shopstyle.h"

#include <QStyleFactory>
#include <QStyleOption>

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

ShopStyle::ShopStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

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
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void ShopStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const {
    const SharedPaletteScope scope(*this, option);
    QProxyStyle::drawControl(element, option, painter, widget);
}

void ShopStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                   QPainter* painter, const QWidget* widget) const {
    const SharedPaletteScope scope(*this, option);
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

}  // namespace design
