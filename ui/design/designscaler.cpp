// SPDX-License-Identifier: GPL-3.0-or-later
#include "designscaler.h"

#include <QApplication>
#include <QFont>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "clickablepicture.h"
#include "designfont.h"
#include "graphicalbutton.h"
#include "linecontrol.h"
#include "twips.h"

namespace design {
namespace {

// Both edges are scaled rather than the size, so that controls which meet in the design still
// meet on the scaled window.
QRect ScaledRect(const Placement& p, double factor) {
    const int left = TwipsToPixels(p.left, factor);
    const int top = TwipsToPixels(p.top, factor);
    const int right = ScalePixels(TwipsToPixels(p.left) + TwipsToPixels(p.width), factor);
    const int bottom = ScalePixels(TwipsToPixels(p.top) + TwipsToPixels(p.height), factor);
    return {left, top, right - left, bottom - top};
}

// Controls the design gives no font take the window's user-interface font, scaled with the rest.
QFont ScaledUiFont(double factor) {
    QFont font = QApplication::font();
    if (font.pixelSize() > 0) {
        font.setPixelSize(std::max(1, ScalePixels(font.pixelSize(), factor)));
    } else {
        font.setPointSizeF(font.pointSizeF() * factor);
    }
    return font;
}

}  // namespace

const char* const DesignScaler::kScaleProperty = "designScale";

DesignScaler::DesignScaler(const WindowDesign& design, QHash<QString, QWidget*> controls,
                           QWidget* client)
    : QObject(client), m_design(design), m_controls(std::move(controls)), m_client(client) {
    setObjectName(QStringLiteral("DesignScaler"));
}

DesignScaler* DesignScaler::of(const QWidget* client) {
    return client ? client->findChild<DesignScaler*>(QStringLiteral("DesignScaler"),
                                                     Qt::FindDirectChildrenOnly)
                  : nullptr;
}

QSize DesignScaler::designedSize() const {
    return {TwipsToPixels(m_design.clientWidth), TwipsToPixels(m_design.clientHeight)};
}

void DesignScaler::apply(double factor) {
    if (!(factor > 0.0) || factor == m_factor) {
        return;
    }
    m_factor = factor;
    m_client->window()->setProperty(kScaleProperty, factor);
    m_client->setUpdatesEnabled(false);
    m_client->setFixedSize(TwipsToPixels(m_design.clientWidth, factor),
                           TwipsToPixels(m_design.clientHeight, factor));
    // At the designed factor the area takes the program's font again, as built.
    m_client->setFont(factor == 1.0 ? QFont() : ScaledUiFont(factor));

    for (const Placement& p : m_design.controls) {
        QWidget* control = m_controls.value(QString::fromUtf8(p.name));
        if (!control) {
            continue;
        }
        if (auto* line = qobject_cast<LineControl*>(control)) {
            line->setLine(QLine(TwipsToPixels(p.left, factor), TwipsToPixels(p.top, factor),
                                TwipsToPixels(p.width, factor), TwipsToPixels(p.height, factor)));
            continue;
        }
        control->setGeometry(ScaledRect(p, factor));
        if (p.fontPoints > 0) {
            control->setFont(DesignFont(p.fontPoints, (p.style & kBold) != 0, factor));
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
