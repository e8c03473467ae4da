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

    void openHint();           // ヒント
    void openExplanation();    // かいせつ
    void openExchangeMenu();   // りょうがえ
    void openWalletSetting();  // 所持金

    void unloadHint();         // if open: question set-up, accepted payment
    void unloadExplanation();  // if open: question set-up

    // Closes every dialog window, the unowned wallet setting window included: the shop is closing.
    void closeAll();

    // The open windows, null when closed (defined where the window classes are complete).
    HintWindow* hint() const;
    ExplanationWindow* explanation() const;
    WalletSettingWindow* walletSetting() const;
    ExchangeWindows& exchange() const { return *m_exchange; }

private:
    ShopHost& m_host;
    QPointer<HintWindow> m_hint;
    QPointer<ExplanationWindow> m_explanation;
    QPointer<WalletSettingWindow> m_walletSetting;
    ExchangeWindows* m_exchange = nullptr;
};

}  // namespace ui
