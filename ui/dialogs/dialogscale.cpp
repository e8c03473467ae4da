// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogscale.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "designscaler.h"
#include "formbuilder.h"

namespace ui {

void ScaleLikeShop(QWidget* window, const QWidget* owner) {
    const design::DesignScaler* scaler = design::DesignScaler::of(window);
    // A window with no design scaler attached is left at the size it has.
    if (!scaler) {
        return;
    }
    const QScreen* screen = owner ? owner->screen() : nullptr;
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    double factor = design::FormBuilder::scaleOf(owner);
    if (screen) {
        const QSize room = screen->availableGeometry().size() - design::kFrameAllowance;
        // The shop's scale can only be lowered here: a shop scale of 1.5 and a fitting factor of
        // 1.2 for the designed size in the room left after the frame allowance give 1.2.
        factor = std::min(factor, design::FormBuilder::fittingFactor(scaler->designedSize(), room));
    }
    design::FormBuilder::rescale(window, factor);
}

}  // namespace ui
