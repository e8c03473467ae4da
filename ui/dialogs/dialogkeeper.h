// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <array>

#include "exchangemenudesign.h"

class QWidget;

namespace shop {
class Shop;
}

namespace ui {

class DesignedWindow;
class ExchangeMenu;
class ExchangeWindow;
class ExplanationWindow;
class HintWindow;
class WalletSettingWindow;

// Keeps the shop window's dialog windows: opens each as the shop's buttons and menus ask (or
// raises the one already open), centres new ones over the shop window, forgets each as it closes,
// and passes on what the dialogs tell the shop window. Every window is modeless; all but the
// wallet setting window are owned by the shop window.
class DialogKeeper final : public QObject {
    Q_OBJECT
public:
    // owner is the shop window: the owner of the owned dialogs and the window they open over.
    DialogKeeper(shop::Shop& shop, QWidget* owner, QObject* parent = nullptr);
    ~DialogKeeper() override;

    void openHint();                                // ヒント
    void openExplanation();                         // かいせつ
    void openExchangeMenu();                        // りょうがえ
    void openExchangeWindow(shop::MoneyKind kind);  // a kind of the menu; any other opens nothing
    void openWalletSetting();                       // 所持金

    void closeHint();         // if open: question set-up, accepted payment
    void closeExplanation();  // if open: question set-up

    // Closes every dialog window, the unowned wallet setting window included: the shop is closing.
    void closeAll();

    // The windows kept, hidden ones included; null when there is none.
    HintWindow* hint() const;
    ExplanationWindow* explanation() const;
    WalletSettingWindow* walletSetting() const;
    ExchangeMenu* exchangeMenu() const;
    ExchangeWindow* exchangeWindow(shop::MoneyKind kind) const;  // null for a kind of no window

signals:
    // Passed on from the dialogs, for the shop window to act on.
    void explainButtonNoLongerNeeded();  // the hint or the explanation has opened
    void explanationClosed();            // the tray comes back
    void walletCannotBuy();              // 設定 left a wallet that buys nothing: かえない
    void helpRequested(int topic);

private:
    enum class OpensOver { owner, screen };

    // Takes a window just made into its slot, to be forgotten the moment it closes: Qt deletes a
    // closed window only later, and an opening in between must make a new one.
    template <class Window>
    Window* keep(QPointer<Window>& slot, Window* window);
    // Brings a window up in front: one just made at the shop's scale and centred, a hidden one at
    // the shop's scale of the moment (centred again only if that changed its size), an open one
    // raised as it stands.
    void present(DesignedWindow* window, bool made, OpensOver over);

    shop::Shop& m_shop;
    QWidget* m_owner;
    QPointer<HintWindow> m_hint;
    QPointer<ExplanationWindow> m_explanation;
    QPointer<WalletSettingWindow> m_walletSetting;
    QPointer<ExchangeMenu> m_exchangeMenu;
    std::array<QPointer<ExchangeWindow>, kExchangeKinds.size()> m_exchangeWindows;
};

}  // namespace ui
