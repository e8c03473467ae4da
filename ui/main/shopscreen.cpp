// SPDX-License-Identifier: GPL-3.0-or-later
#include "shopscreen.h"

#include <QAction>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "designscaler.h"
#include "dialogwindows.h"
#include "form1design.h"
#include "formbuilder.h"
#include "framecontrol.h"
#include "graphicalbutton.h"
#include "imagecontrol.h"
#include "letterbox.h"
#include "linecontrol.h"
#include "pictureboxcontrol.h"
#include "picturewarmer.h"
#include "shop/goods.h"
#include "shop/shoptexts.h"
#include "shoptext.h"
#include "speech/speaker.h"
#include "twips.h"

namespace ui {
namespace {

using design::ShopText;

// The picture rule of the wallet and the tray: n pieces show the stack of n, none the blank.
std::optional<design::PictureId> StackOrBlank(int kind, int count) {
    if (count <= 0) {
        return std::nullopt;
    }
    return design::StackPicture(kind, count);
}

// What a screen reader says of a piece of money: "100円玉", "1000円さつ".
QString MoneyName(int kind) {
    const int yen = shop::DenominationTable[kind];
    return kind == shop::kNoteKind ? QStringLiteral("%1円さつ").arg(yen)
                                   : QStringLiteral("%1円玉").arg(yen);
}

// The accessible text of a wallet or tray picture: "100円玉 3まい". Tooltips stay as the shop
// writes them; this text is for children who listen to the screen instead of looking.
QString CountDescription(int kind, int count) {
    return QStringLiteral("%1 %2まい").arg(MoneyName(kind)).arg(count);
}

}  // namespace

ShopScreen::ShopScreen(shop::RandomSource& random, speech::Speaker& speaker,
                       const QString& helpFolder)
    : m_shop(random), m_speaker(speaker) {
    const design::WindowDesign& form = design::Form1Design();
    const QSize designed(design::TwipsToPixels(form.clientWidth),
                         design::TwipsToPixels(form.clientHeight));
    m_client = new QWidget();
    m_letterbox = new Letterbox(this, m_client, designed);
    m_client->setParent(m_letterbox);
    setCentralWidget(m_letterbox);
    design::FormBuilder::ApplyWindow(form, this, m_client);
    // The shop grows with its window and fills a classroom screen; the design is its smallest size.
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    m_letterbox->setPalette(m_client->palette());
    m_controls = design::FormBuilder::Build(form, m_client);
    m_menu = design::FormBuilder::BuildMenu(design::Form1Menu(), menuBar());
    connect(m_letterbox, &Letterbox::rescaled, this, &ShopScreen::StretchLines);
    FindControls();
    m_dialogs = new DialogWindows(*this, this);
    ConnectReactions();
    SetUpKeyboard();
    m_shop.SetCountListener([this](shop::Side side, int kind) {
        if (side == shop::Side::Tray) {
            RefreshTrayKind(kind);
        } else {
            RefreshWalletKind(kind);
        }
    });
    StartUp(helpFolder);
}

ShopScreen::~ShopScreen() {
    m_shop.SetCountListener({});
}

void ShopScreen::FindControls() {
    using design::FrameControl;
    using design::GraphicalButton;
    using design::ImageControl;
    const design::DesignedControls& c = m_controls;
    m_text1 = c.Get<QPlainTextEdit>("Text1");
    m_label4 = c.Get<QLabel>("Label4");
    m_label1 = c.Get<QLabel>("Label1");
    m_labDasu = c.Get<QLabel>("LabDasu");
    m_labdaikin = c.Get<QLabel>("Labdaikin");
    m_frame1 = c.Get<FrameControl>("Frame1");
    m_frame5 = c.Get<FrameControl>("Frame5");
    m_frame6 = c.Get<FrameControl>("Frame6");
    m_frame8 = c.Get<FrameControl>("Frame8");
    m_picture1 = c.Get<design::PictureBoxControl>("Picture1");
    m_command3 = c.Get<QPushButton>("Command3");
    m_command6 = c.Get<QPushButton>("Command6");
    m_command8 = c.Get<QPushButton>("Command8");
    m_command9 = c.Get<QPushButton>("Command9");
    m_command11 = c.Get<QPushButton>("Command11");
    m_command12 = c.Get<QPushButton>("Command12");
    m_command13 = c.Get<QPushButton>("Command13");
    m_comshiharai = c.Get<QPushButton>("Comshiharai");
    for (int j = 0; j < 3; ++j) {
        m_command1[j] = c.Element<GraphicalButton>("Command1", j);
    }
    for (int j = 0; j < 6; ++j) {
        m_label2[j] = c.Element<QLabel>("Label2", j);
    }
    for (int k = 0; k < shop::kKindCount; ++k) {
        m_image1[k] = c.Element<ImageControl>("Image1", k);
        m_imasaihu[k] = c.Element<ImageControl>("Imasaihu", k);  // null for k = 0
    }
    for (int k = 0; k < shop::kListPlaces; ++k) {
        m_imgLst[k] = c.Element<ImageControl>("ImgLst", k);
    }
}

void ShopScreen::ConnectReactions() {
    connect(m_command3, &QPushButton::clicked, this, &ShopScreen::Command3_Click);
    connect(m_command9, &QPushButton::clicked, this, &ShopScreen::Command3_Click);
    for (int i = 0; i < 3; ++i) {
        connect(m_command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    connect(m_command12, &QPushButton::clicked, this, &ShopScreen::Command12_Click);
    connect(m_command11, &QPushButton::clicked, this, &ShopScreen::Command11_Click);
    connect(m_command13, &QPushButton::clicked, this, &ShopScreen::Command13_Click);
    connect(m_controls.Get<QPushButton>("Command14"), &QPushButton::clicked, this,
            &ShopScreen::Command14_Click);
    connect(m_controls.Get<QPushButton>("Command15"), &QPushButton::clicked, this,
            &ShopScreen::Command15_Click);
    connect(m_command8, &QPushButton::clicked, this, &ShopScreen::Command8_Click);
    connect(m_comshiharai, &QPushButton::clicked, this, &ShopScreen::Comshiharai_Click);
    connect(m_controls.Get<QPushButton>("ComCls"), &QPushButton::clicked, this,
            &ShopScreen::ComCls_Click);
    for (int k = 1; k < shop::kKindCount; ++k) {
        connect(m_imasaihu[k], &design::ImageControl::clicked, this,
                [this, k] { Imasaihu_Click(k); });
    }
    for (int k = 0; k < shop::kKindCount; ++k) {
        connect(m_image1[k], &design::ImageControl::clicked, this, [this, k] { Image1_Click(k); });
    }

    // The dialog windows.
    connect(m_controls.Get<QPushButton>("Command4"), &QPushButton::clicked, m_dialogs,
            &DialogWindows::OpenHint);
    connect(m_controls.Get<QPushButton>("Command5"), &QPushButton::clicked, m_dialogs,
            &DialogWindows::OpenExchangeMenu);
    connect(m_command6, &QPushButton::clicked, m_dialogs, &DialogWindows::OpenExplanation);

    // The menus.
    connect(m_menu.value("MnuLv(10)"), &QAction::triggered, this, [this] { MnuLv_Click(10); });
    connect(m_menu.value("MnuLv(100)"), &QAction::triggered, this, [this] { MnuLv_Click(100); });
    connect(m_menu.value("MnuTax"), &QAction::triggered, this, &ShopScreen::MnuTax_Click);
    connect(m_menu.value("MnuOkaneH"), &QAction::triggered, this, &ShopScreen::MnuOkaneH_Click);
    connect(m_menu.value("MnuSyozi"), &QAction::triggered, m_dialogs,
            &DialogWindows::OpenWalletSetting);
    // The help entry opens the guide at its contents; start-up switches it on when there is one.
    connect(m_menu.value("mnuhelp"), &QAction::triggered, this, [this] { OpenHelpTopic(0); });

    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    help->setContext(Qt::WindowShortcut);
    connect(help, &QShortcut::activated, this, &ShopScreen::HelpKey);

    auto* fullScreen = new QShortcut(QKeySequence(Qt::Key_F11), this);
    fullScreen->setContext(Qt::WindowShortcut);
    connect(fullScreen, &QShortcut::activated, this, &ShopScreen::ToggleFullScreen);
    // Esc belongs to full screen only, so that it leaves it and nothing else.
    m_leaveFullScreen = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    m_leaveFullScreen->setContext(Qt::WindowShortcut);
    m_leaveFullScreen->setEnabled(false);
    connect(m_leaveFullScreen, &QShortcut::activated, this, &ShopScreen::ToggleFullScreen);
}

void ShopScreen::SetUpKeyboard() {
    // The shop can be played with the keyboard alone: Tab walks from the question buttons to the
    // goods, the wallet, the pay buttons and the tray; Space or Enter acts like a click.
    QList<QWidget*> chain{m_command3, m_command6, m_command8, m_command9};
    chain << m_command1[0] << m_command1[1] << m_command1[2];
    chain << m_controls.Widget("Command14") << m_command12 << m_command11;
    for (int k = shop::kFirstWalletKind; k <= shop::kLastKind; ++k) {
        chain << m_imasaihu[k];
    }
    chain << m_command13 << m_controls.Widget("ComCls") << m_comshiharai;
    for (int k = 0; k < shop::kKindCount; ++k) {
        chain << m_image1[k];
    }
    chain << m_controls.Widget("Command15") << m_controls.Widget("Command5")
          << m_controls.Widget("Command4");
    for (QWidget* control : chain) {
        if (qobject_cast<design::ImageControl*>(control)) {
            // Tab reaches the pictures; a mouse click leaves the focus where it was (on しはらう).
            control->setFocusPolicy(Qt::TabFocus);
        }
    }
    for (qsizetype i = 1; i < chain.size(); ++i) {
        QWidget::setTabOrder(chain[i - 1], chain[i]);
    }
    for (int k = 0; k < shop::kKindCount; ++k) {
        m_image1[k]->setAccessibleName(
            QStringLiteral("だす　おかね %1").arg(CountDescription(k, 0)));
        if (m_imasaihu[k]) {
            m_imasaihu[k]->setAccessibleName(CountDescription(k, 0));
        }
    }
    for (int place = 0; place < shop::kListPlaces; ++place) {
        m_imgLst[place]->setAccessibleName(QStringLiteral("リスト %1").arg(place + 1));
    }
}

void ShopScreen::StartUp(const QString& helpFolder) {
    // The tables and settings are the shop's own start-up values. Nothing below can stop the
    // shop from opening: every step acts on controls that exist.
    if (!helpFolder.isEmpty()) {
        m_helpFile = QDir(helpFolder).filePath(QStringLiteral("index.html"));
    }
    m_menu.value("mnuhelp")->setEnabled(QFileInfo::exists(m_helpFile));
    m_speaker.BringToFront();
    SizeForScreen();
    StretchLines();
    m_frame6->hide();
    ShowWalletPanel(false);
    m_frame1->hide();
    SayAndSpeak(shop::kWelcome);
    for (design::ImageControl* image : m_image1) {
        image->setPicture(std::nullopt);
    }
}

// The two lines end at the client area's inner width, whatever its scale.
void ShopScreen::StretchLines() {
    for (const char* name : {"Line3", "Line4"}) {
        if (auto* line = m_controls.Get<design::LineControl>(name)) {
            line->setLine(QLine(0, 0, m_client->width(), 0));
        }
    }
}

// Nothing is remembered from earlier runs: each start sizes the window from the screen. It opens
// at the designed size, or at a whole multiple of it where the screen holds that with room for the
// window's frame; on a screen too small for the design it shrinks to fit, so that it never opens
// partly off screen.
void ShopScreen::SizeForScreen() {
    const QScreen* shown = screen();
    if (!shown) {
        return;
    }
    const QSize designed = design::DesignScaler::Of(m_client)->DesignedSize();
    const QSize room = shown->availableGeometry().size() - QSize(0, menuBar()->sizeHint().height());
    const double fit = design::FormBuilder::FittingFactor(designed, room);
    const double whole =
        std::floor(design::FormBuilder::FittingFactor(designed, room - design::kFrameAllowance));
    m_letterbox->SetSmallestFactor(std::min(1.0, fit));
    m_letterbox->SetFactor(whole >= 1.0 ? whole : std::min(1.0, fit));
    resize(sizeHint());
    // Centred already here for a shop that opens full screen: it comes back to this place.
    QRect placed = geometry();
    placed.moveCenter(shown->availableGeometry().center());
    move(placed.topLeft());
}

// Once the window system has put its frame around the window, the frame too must lie on the
// screen: a window that now reaches past the available area is made smaller and centred again.
void ShopScreen::FitOnScreen() {
    const QScreen* shown = screen();
    if (!shown || isFullScreen() || isMaximized()) {
        return;
    }
    const QRect available = shown->availableGeometry();
    const QSize frame = frameGeometry().size() - size();
    if (available.contains(frameGeometry())) {
        return;
    }
    if (frameGeometry().width() > available.width() ||
        frameGeometry().height() > available.height()) {
        const QSize room = available.size() - frame - QSize(0, menuBar()->height());
        const double fit = design::FormBuilder::FittingFactor(
            design::DesignScaler::Of(m_client)->DesignedSize(), room);
        m_letterbox->SetSmallestFactor(std::min(m_letterbox->SmallestFactor(), fit));
        m_letterbox->SetFactor(std::min(m_letterbox->Factor(), fit));
        layout()->activate();
        resize(sizeHint());
    }
    QRect placed = frameGeometry();
    placed.moveCenter(available.center());
    move(placed.topLeft());
}

double ShopScreen::ScaleFactor() const {
    return m_letterbox->Factor();
}

bool ShopScreen::FullScreenPicturesReady() const {
    return m_warmer && m_warmer->IsDone();
}

// Rendering every picture for full screen takes the better part of a second; done ahead, in the
// pauses between the child's clicks, it lets F11 show the whole shop at its new size at once.
void ShopScreen::WarmFullScreenPictures() {
    const QScreen* shown = screen();
    if (!shown || m_warmer) {
        return;
    }
    const QSize room = shown->geometry().size() - QSize(0, menuBar()->height());
    const double factor = design::FormBuilder::FittingFactor(
        design::DesignScaler::Of(m_client)->DesignedSize(), room);
    std::vector<design::PictureId> pictures = design::AllPictures();
    std::erase_if(pictures,
                  [](const design::PictureId& id) { return id.role == design::Role::WindowIcon; });
    m_warmer = new design::PictureWarmer(this);
    m_warmer->Warm(std::move(pictures), devicePixelRatioF() * factor);
}

void ShopScreen::ToggleFullScreen() {
    setWindowState(windowState() ^ Qt::WindowFullScreen);
}

void ShopScreen::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!m_centred && screen() && !isFullScreen() && !isMaximized()) {
        m_centred = true;
        QRect frame = frameGeometry();
        frame.moveCenter(screen()->availableGeometry().center());
        move(frame.topLeft());
        FitOnScreen();
    }
    if (!m_warmer) {
        // Not before the first frame is on the screen: the shop opens as fast as ever.
        QTimer::singleShot(500, this, &ShopScreen::WarmFullScreenPictures);
    }
}

void ShopScreen::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    // The frame's size is known only after the window system has framed the window.
    if (m_centred && !m_fittedToFrame && frameGeometry() != geometry()) {
        m_fittedToFrame = true;
        FitOnScreen();
    }
}

