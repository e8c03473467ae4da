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
class RunRecordWindow;
class WalletSettingWindow;

// Opens the shop window's dialog windows as the shop's buttons and menus ask (or raises the one
// already open), at the shop's scale and centred over the shop window, and passes on what the
// dialogs tell the shop window. A window is made when it opens and deleted when it closes; one
// that only hid itself to keep what the child did (the wallet setting window, the 50-, 10- and
// 5-yen exchange windows after とじる) is shown again as it was. The adult's record of the run,
// no part of the shop's design, is kept once made and filled from the record at each opening.
// Every window is modeless; all but the wallet setting window are owned by the shop window.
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
    void openRunRecord();                           // the record of the run, for the adult

    void closeHint();         // if open: question set-up, accepted payment
    void closeExplanation();  // if open: question set-up

    // Closes every dialog window, the hidden ones too, and deletes the unowned wallet setting
    // window: the shop is closing.
    void closeAll();

    // The windows open, and the hidden ones that come back as the child left them; null for a
    // window that is not open or has closed.
    HintWindow* hint() const;
    ExplanationWindow* explanation() const;
    WalletSettingWindow* walletSetting() const;
    ExchangeMenu* exchangeMenu() const;
    ExchangeWindow* exchangeWindow(shop::MoneyKind kind) const;  // null for a kind of no window
    RunRecordWindow* runRecord() const;                          // null until first opened

signals:
    // Passed on from the dialogs, for the shop window to act on.
    void explainButtonNoLongerNeeded();  // the hint or the explanation has opened
    void explanationClosed();            // the tray comes back
    void walletCannotBuy();              // 設定 left a wallet that buys nothing: かえない
    void helpRequested(int topic);

private:
    enum class OpensOver { owner, screen };

    // Makes each window, connected to what it tells the keeper, into its place.
    void makeHint();
    void makeExplanation();
    void makeWalletSetting();
    void makeExchangeMenu();
    void makeExchangeWindow(shop::MoneyKind kind);
    // Takes a window just made into its place, which it leaves as it closes: a window closing is
    // deleted only once control returns to the event loop, and an opening meanwhile makes a new
    // one rather than raise it.
    template <class Window>
    void track(QPointer<Window>& place, Window* window);
    // Shows the window in its place, made now if there is none.
    template <class Window, class Make>
    void open(QPointer<Window>& place, Make make, OpensOver over);
    // Brings a window up in front: a new one at the shop's scale and centred, a hidden one at the
    // shop's scale of the moment (centred again only if that changed its size), an open one
    // raised as it stands.
    void present(DesignedWindow* window, bool made, OpensOver over);

    shop::Shop& m_shop;
    QWidget* m_owner;
    QPointer<HintWindow> m_hint;
    QPointer<ExplanationWindow> m_explanation;
    QPointer<WalletSettingWindow> m_walletSetting;
    QPointer<ExchangeMenu> m_exchangeMenu;
    std::array<QPointer<ExchangeWindow>, kExchangeKinds.size()> m_exchangeWindows;
    QPointer<RunRecordWindow> m_runRecord;  // owned by the shop window
};

}  // namespace ui
