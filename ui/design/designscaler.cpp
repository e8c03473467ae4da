// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/layout/designscaler.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "ui/controls/clickablepicture.h"
#include "ui/controls/framecontrol.h"
#include "ui/controls/graphicalbutton.h"
#include "ui/controls/linecontrol.h"
#include "ui/controls/sentencebox.h"
#include "ui/layout/designfont.h"
#include "ui/units/twips.h"

namespace design {
namespace {

// Both edges are scaled rather than the size, so that controls which meet in the design still
// meet on the scaled window.
QRect scaledRect(const Placement& p, double factor) {
    // The origin is scaled straight from twips, but the far edges come from the unscaled pixel sum
    // of position and size, so the returned width and height are differences of two scaled edges
    // and absorb whatever the rounding leaves over.
    const int left = twipsToPixels(p.left, factor);
    const int top = twipsToPixels(p.top, factor);
    const int right = scalePixels(twipsToPixels(p.left) + twipsToPixels(p.width), factor);
    const int bottom = scalePixels(twipsToPixels(p.top) + twipsToPixels(p.height), factor);
    return {left, top, right - left, bottom - top};
}

// The text a control shows, whose glyphs a scaled repaint draws.
QString shownText(const QWidget* control) {
    // Tried in this order; a widget of none of these classes gives an empty text, for which
    // prepareText only loads the font's engine.
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        return button->text();
    }
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        return label->text();
    }
    if (const auto* box = qobject_cast<const QPlainTextEdit*>(control)) {
        return box->toPlainText();
    }
    if (const auto* box = qobject_cast<const SentenceBox*>(control)) {
        return box->text();
    }
    if (const auto* frame = qobject_cast<const FrameControl*>(control)) {
        return frame->caption();
    }
    return QString();
}

}  // namespace

void DesignScaler::prepareText(const QFont& font, const QString& text) {
    QFontMetricsF metrics(font);
    // The metrics query is made only for its effect of loading the font's engine, which happens
    // even for an empty text; the first call of prepareNext relies on that to load the
    // user-interface font alone.
    metrics.leading();
    if (text.isEmpty()) {
        return;
    }
    // The scratch image is sized to the text's bounding box plus a two-pixel margin and thrown
    // away afterwards: only the glyphs left in the shared cache matter. A null image, as when
    // allocation fails, skips the drawing.
    QImage scratch(metrics.boundingRect(text).size().toSize() + QSize(2, 2), QImage::Format_RGB32);
    if (scratch.isNull()) {
        return;
    }
    QPainter painter(&scratch);
    painter.setFont(font);
    // Drawing at 0, 0.25, 0.5 and 0.75 pixels across fills the cache for each of the four starting
    // positions; the baseline at the ascent keeps the glyphs inside the image.
    for (const qreal quarter : {0.0, 0.25, 0.5, 0.75}) {
        painter.drawText(QPointF(quarter, metrics.ascent()), text);
    }
}

const char* const DesignScaler::kScaleProperty = "designScale";

// A font set in pixels stays in pixels and is clamped to at least one; a font set in points is
// multiplied as it is, so 9 points at factor 1.5 become 13.5 points.
QFont DesignScaler::scaledUiFont(double factor) {
    QFont font = QApplication::font();
    if (font.pixelSize() > 0) {
        font.setPixelSize(std::max(1, scalePixels(font.pixelSize(), factor)));
    } else {
        font.setPointSizeF(font.pointSizeF() * factor);
    }
    return font;
}

// Parented to the client area, the scaler is deleted with it; the object name is what of()
// searches for.
DesignScaler::DesignScaler(const WindowDesign& design, QHash<QString, QWidget*> controls,
                           QWidget* client)
    : QObject(client), m_design(design), m_controls(std::move(controls)), m_client(client) {
    setObjectName(QStringLiteral("DesignScaler"));
}

// Only a direct child is found, so the scaler must sit on the very widget passed in; a null client
// gives null without searching.
DesignScaler* DesignScaler::of(const QWidget* client) {
    return client ? client->findChild<DesignScaler*>(QStringLiteral("DesignScaler"),
                                                     Qt::FindDirectChildrenOnly)
                  : nullptr;
}

QSize DesignScaler::designedSize() const {
    // Takes the one-argument conversion, so the answer stays the same whatever factor apply() last
    // set.
    return {twipsToPixels(m_design.clientWidth), twipsToPixels(m_design.clientHeight)};
}