void ShopScreen::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        m_leaveFullScreen->setEnabled(isFullScreen());
    }
}

void ShopScreen::closeEvent(QCloseEvent* event) {
    // Closing the shop ends the program, whatever dialog windows are open.
    m_dialogs->CloseAll();
    event->accept();
}

// ---------------------------------------------------------------------------------------------
// Sentences

void ShopScreen::Say(std::string_view shown) {
    m_text1->setPlainText(ShopText(shown));
}

void ShopScreen::SayAndSpeak(std::string_view shown) {
    Say(shown);
    m_speaker.SpeakText(shop::Spoken(m_text1->toPlainText().toStdString()));
}

void ShopScreen::SayAndSpeak(std::string_view shown, std::string_view spoken) {
    Say(shown);
    m_speaker.SpeakText(spoken);
}

// ---------------------------------------------------------------------------------------------
// ShopHost

void ShopScreen::HideExplainButton() {
    m_command6->hide();
}
void ShopScreen::ShowTrayFrame() {
    m_frame6->show();
}
void ShopScreen::ShowCannotBuyButton() {
    m_command9->show();
}

void ShopScreen::OpenHelpTopic(int topic) {
    if (!QFileInfo::exists(m_helpFile)) {
        return;
    }
    // Each topic has a page of its own that leads on to its place in the guide: a desktop's
    // opener may drop the #anchor of a file address, but it keeps the file.
    const QString page =
        QFileInfo(m_helpFile).dir().filePath(QStringLiteral("topic-%1.html").arg(topic));
    QDesktopServices::openUrl(
        QUrl::fromLocalFile(topic != 0 && QFileInfo::exists(page) ? page : m_helpFile));
}

