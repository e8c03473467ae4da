// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include "designedcontrols.h"

class QCloseEvent;
class QLineEdit;
class QPushButton;

namespace ui {

class ShopHost;

// The hint window (Form2, ヒント): shows an amount as notes and coins, at first the current price.
// Until a payment of the question has been too small the child may type any amount up to 2000
// yen and convert it (変換). Owned by the shop window, modeless, and unloaded on closing.
class HintWindow final : public QWidget {
    Q_OBJECT
public:
    // Loads the window: creates it from its design over the shop window and runs its load steps,
    // the first conversion included.
    explicit HintWindow(ShopHost& host);

    const design::DesignedControls& Controls() const { return m_controls; }

signals:
    // The window is being unloaded; it is deleted once control returns to the event loop.
    void unloaded();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void Command1_Click();  // 変換
    void Command2_Click();  // とじる
    void ShowLimitMessage();

    ShopHost& m_host;
    design::DesignedControls m_controls;
    QLineEdit* m_text1 = nullptr;
    QPushButton* m_command1 = nullptr;
};

}  // namespace ui
