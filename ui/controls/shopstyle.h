// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QIcon>
#include <QPalette>
#include <QProxyStyle>

namespace design {

// The look of every window of the shop: Fusion, so that the windows match their designs on every
// desktop. Fusion keeps the pixmaps it paints buttons and boxes with in the pixmap cache, under
// keys that name the palette's serial number; every widget with colours of its own gets a new
// serial number, so every dialog opened would add pixmaps under keys never asked for again. This
// style paints with one shared palette for each set of colours, so a new dialog finds the
// pixmaps its predecessor left. Icons are cached under the icon's serial number in the same way,
// and every message box asks for its buttons' icons anew; this style hands out one icon of each
// kind.
class ShopStyle final : public QProxyStyle {
    Q_OBJECT
public:
    ShopStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

    // The shared palette with the same colours as the given one; the palette itself when its
    // brushes are not plain colours or when too many sets of colours have been seen.
    QPalette shared(const QPalette& palette) const;
    // How many sets of colours have been seen.
    qsizetype sharedCount() const { return m_shared.size(); }

private:
    mutable QHash<QByteArray, QPalette> m_shared;
    // The shared palette of each palette seen lately, by its cache key: the colours are read
    // once per palette, not at every control painted.
    mutable QHash<qint64, QPalette> m_sharedByKey;
    mutable QHash<int, QIcon> m_icons;
};

}  // namespace design