void ShopScreen::HelpKey() {
    const int topic = design::FormBuilder::HelpTopicOf(focusWidget());
    if (topic != 0) {
        OpenHelpTopic(topic);
    }
}

// ---------------------------------------------------------------------------------------------
// Wallet and tray panels

void ShopScreen::ShowWalletPanel(bool show) {
    m_frame5->setVisible(show);
    m_picture1->setVisible(show);
}

void ShopScreen::RefreshTrayKind(int k) {
    const shop::Tray& tray = m_shop.GetTray();
    const std::int16_t total = tray.Total();
    m_labDasu->setText(ShopText(shop::YenText(total)));
    m_image1[k]->setPicture(StackOrBlank(k, tray.Count(k)));
    m_image1[k]->setAccessibleName(
        QStringLiteral("だす　おかね %1").arg(CountDescription(k, tray.Count(k))));
    const bool help = m_shop.State().MoneyHelp == 1;
    for (int i = 0; i < shop::kKindCount; ++i) {
        m_image1[i]->setToolTip(help ? ShopText(shop::CountTooltip(i, tray.Text(i))) : QString());
    }
    m_frame6->setToolTip(help ? ShopText(shop::TrayFrameTooltip(total)) : QString());
}

void ShopScreen::RefreshWalletKind(int k) {
    const shop::Wallet& wallet = m_shop.GetWallet();
    m_imasaihu[k]->setPicture(StackOrBlank(k, wallet.Count(k)));
    m_imasaihu[k]->setAccessibleName(CountDescription(k, wallet.Count(k)));
    m_command13->setText(ShopText(
        shop::WalletTotalButtonCaption(m_shop.State().ShowWalletTotal, m_shop.WalletTotal())));
    for (int i = shop::kFirstWalletKind; i <= shop::kLastKind; ++i) {
        m_imasaihu[i]->setToolTip(ShopText(shop::CountTooltip(i, wallet.Text(i))));
    }
}

