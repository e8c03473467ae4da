// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QMainWindow>
#include <QString>
#include <array>
#include <string_view>

#include "designedcontrols.h"
#include "shop/shop.h"
#include "shophost.h"

class QAction;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QShortcut;

namespace design {
class PictureWarmer;
class FrameControl;
class GraphicalButton;
class ImageControl;
class LineControl;
class PictureBoxControl;
}  // namespace design

namespace speech {
class Speaker;
}

namespace ui {

class DialogWindows;
class Letterbox;

// The shop window (Form1). It owns the shop for the whole run; each reaction to a click carries out
// its list of steps in order, asking the shop for every rule and showing the result.
class ShopScreen final : public QMainWindow, public ShopHost {
    Q_OBJECT
public:
    // helpFolder holds the guide for parents and teachers (index.html and a page per help topic);
    // empty or without the guide, the shop has no help.
    ShopScreen(shop::RandomSource& random, speech::Speaker& speaker, const QString& helpFolder);
    ~ShopScreen() override;

    const shop::Shop& Model() const { return m_shop; }
    const design::DesignedControls& Controls() const { return m_controls; }
    QAction* MenuAction(const QString& name) const { return m_menu.value(name); }
    DialogWindows& Dialogs() const { return *m_dialogs; }
    QString HelpFile() const { return m_helpFile; }

    // ShopHost.
    QWidget* OwnerWindow() override { return this; }
    shop::Shop& ShopModel() override { return m_shop; }
    void HideExplainButton() override;
    void ShowTrayFrame() override;
    void ShowCannotBuyButton() override;
    void OpenHelpTopic(int topic) override;

    // Shows or hides the wallet (Frame5) and the panel with its three buttons (Picture1) as one.
    void ShowWalletPanel(bool show);

    // The per-kind screen refreshes run after every written count.
    void RefreshTrayKind(int k);
    void RefreshWalletKind(int k);

    // The factor the design is shown at: 1 at the designed size. The window chooses it from its
    // size; dialog windows open at the same factor.
    double ScaleFactor() const;

    // Full screen on, or back to the window as it was (F11; Esc leaves full screen).
    void ToggleFullScreen();

    // The pictures for full screen have been rendered ahead, while the shop waited for the child.
    bool FullScreenPicturesReady() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void FindControls();
    void ConnectReactions();
    void SetUpKeyboard();
    void DescribeGoodsSlot(int j);
    void StartUp(const QString& helpFolder);
    void SizeForScreen();
    void FitOnScreen();
    void StretchLines();
    void WarmFullScreenPictures();

    // Reactions.
    void Command3_Click();       // か　う, and かえない
    void Command1_Click(int i);  // a goods button
    void Command12_Click();      // えらびなおす
    void Command11_Click();      // ほかのしなもの
    void Command13_Click();      // もっているお金
    void Command14_Click();      // ヒント: the price panel
    void Command15_Click();      // x: closes the price panel
    void Command8_Click();       // もういちど
    void Comshiharai_Click();    // しはらう
    void ComCls_Click();         // クリア
    void Imasaihu_Click(int k);
    void Image1_Click(int k);
    void MnuLv_Click(int step);
    void MnuTax_Click();
    void MnuOkaneH_Click();
    void HelpKey();

    void PayNotEnough();
    void PayTooMuch();
    void PayAccepted(std::int16_t change);

    void RefreshWalletPictures();
    void ShowGoodsSlots();
    void Say(std::string_view shown);          // Text1 only
    void SayAndSpeak(std::string_view shown);  // Text1, then the same with "\"
    void SayAndSpeak(std::string_view shown, std::string_view spoken);

    shop::Shop m_shop;
    speech::Speaker& m_speaker;
    QString m_helpFile;
    design::DesignedControls m_controls;
    QHash<QString, QAction*> m_menu;
    DialogWindows* m_dialogs = nullptr;
    bool m_centred = false;
    bool m_fittedToFrame = false;
    Letterbox* m_letterbox = nullptr;
    design::PictureWarmer* m_warmer = nullptr;
    QShortcut* m_leaveFullScreen = nullptr;

    QWidget* m_client = nullptr;
    QPlainTextEdit* m_text1 = nullptr;
    QLabel* m_label4 = nullptr;
    QLabel* m_label1 = nullptr;
    QLabel* m_labDasu = nullptr;
    QLabel* m_labdaikin = nullptr;
    design::FrameControl* m_frame1 = nullptr;
    design::FrameControl* m_frame5 = nullptr;
    design::FrameControl* m_frame6 = nullptr;
    design::FrameControl* m_frame8 = nullptr;
    design::PictureBoxControl* m_picture1 = nullptr;
    QPushButton* m_command3 = nullptr;
    QPushButton* m_command6 = nullptr;
    QPushButton* m_command8 = nullptr;
    QPushButton* m_command9 = nullptr;
    QPushButton* m_command11 = nullptr;
    QPushButton* m_command12 = nullptr;
    QPushButton* m_command13 = nullptr;
    QPushButton* m_comshiharai = nullptr;
    std::array<design::GraphicalButton*, 3> m_command1{};
    std::array<QLabel*, 6> m_label2{};
    std::array<design::ImageControl*, 7> m_imasaihu{};  // element 0 does not exist
    std::array<design::ImageControl*, 7> m_image1{};
    std::array<design::ImageControl*, 10> m_imgLst{};
};

}  // namespace ui
