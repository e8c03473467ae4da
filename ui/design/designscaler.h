// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QHash>
#include <QObject>
#include <QSize>
#include <QString>
#include <cstddef>
#include <vector>

#include "ui/layout/placement.h"

class QWidget;

namespace design {

// Lays a built window out again at a scale factor: every position and size from the design's
// twips times the factor, fonts times the factor, pictures rendered at the scaled size. It lives
// on the window's client area, which the builder gave it, and knows the design it was built from.
class DesignScaler final : public QObject {
    Q_OBJECT
public:
    // controls: every control the builder made, by its design name.
    DesignScaler(const WindowDesign& design, QHash<QString, QWidget*> controls, QWidget* client);

    void apply(double factor);
    double factor() const { return m_factor; }

    // The client area's size at factor 1.
    QSize designedSize() const;

    // Does ahead, one control per call, the work a first layout at a factor would otherwise add
    // to its first frame: the font engines at the scaled pixel sizes, the glyphs of the texts
    // shown and the pictures of graphical buttons at their scaled size. Returns false once every
    // control is prepared; the fonts are kept alive, so their engines stay cached.
    bool prepareNext(double factor);
    const std::vector<QFont>& preparedFonts() const { return m_preparedFonts; }

    // Loads a font's engine and rasterises the glyphs of a text into the painter's shared glyph
    // cache, as a repaint would. Glyphs are cached for each quarter-pixel position they start at,
    // so the text is drawn at each.
    static void prepareText(const QFont& font, const QString& text);

    // The user-interface font at a factor: controls the design gives no font take it, and so do
    // the menus of a scaled window.
    static QFont scaledUiFont(double factor);

    // The scaler of a client area, null when the area was not built from a design.
    static DesignScaler* of(const QWidget* client);

    // The window property that carries the factor its design was last laid out at.
    static const char* const kScaleProperty;

private:
    WindowDesign m_design;
    QHash<QString, QWidget*> m_controls;
    QWidget* m_client;
    double m_factor = 1.0;
    double m_preparedFactor = 0.0;
    std::size_t m_nextToPrepare = 0;
    std::vector<QFont> m_preparedFonts;
};

}  // namespace design
