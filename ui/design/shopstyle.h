// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCache>
#include <QFont>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QPalette>
#include <QProxyStyle>
#include <QSet>
#include <array>
#include <functional>

#include "ui/controls/keptpainting.h"

namespace design {

// The look of every window of the shop: Fusion, so that the windows match their designs on every
// desktop. Fusion keeps the pixmaps it paints buttons and boxes with in the pixmap cache, under
// keys that name the palette's serial number; every widget with colours of its own gets a new
// serial number, so every dialog opened would add pixmaps under keys never asked for again. This
// style paints with one shared palette for each set of colours, so a new dialog finds the
// pixmaps its predecessor left. Icons are cached under the icon's serial number in the same way,
// and every message box asks for its buttons' icons anew; this style hands out one icon of each
// kind.
//
// Fusion strokes the rounded panel of every text box anew at each repaint, and that is most of
// what opening a window with text boxes costs. This style keeps the panel Fusion painted and copies
// it where the box stands on the same background: one plain colour, as in most windows of the
// shop, or the very pixels it was painted over (a picture behind it). Texts of labels and buttons
// are laid out and shaped anew at every repaint; a text painted a second time in the same place
// over the same background is kept as painted and copied from then on. A push button is kept
// whole, bevel and caption, in each state it is painted in and over each background. Pixels that
// are still those of an earlier painting (outside the region being repainted) are never kept.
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

    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                      bool enabled, const QString& text,
                      QPalette::ColorRole textRole = QPalette::NoRole) const override;

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

    // The shared palette with the same colours as the given one; the palette itself when its
    // brushes are not plain colours or when too many sets of colours have been seen.
    QPalette shared(const QPalette& palette) const;
    // How many sets of colours have been seen.
    qsizetype sharedCount() const { return m_shared.size(); }
    // How many text box panels are kept.
    qsizetype keptPanelCount() const { return m_panels.size(); }
    // How many texts are kept as painted.
    qsizetype keptTextCount() const { return m_texts.size(); }
    // How many push buttons are kept as painted.
    qsizetype keptButtonCount() const { return m_buttons.size(); }

private:
    // Paints a text box's panel from the one Fusion painted over the same plain background; false
    // where that would not give Fusion's own pixels.
    bool drawKeptPanel(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    // Paints a push button, bevel and caption, from the one Fusion painted over the same plain
    // background in the same state; false where that would not give Fusion's own pixels.
    bool drawKeptButton(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;

    mutable QHash<QByteArray, QPalette> m_shared;
    // Everything a kept painting depends on: its text and font (none for a panel), its size, the
    // palette's colours, the numbers of the element's state and of the painter, and what it is
    // painted over: the image's format and a plain colour, or kOverPixels and a hash of the pixels.
    struct KeptKey {
        QString text;
        QFont font;
        QSize size;
        qint64 palette = 0;
        std::array<quint32, 6> numbers{};
        quint64 backdrop = 0;
        QImage::Format format = QImage::Format_Invalid;

        bool operator==(const KeptKey&) const = default;
    };
    friend size_t qHash(const KeptKey& key, size_t seed);
    static constexpr quint64 kOverPixels = quint64{1} << 63;

    // A painting as painted, and the pixels it was painted over where they were not one colour.
    struct KeptPainting {
        QImage painted;
        QImage backdrop;
    };

    // Completes the key with what a painting is painted over; false where nothing painted over it
    // is to be kept.
    static bool describeBackdrop(KeptKey& key, const Backdrop& backdrop, const QPainter* painter);
    // The painting kept under the key over the same pixels, if there is one.
    static const QImage* findKept(QCache<KeptKey, KeptPainting>& cache, const KeptKey& key,
                                  const Backdrop& backdrop);
    // Paints into a new image of the key's size over the backdrop, at the pixel ratio and dots
    // per inch of the target's device, and keeps it; null when it is larger than the whole cache.
    static const QImage* keepPainting(QCache<KeptKey, KeptPainting>& cache, const KeptKey& key,
                                      const QPainter* target, const Backdrop& backdrop,
                                      const std::function<void(QPainter&)>& paint);

    // The painting kept under the key over the backdrop, or one painted and kept now; null when it
    // is larger than the whole cache.
    static const QImage* keptOrPainted(QCache<KeptKey, KeptPainting>& cache, const KeptKey& key,
                                       const QPainter* target, const Backdrop& backdrop,
                                       const std::function<void(QPainter&)>& paint);

    mutable QCache<KeptKey, KeptPainting> m_panels;
    mutable QCache<KeptKey, KeptPainting> m_texts;
    mutable QCache<KeptKey, KeptPainting> m_buttons;
    mutable QSet<KeptKey> m_textsSeenOnce;
    // The shared palette of each palette seen lately, by its cache key: the colours are read
    // once per palette, not at every control painted.
    mutable QHash<qint64, QPalette> m_sharedByKey;
    mutable QHash<int, QIcon> m_icons;
};

}  // namespace design