bool DesignScaler::prepareNext(double factor) {
    // Asking for a new factor starts over from the first control and drops the fonts kept for the
    // old one; asking again for the same factor goes on where the last call stopped.
    if (factor != m_preparedFactor) {
        m_preparedFactor = factor;
        m_nextToPrepare = 0;
        m_preparedFonts.clear();
    }
    const std::span<const Placement> controls = m_design.controls;
    // Only on the first call of a round: the user-interface font goes to the front of the kept
    // fonts, where every control's font is resolved against it, and at factor 1 it is the
    // application's font unchanged, as apply() leaves the client area at that factor.
    if (m_nextToPrepare == 0) {
        m_preparedFonts.push_back(factor == 1.0 ? QApplication::font() : scaledUiFont(factor));
        prepareText(m_preparedFonts.back(), QString());
    }
    // With every control done, later calls for the same factor do nothing and return false; a
    // design with no controls gets here on its first call.
    if (m_nextToPrepare >= controls.size()) {
        return false;
    }
    // The index is advanced before any early return, so a missing control or a line, which shows
    // no text, is passed over and the call still reports whether any remain.
    const Placement& p = controls[m_nextToPrepare++];
    QWidget* control = m_controls.value(QString::fromUtf8(p.name));
    if (!control || qobject_cast<LineControl*>(control)) {
        return m_nextToPrepare < controls.size();
    }
    // The font resolves against the client area's, as the control's own font will.
    QFont font = p.fontPoints > 0 ? designFont(p.fontPoints, (p.style & kBold) != 0, factor)
                                        .resolve(m_preparedFonts.front())
                                  : m_preparedFonts.front();
    prepareText(font, shownText(control));
    // The pictures are prepared at the button's scaled design size, with the font it will show its
    // caption in.
    if (auto* button = qobject_cast<GraphicalButton*>(control); button && button->picture()) {
        // A button that shows one picture of a role may show any other of it later.
        const Role role = button->picture()->role;
        for (const PictureId& id : allPictures()) {
            if (id.role == role) {
                button->preparePicture(id, scaledRect(p, factor).size(), font, factor);
            }
        }
    }
    // Kept rather than dropped, so its engine stays cached until the factor changes.
    m_preparedFonts.push_back(std::move(font));
    return m_nextToPrepare < controls.size();
}

void DesignScaler::apply(double factor) {
    // The negated comparison also turns away NaN; a repeated factor is skipped, and since the
    // scaler starts at 1, a first call with 1 does nothing, the built window being taken to be at
    // that factor.
    if (!(factor > 0.0) || factor == m_factor) {
        return;
    }
    m_factor = factor;
    m_client->window()->setProperty(kScaleProperty, factor);
    // Updates stay off while every control is moved and given new fonts, so the client area is
    // repainted once, when they are turned on again at the end.
    m_client->setUpdatesEnabled(false);
    m_client->setFixedSize(twipsToPixels(m_design.clientWidth, factor),
                           twipsToPixels(m_design.clientHeight, factor));
    // At the designed factor the area takes the program's font again, as built.
    m_client->setFont(factor == 1.0 ? QFont() : scaledUiFont(factor));

    for (const Placement& p : m_design.controls) {
        QWidget* control = m_controls.value(QString::fromUtf8(p.name));
        if (!control) {
            continue;
        }
        // A line's placement holds its two end points, the width and height serving as the second;
        // Line3, at 0, 0, 2760, 0 twips, runs along the top row to the scaled pixel of 2760 twips.
        if (auto* line = qobject_cast<LineControl*>(control)) {
            line->setLine(QLine(twipsToPixels(p.left, factor), twipsToPixels(p.top, factor),
                                twipsToPixels(p.width, factor), twipsToPixels(p.height, factor)));
            continue;
        }
        control->setGeometry(scaledRect(p, factor));
        // A control without a designed font gets none here and takes the client area's scaled
        // user-interface font set above.
        if (p.fontPoints > 0) {
            control->setFont(designFont(p.fontPoints, (p.style & kBold) != 0, factor));
        }
        // Pictures take their own scaled size where they size their control.
        if (auto* picture = qobject_cast<ClickablePicture*>(control)) {
            picture->setScale(factor);
        } else if (auto* button = qobject_cast<GraphicalButton*>(control)) {
            button->setScale(factor);
        }
    }
    m_client->setUpdatesEnabled(true);
}

}  // namespace design