void ShopScreen::RefreshWalletPictures() {
    for (int k = shop::kFirstWalletKind; k <= shop::kLastKind; ++k) {
        RefreshWalletKind(k);
    }
}

void ShopScreen::Imasaihu_Click(int k) {
    if (m_shop.GetWallet().Count(k) == 0) {
        return;
    }
    m_frame6->show();
    m_shop.PutInTray(k);
}

void ShopScreen::Image1_Click(int k) {
    m_shop.TakeFromTray(k);
}

void ShopScreen::ComCls_Click() {
    m_shop.ClearTray();
}

// ---------------------------------------------------------------------------------------------
// Question flow

void ShopScreen::ShowGoodsSlots() {
    const shop::ShopState& state = m_shop.State();
    for (int j = 0; j < shop::kSlotCount; ++j) {
        const shop::Goods& goods = shop::GoodsTable[state.Slots[j].Goods];
        m_command1[j]->setText(ShopText(goods.Name));
        m_command1[j]->setPicture(design::GoodsPicture(state.Slots[j].Goods));
        m_command1[j]->setToolTip(ShopText(goods.Phrase));
        m_label2[j]->setText(ShopText(state.Slots[j].PriceText));
        m_label2[j + 3]->setText(ShopText(state.UnitText));
        DescribeGoodsSlot(j);
    }
}

