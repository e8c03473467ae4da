// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pictures/picturesharpener.h"

#include <QApplication>
#include <QWidget>
#include <algorithm>

#include "ui/pictures/prerenderedpictures.h"

namespace design {

PictureSharpener& PictureSharpener::instance() {
    static PictureSharpener* const sharpener = new PictureSharpener(QCoreApplication::instance());
    return *sharpener;
}

PictureSharpener::PictureSharpener(QObject* parent) : QObject(parent) {
    m_turn.setInterval(0);
    connect(&m_turn, &QTimer::timeout, this, &PictureSharpener::renderNext);
}

bool PictureSharpener::sharpen(PictureId id, qreal devicePixelRatio) {
    const std::pair<PictureId, qreal> picture{id, devicePixelRatio};
    if (std::find(m_rendered.begin(), m_rendered.end(), picture) != m_rendered.end()) {
        return false;
    }
    // A window resized by dragging passes through many ratios: only the latest of a picture is
    // still wanted. One still shown at an earlier ratio elsewhere asks again when repainted.
    std::erase_if(m_waiting, [&](const auto& waiting) { return waiting.first == id; });
    m_waiting.push_back(picture);
    m_turn.start();
    return true;
}

void PictureSharpener::renderNext() {
    if (!m_waiting.empty()) {
        const std::pair<PictureId, qreal> picture = m_waiting.front();
        m_waiting.erase(m_waiting.begin());
        // The stand-in has done its work: the large pictures' copies the program reads in place
        // go back to the system before the sharp one takes its memory, so that the window at a
        // new scale holds each picture once. A window at the carried ratio reads them again.
        const qreal standIn = standInRatio(picture.second);
        if (standIn > 0.0) {
            releasePrerenderedPages(picture.first, standIn);
        }
        pictureFor(picture.first, picture.second);
        m_rendered.push_back(picture);
    }
    if (!m_waiting.empty()) {
        return;
    }
    m_turn.stop();
    // The stand-ins may be anywhere on any window; one repaint of each finds the sharp pictures.
    // Every control is asked, not only the window: an update of a window alone leaves the
    // controls on it as they were painted, stand-ins and all.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible()) {
            continue;
        }
        window->update();
        for (QWidget* control : window->findChildren<QWidget*>()) {
            if (control->isVisible()) {
                control->update();
            }
        }
    }
    emit sharpened();
}

}  // namespace design
