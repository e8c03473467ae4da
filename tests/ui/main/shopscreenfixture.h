// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "pictureset.h"
#include "recordingspeaker.h"
#include "scriptedrandom.h"
#include "shopscreen.h"

class QWidget;

namespace design {
class ImageControl;
}

// A shop window on the offscreen platform with a scripted random source and a recording speaker,
// and the clicks a child makes, by the design's control names.
class ShopScreenFixture final {
public:
    // helpFolder: where the shop looks for its guide for parents and teachers.
    explicit ShopScreenFixture(const QString& helpFolder = QStringLiteral("/nonexistent"));
    ~ShopScreenFixture();

    ui::ShopScreen& Screen() { return *m_screen; }
    const shop::Shop& Model() const { return m_screen->Model(); }
    speech::RecordingSpeaker& Speaker() { return m_speaker; }
    shop::ScriptedRandom& Random() { return m_random; }

    QWidget* Control(const QString& name) const;
    design::ImageControl* Image(const QString& name) const;
    QString Caption(const QString& name) const;  // a button's or label's text, Text1's text
    bool Shown(const QString& name) const;       // visible on screen: itself and every container
    bool Enabled(const QString& name) const;

    // A left click in the middle of the control; a control not on screen fails the test.
    void Click(const QString& name);
    void Menu(const QString& name);  // chooses a menu entry

    // Scripts the draws of the next set-up: each slot's goods index and price fraction (slot 2
    // takes 6 or 7), then a random wallet of the given counts for kinds 1 to 6.
    void ScriptQuestion(const std::vector<int>& goods, const std::vector<double>& priceFractions,
                        const std::vector<int>& wallet);
    // か　う with a scripted question.
    void StartQuestion(const std::vector<int>& goods, const std::vector<int>& wallet,
                       const std::vector<double>& priceFractions = {0, 0, 0});
    // Moves pieces from the wallet: {kind, how many} pairs.
    void PutInTray(const std::vector<std::pair<int, int>>& pieces);

private:
    shop::ScriptedRandom m_random;
    speech::RecordingSpeaker m_speaker;
    std::unique_ptr<ui::ShopScreen> m_screen;
};

// The picture a stack image should show for a count: none for 0.
std::optional<design::PictureId> StackFor(int kind, int count);
