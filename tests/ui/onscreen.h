// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

// What a shown window shows now, as the repaints so far left it in its backing store (the
// offscreen platform's screen), as a plain image of one pixel ratio.
inline QImage onScreen(QWidget& window) {
    QImage shown = window.screen()->grabWindow(window.winId()).toImage();
    shown = shown.convertToFormat(QImage::Format_RGB32);
    shown.setDevicePixelRatio(1.0);
    return shown;
}