void ShopScreen::DescribeGoodsSlot(int j) {
    const shop::GoodsSlot& slot = m_shop.State().Slots[j];
    const shop::Goods& goods = shop::GoodsTable[slot.Goods];
    m_command1[j]->setAccessibleName(QStringLiteral("%1 %2%3").arg(
        ShopText(goods.Name), ShopText(slot.PriceText), ShopText(m_shop.State().UnitText)));
    m_command1[j]->setAccessibleDescription(ShopText(goods.Phrase));
}

void ShopScreen::Command3_Click() {
    m_speaker.BringToFront();
    m_labDasu->setText(QString());
    m_label4->setText(ShopText(shop::kBubbleWelcome));
    m_label1->setText(ShopText(shop::kBubbleZero));
    m_command8->hide();
    m_command6->hide();
    m_command3->hide();
    m_dialogs->UnloadHint();
    m_dialogs->UnloadExplanation();
    Command12_Click();
    m_shop.ResetHinto();
    m_frame6->hide();
    m_frame1->show();
    ShowWalletPanel(true);
    m_command12->hide();
    m_command11->hide();
    m_command1[0]->setFocus();
    SayAndSpeak(shop::kChooseGoodsShown, shop::kChooseGoodsSpoken);
    const shop::QuestionSignals offered = m_shop.SetUpQuestion();
    ShowGoodsSlots();
    RefreshWalletPictures();
    if (offered.OfferRechoose) {
        m_command12->show();
    }
    m_command9->setVisible(offered.CannotBuy);
}

