// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include "hintwindowdesign.h"

class QCloseEvent;

namespace ui {

class ShopHost;

// The hint window (ヒント): shows an amount as notes and coins, at first the current price.
// Until a payment of the question has been too small the child may type any amount up to 2000
// yen and convert it (変換). Owned by the shop window, modeless, and unloaded on closing.
class HintWindow final : public QWidget {
    Q_OBJECT
public:
    // Loads the window: creates it from its design over the shop window and runs its load steps,
    // the first conversion included.
    explicit HintWindow(ShopHost& host);

    const HintWindowControls& ui() const { return m_ui; }

signals:
    // The window is being unloaded; it is deleted once control returns to the event loop.
    void unloaded();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void load();
    void onConvertClicked();
    void onCloseClicked();
    void showLimitMessage();

    ShopHost& m_host;
    HintWindowControls m_ui;
};

}  // namespace ui
