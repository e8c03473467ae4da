// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <array>
#include <deque>
#include <functional>
#include <vector>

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

// Keeps the shop window's dialog windows: opens each as the shop's buttons and menus ask (or
// raises the one already open), centres those that start afresh over the shop window, and passes
// on what the dialogs tell the shop window. A window is built once and kept hidden between its
// openings: one that was closed is started afresh for the question of the moment when it opens
// again, so the child sees and can do exactly what a newly built window would offer. Every window
// is modeless; all but the wallet setting window are owned by the shop window.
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

    // Builds every window not built yet and paints it once off screen, one step per turn of the
    // event loop while the shop waits for the child, so that no opening waits for building,
    // fonts or glyphs. Each step is short: a click between two steps is answered at once.
    // prepared() follows the last step.
    void prepareAhead();
    bool isPrepared() const { return m_prepared; }

    // Closes every dialog window, so that each starts afresh at its next opening, and deletes the
    // unowned wallet setting window: the shop is closing.
    void closeAll();

    // The windows open, and the hidden ones that come back as the child left them; null for a
    // window that is not built or starts afresh at its next opening.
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
    // Every window has been built and painted ahead.
    void prepared();

private:
    enum class OpensOver { owner, screen };

    // A dialog window once built, and whether it shows what it should: false once it has closed
    // (or was built ahead of its opening), until it is started afresh.
    template <class Window>
    struct Kept {
        QPointer<Window> window;
        bool current = false;

        Window* open() const { return current ? window.data() : nullptr; }
    };

    // Builds each window, connected to what it tells the keeper.
    HintWindow* makeHint();
    ExplanationWindow* makeExplanation();
    WalletSettingWindow* makeWalletSetting();
    ExchangeMenu* makeExchangeMenu();
    ExchangeWindow* makeExchangeWindow(shop::MoneyKind kind);
    // Takes a window just built into its place; it is current until it closes.
    template <class Window>
    Window* keep(Kept<Window>& kept, Window* window);
    // The steps that build one window ahead, unless it is built already, and paint it off screen.
    template <class Window, class Make>
    void addPreparation(Kept<Window>& kept, Make make);
    void prepareNext();
    // Holds on to the font engines the window paints with: the font cache drops engines that no
    // font holds, and a window's painting holds its fonts only while it paints.
    void keepFonts(const QWidget* window);
    // Opens the kept window, built now if there is none and started afresh if it closed.
    template <class Window, class Make>
    void open(Kept<Window>& kept, Make make, OpensOver over);
    // Brings a window up in front: a fresh one at the shop's scale and centred, a hidden one at
    // the shop's scale of the moment (centred again only if that changed its size), an open one
    // raised as it stands.
    void present(DesignedWindow* window, bool fresh, OpensOver over);

    shop::Shop& m_shop;
    QWidget* m_owner;
    Kept<HintWindow> m_hint;
    Kept<ExplanationWindow> m_explanation;
    Kept<WalletSettingWindow> m_walletSetting;
    Kept<ExchangeMenu> m_exchangeMenu;
    std::array<Kept<ExchangeWindow>, kExchangeKinds.size()> m_exchangeWindows;
    QPointer<RunRecordWindow> m_runRecord;            // owned by the shop window
    std::deque<std::function<void()>> m_preparation;  // the steps still to take, in order
    std::vector<QFont> m_keptFonts;
    QSet<QString> m_keptFontKeys;
    bool m_preparing = false;
    bool m_prepared = false;
};

}  // namespace ui
