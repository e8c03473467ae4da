// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <QRect>
#include <QString>
#include <string_view>

#include "shop/shop.h"
#include "shopscreendesign.h"

class QShortcut;

namespace design {}  // namespace design

namespace speech {
class Speaker;
}

namespace ui {

class DialogKeeper;
class Letterbox;

// The shop window. It owns the shop for the whole run; each reaction to a click carries out
// its list of steps in order, asking the shop for every rule and showing the result.
class ShopScreen final : public QMainWindow {
    Q_OBJECT
public:
    // How the shop opens: as a window sized from the screen, or filling the screen.
    enum class Opening { Window, FullScreen };

    // helpFolder holds the guide for parents and teachers (index.html and a page per help topic);
    // empty or without the guide, the shop has no help. A shop that opens full screen is laid out
    // at the screen's size before its first texts are set, so it makes its fonts and layouts once.
    ShopScreen(shop::RandomSource& random, speech::Speaker& speaker, const QString& helpFolder,
               Opening opening = Opening::Window);
    ~ShopScreen() override;

    const shop::Shop& model() const { return m_shop; }
    const ShopScreenControls& ui() const { return m_ui; }
    DialogKeeper& dialogs() const { return *m_dialogs; }
    QString helpFile() const { return m_helpFile; }

    // Opens the help file at a topic; nothing happens without a help file.
    void openHelpTopic(int topic);

    // Shows or hides the wallet and the panel with its three buttons as one.
    void showWalletPanel(bool show);

    // The per-kind screen refreshes run after every written count.
    void showTrayKind(shop::MoneyKind kind);
    void showTrayToolTips();
    void showWalletKind(shop::MoneyKind kind);
    void showWalletTotalCaption();

    // The factor the design is shown at: 1 at the designed size. The window chooses it from its
    // size; dialog windows open at the same factor.
    double scaleFactor() const;

    // Settings an adult preset for the run, before the child starts: the shop takes them and the
    // menus' check marks show them.
    void usePresets(const shop::Presets& presets);

    // Full screen on, or back to the window as it was (F11; Esc leaves full screen).
    void toggleFullScreen();

    // The pictures and fonts for full screen have been prepared ahead, while the shop waited for
    // the child.
    bool fullScreenFontsReady() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void connectReactions();
    void setUpKeyboard();
    void describeGoodsSlot(int slot);
    void startUp(const QString& helpFolder);
    void sizeForScreen(Opening opening);
    void fitOnScreen();
    void stretchLines();
    void prepareFullScreenFonts();

    // Reactions.
    void onBuyClicked();  // か　う, and かえない
    void onGoodsClicked(int slot);
    void onRechooseClicked();
    void onOtherGoodsClicked();
    void onWalletTotalClicked();
    void onPriceHintClicked();
    void onClosePricePanelClicked();
    void onAgainClicked();
    void onPayClicked();
    void onClearClicked();
    void onWalletCoinClicked(shop::MoneyKind kind);
    void onTrayCoinClicked(shop::MoneyKind kind);
    void onPriceStepChosen(int step);
    void onTaxToggled();
    void onMoneyHelpToggled();
    void onHelpKey();

    void showPurchase(const shop::Payment& payment);
    void showWallet();
    void showGoodsSlots();
    void say(std::string_view shown);  // the sentence box only
    void sayAndSpeak(std::string_view shown);
    void sayAndSpeak(std::string_view shown, std::string_view spoken);

    shop::Shop m_shop;
    speech::Speaker& m_speaker;
    QString m_helpFile;
    ShopScreenControls m_ui;
    DialogKeeper* m_dialogs = nullptr;
    bool m_centred = false;
    bool m_fittedToFrame = false;
    Letterbox* m_letterbox = nullptr;
    bool m_preparingStarted = false;
    QShortcut* m_leaveFullScreen = nullptr;
    QWidget* m_client = nullptr;
    // The window a shop opened full screen comes back to when it leaves full screen the first time.
    QRect m_openedWindow;
};

}  // namespace ui