void ShopScreen::Command1_Click(int i) {
    m_comshiharai->setEnabled(true);
    m_comshiharai->setFocus();
    for (QPushButton* button : m_command1) {
        button->setEnabled(false);
    }
    m_command1[i]->setEnabled(true);
    m_command12->show();
    // ほかのしなもの lies under えらびなおす. Were it reachable there by Tab, a redraw would leave
    // the payment judged against a price shown nowhere; it comes back with えらびなおす.
    m_command11->hide();
    const std::int16_t nedan = m_shop.ChooseGoods(i);
    m_label4->setText(ShopText(shop::kBubblePrice));
    m_label1->setText(ShopText(shop::YenText(nedan)));
    m_labdaikin->setText(m_label1->text());
    SayAndSpeak(shop::PriceSentence(nedan));
}

void ShopScreen::Command12_Click() {
    for (QPushButton* button : m_command1) {
        button->setEnabled(true);
    }
    m_command12->hide();
    m_command11->show();
    m_comshiharai->setEnabled(false);
}

void ShopScreen::Command11_Click() {
    m_shop.RedrawGoods();
    ShowGoodsSlots();
}

void ShopScreen::Command13_Click() {
    m_shop.ToggleShowWalletTotal();
    RefreshWalletKind(1);
}

void ShopScreen::Command14_Click() {
    m_frame8->show();
}

void ShopScreen::Command15_Click() {
    m_frame8->hide();
}

