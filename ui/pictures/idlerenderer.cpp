// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pictures/idlerenderer.h"

#include <QApplication>
#include <QWidget>
#include <algorithm>

#include "ui/pictures/pictureset.h"

namespace design {
IdleRenderer& IdleRenderer::instance() {
    static IdleRenderer* const renderer = new IdleRenderer(QCoreApplication::instance());
    return *renderer;
}

IdleRenderer::IdleRenderer(QObject* parent) : QObject(parent) {
    m_turn.setInterval(0);
    connect(&m_turn, &QTimer::timeout, this, &IdleRenderer::renderNext);
}

bool IdleRenderer::sharpen(PictureId id, qreal devicePixelRatio) {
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

void IdleRenderer::prepareWhileIdle(std::function<bool()> step) {
    m_step = std::move(step);
    m_turn.start();
}

void IdleRenderer::renderNext() {
    if (!m_waiting.empty()) {
        const std::pair<PictureId, qreal> picture = m_waiting.front();
        m_waiting.erase(m_waiting.begin());
        pictureFor(picture.first, picture.second);
        m_rendered.push_back(picture);
        if (m_waiting.empty()) {
            repaintEveryWindow();
            emit standInsSharpened();
        }
        return;
    }
    if (m_step && !m_step()) {
        m_step = nullptr;
    }
    if (!m_step) {
        m_turn.stop();
    }
}

// The stand-ins may be anywhere on any window; one repaint of each finds the sharp pictures.
// Every control is asked, not only the window: an update of a window alone leaves the controls on
// it as they were painted, stand-ins and all.
void IdleRenderer::repaintEveryWindow() {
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
}

}  // namespace design
