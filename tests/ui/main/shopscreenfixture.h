// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "recordingspeaker.h"
#include "scriptedrandom.h"
#include "shopscreen.h"
#include "ui/pictures/pictureset.h"

class QWidget;

namespace design {
class ClickablePicture;
}

// A shop window on the offscreen platform with a scripted random source and a recording speaker,
// and the clicks a child makes, by the controls' object names.
class ShopScreenFixture final {
public:
    // helpFolder: where the shop looks for its guide for parents and teachers.
    explicit ShopScreenFixture(const QString& helpFolder = QStringLiteral("/nonexistent"));
    ~ShopScreenFixture();

    ui::ShopScreen& screen() { return *m_screen; }
    const shop::Shop& model() const { return m_screen->model(); }
    speech::RecordingSpeaker& speaker() { return m_speaker; }
    shop::ScriptedRandom& random() { return m_random; }

    QWidget* control(const QString& name) const;
    design::ClickablePicture* image(const QString& name) const;
    QString caption(
        const QString& name) const;         // a button's or label's text, the sentence box's text
    bool shown(const QString& name) const;  // visible on screen: itself and every container
    bool enabled(const QString& name) const;

    // A left click in the middle of the control; a control not on screen fails the test.
    void click(const QString& name);
    void menu(const QString& name);  // chooses a menu entry
    QAction* menuEntry(const QString& name) const;

    // Scripts the draws of the next set-up: each slot's goods index and price fraction (slot 2
    // takes 6 or 7), then a random wallet of the given counts for kinds 1 to 6.
    void scriptQuestion(const std::vector<int>& goods, const std::vector<double>& priceFractions,
                        const std::vector<int>& wallet);
    // か　う with a scripted question.
    void startQuestion(const std::vector<int>& goods, const std::vector<int>& wallet,
                       const std::vector<double>& priceFractions = {0, 0, 0});
    // Moves pieces from the wallet: {kind, how many} pairs.
    void putInTray(const std::vector<std::pair<int, int>>& pieces);

private:
    shop::ScriptedRandom m_random;
    speech::RecordingSpeaker m_speaker;
    std::unique_ptr<ui::ShopScreen> m_screen;
};

// The picture a stack image should show for a count: none for 0.
std::optional<design::PictureId> stackFor(int kind, int count);