void ShopScreen::Command8_Click() {
    m_label4->setText(ShopText(shop::kBubbleWelcome));
    m_label1->setText(ShopText(shop::kBubbleZeroFullWidth));
    m_shop.ResetList();
    for (int position = 0; position < shop::kListPlaces; ++position) {
        m_imgLst[position]->setPicture(std::nullopt);
        m_imgLst[position]->setToolTip(QString());
        m_imgLst[position]->setAccessibleName(QStringLiteral("リスト %1").arg(position + 1));
        m_imgLst[position]->setAccessibleDescription(QString());
    }
    m_command8->hide();
    SayAndSpeak(shop::kWelcome);
}

// ---------------------------------------------------------------------------------------------
// Paying

void ShopScreen::Comshiharai_Click() {
    m_frame8->hide();
    m_labdaikin->setText(QString());
    m_labDasu->setText(QString());
    const shop::Judgement judgement = m_shop.JudgePayment();
    switch (judgement.Result) {
        case shop::Outcome::NotEnough:
            PayNotEnough();
            break;
        case shop::Outcome::TooMuch:
            PayTooMuch();
            break;
        case shop::Outcome::Accepted:
            PayAccepted(judgement.Change);
            break;
    }
}

void ShopScreen::PayNotEnough() {
    SayAndSpeak(shop::kNotEnoughShown, shop::kNotEnoughSpoken);
    m_shop.SetHintoFlag();
    m_command6->show();
    m_command6->setFocus();
    m_shop.AdvanceListCount();
    m_frame6->hide();
}

void ShopScreen::PayTooMuch() {
    SayAndSpeak(shop::kTooMuchShown, shop::kTooMuchSpoken);
}

void ShopScreen::PayAccepted(std::int16_t change) {
    SayAndSpeak(shop::kThanksShown);
    m_frame1->hide();
    ShowWalletPanel(false);
    m_shop.ClearTray();
    m_dialogs->UnloadHint();
    m_command3->show();
    m_command3->setFocus();
    const shop::ListPlacement placement = m_shop.PurchasePlacement();
    if (placement.HasPicture) {
        design::ImageControl* place = m_imgLst[placement.Position];
        place->setPicture(design::GoodsPicture(placement.Goods));
        place->setToolTip(ShopText(shop::GoodsTable[placement.Goods].Phrase));
        place->setAccessibleName(QStringLiteral("リスト %1 %2")
                                     .arg(placement.Position + 1)
                                     .arg(ShopText(shop::GoodsTable[placement.Goods].Name)));
        place->setAccessibleDescription(ShopText(shop::GoodsTable[placement.Goods].Phrase));
    }
    m_shop.AdvanceListCount();
    m_label4->setText(ShopText(shop::kBubbleChange));
    m_label1->setText(ShopText(shop::YenText(change)));
    m_frame6->hide();
    if (m_shop.SeriesOver()) {
        SayAndSpeak(shop::kSeriesEndShown, shop::kSeriesEndSpoken);
        m_shop.ClearTray();
        m_command8->show();
        m_command8->setFocus();
    }
}

// ---------------------------------------------------------------------------------------------
// Menus

void ShopScreen::MnuLv_Click(int step) {
    m_menu.value("MnuLv(10)")->setChecked(false);
    m_menu.value("MnuLv(100)")->setChecked(false);
    m_menu.value(QStringLiteral("MnuLv(%1)").arg(step))->setChecked(true);
    m_shop.SetPriceStep(static_cast<std::int16_t>(step));
}

void ShopScreen::MnuTax_Click() {
    // The entry has already toggled its own check mark: it now shows the new setting.
    m_shop.SetTaxMode(m_menu.value("MnuTax")->isChecked() ? 1 : 0);
}

void ShopScreen::MnuOkaneH_Click() {
    m_shop.SetMoneyHelp(m_menu.value("MnuOkaneH")->isChecked() ? 1 : 0);
    RefreshTrayKind(0);
}

}  // namespace ui
