// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace ui {

class ExchangeWindows;
class ExplanationWindow;
class HintWindow;
class ShopHost;
class WalletSettingWindow;

// The shop window's dialog windows: opens them as the shop's buttons and menu ask, keeps track of
// the ones that are open, and closes the ones a question set-up or a purchase closes. Every window
// is modeless; all but the wallet setting window are owned by the shop window.
class DialogWindows final : public QObject {
    Q_OBJECT
public:
    explicit DialogWindows(ShopHost& host, QObject* parent = nullptr);
    ~DialogWindows() override;

    void OpenHint();           // ヒント (Command4)
    void OpenExplanation();    // かいせつ (Command6)
    void OpenExchangeMenu();   // りょうがえ (Command5)
    void OpenWalletSetting();  // 所持金 (MnuSyozi)

    void UnloadHint();         // if open: question set-up, accepted payment
    void UnloadExplanation();  // if open: question set-up

    // Closes every dialog window, the unowned wallet setting window included: the shop is closing.
    void CloseAll();

    // The open windows, null when closed (defined where the window classes are complete).
    HintWindow* Hint() const;
    ExplanationWindow* Explanation() const;
    WalletSettingWindow* WalletSetting() const;
    ExchangeWindows& Exchange() const { return *m_exchange; }

private:
    ShopHost& m_host;
    QPointer<HintWindow> m_hint;
    QPointer<ExplanationWindow> m_explanation;
    QPointer<WalletSettingWindow> m_walletSetting;
    ExchangeWindows* m_exchange = nullptr;
};

}  // namespace ui
