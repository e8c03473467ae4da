// SPDX-License-Identifier: GPL-3.0-or-later
#include "shopscreen.h"

#include <QAction>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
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

#include "dialogkeeper.h"
#include "letterbox.h"
#include "shop/goods.h"
#include "shop/shoptexts.h"
#include "shopscreendesign.h"
#include "speech/speaker.h"
#include "ui/controls/clickablepicture.h"
#include "ui/controls/framecontrol.h"
#include "ui/controls/graphicalbutton.h"
#include "ui/controls/linecontrol.h"
#include "ui/controls/sentencebox.h"
#include "ui/controls/shoptext.h"
#include "ui/layout/designscaler.h"
#include "ui/layout/formbuilder.h"
#include "ui/pictures/idlerenderer.h"
#include "ui/units/twips.h"

namespace ui {
namespace {

using design::shopText;

// The picture rule of the wallet and the tray: n pieces show the stack of n, none the blank.
std::optional<design::PictureId> stackOrBlank(shop::MoneyKind kind, int count) {
    if (count <= 0) {
        return std::nullopt;
    }
    return design::stackPicture(kind, count);
}

// The accessible text of a wallet or tray picture: "100円玉 3まい". Tooltips stay as the shop
// writes them; this text is for children who listen to the screen instead of looking.
QString countDescription(shop::MoneyKind kind, int count) {
    // Joined, not formatted: paying writes these for every kind twice over.
    return shopText(shop::facts(kind).name) + u' ' + QString::number(count) +
           QStringLiteral("まい");
}

// A new accessible name is an event to the screen reader; a count that stayed the same keeps it.
void showAccessibleName(QWidget* control, const QString& name) {
    if (control->accessibleName() != name) {
        control->setAccessibleName(name);
    }
}

// A place emptied by a key press would keep the focus mark on nothing: the focus moves on to the
// next control Tab reaches from there.
void passFocusOn(QWidget* from) {
    for (QWidget* next = from->nextInFocusChain(); next != from; next = next->nextInFocusChain()) {
        if (next->window() == from->window() && (next->focusPolicy() & Qt::TabFocus) &&
            next->isVisible() && next->isEnabled()) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    from->clearFocus();
}

// A wallet or tray picture shows money only while it holds some: Tab stops there only then, so a
// child at the keyboard never lands on an empty place where a press does nothing.
void showMoneyCount(design::ClickablePicture* picture, shop::MoneyKind kind, int count) {
    picture->setPicture(stackOrBlank(kind, count));
    picture->setFocusPolicy(count > 0 ? Qt::TabFocus : Qt::NoFocus);
    if (count == 0 && picture->window()->focusWidget() == picture) {
        passFocusOn(picture);
    }
}

// Every change of a count refreshes the tooltips of all kinds; most stay as they were, and a new
// tooltip is an event to the control, so only changed ones are set.
void showToolTip(QWidget* control, const QString& tip) {
    if (control->toolTip() != tip) {
        control->setToolTip(tip);
    }
}

}  // namespace

ShopScreen::ShopScreen(shop::RandomSource& random, speech::Speaker& speaker,
                       const QString& helpFolder, Opening opening)
    : m_shop(random), m_speaker(speaker) {
    const design::WindowDesign& design = shopScreenDesign();
    const QSize designed(design::twipsToPixels(design.clientWidth),
                         design::twipsToPixels(design.clientHeight));
    m_client = new QWidget();
    m_letterbox = new Letterbox(this, m_client, designed);
    m_client->setParent(m_letterbox);
    setCentralWidget(m_letterbox);
    design::FormBuilder::applyWindow(design, this, m_client);
    // The shop grows with its window and fills a classroom screen; the design is its smallest size.
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    m_letterbox->setPalette(m_client->palette());
    design::FormBuilder::buildMenu(shopScreenMenu(), menuBar(), m_ui);
    m_letterbox->setMenuBar(menuBar());
    // The window is sized from the screen before the area is built, and the area is built straight
    // at the factor it opens at: no font, text layout or picture is made at the designed size
    // only to be made again for a larger one.
    sizeForScreen(opening);
    design::FormBuilder::build(design, m_client, m_ui, m_letterbox->factor());
    m_letterbox->setFactor(m_letterbox->factor());
    m_letterbox->setMenuEdgeColour(m_ui.menuShadowLine->colour());
    connect(m_letterbox, &Letterbox::rescaled, this, &ShopScreen::stretchLines);
    m_dialogs = new DialogKeeper(m_shop, this, this);
    connectReactions();
    setUpKeyboard();
    // Every count the rules write is shown the moment it is written, kind by kind: a coin moved,
    // the wallet dealt or set, and the tray emptied back into the wallet by クリア or by a payment
    // the shop accepts. The window keeps no count of its own.
    m_shop.setCountListener([this](shop::Side side, shop::MoneyKind kind) {
        if (side == shop::Side::Tray) {
            showTrayKind(kind);
        } else {
            showWalletKind(kind);
        }
    });
    startUp(helpFolder);
}

ShopScreen::~ShopScreen() {
    m_shop.setCountListener({});
}

void ShopScreen::connectReactions() {
    connect(m_ui.buyButton, &QPushButton::clicked, this, &ShopScreen::onBuyClicked);
    connect(m_ui.cannotBuyButton, &QPushButton::clicked, this, &ShopScreen::onBuyClicked);
    for (int slot = 0; slot < shop::kSlotCount; ++slot) {
        connect(m_ui.goodsButtons[slot], &QPushButton::clicked, this,
                [this, slot] { onGoodsClicked(slot); });
    }
    connect(m_ui.rechooseButton, &QPushButton::clicked, this, &ShopScreen::onRechooseClicked);
    connect(m_ui.otherGoodsButton, &QPushButton::clicked, this, &ShopScreen::onOtherGoodsClicked);
    connect(m_ui.walletTotalButton, &QPushButton::clicked, this, &ShopScreen::onWalletTotalClicked);
    connect(m_ui.priceHintButton, &QPushButton::clicked, this, &ShopScreen::onPriceHintClicked);
    connect(m_ui.closePricePanelButton, &QPushButton::clicked, this,
            &ShopScreen::onClosePricePanelClicked);
    connect(m_ui.againButton, &QPushButton::clicked, this, &ShopScreen::onAgainClicked);
    connect(m_ui.payButton, &QPushButton::clicked, this, &ShopScreen::onPayClicked);
    connect(m_ui.clearButton, &QPushButton::clicked, this, &ShopScreen::onClearClicked);
    for (const shop::MoneyKind kind : shop::kWalletKinds) {
        connect(m_ui.walletCoin(kind), &design::ClickablePicture::clicked, this,
                [this, kind] { onWalletCoinClicked(kind); });
    }
    for (const shop::MoneyKind kind : shop::kAllKinds) {
        connect(m_ui.trayCoin(kind), &design::ClickablePicture::clicked, this,
                [this, kind] { onTrayCoinClicked(kind); });
    }

    // The dialog windows, and what they tell the shop window.
    connect(m_ui.hintButton, &QPushButton::clicked, m_dialogs, &DialogKeeper::openHint);
    connect(m_ui.exchangeButton, &QPushButton::clicked, m_dialogs, &DialogKeeper::openExchangeMenu);
    connect(m_ui.explainButton, &QPushButton::clicked, m_dialogs, &DialogKeeper::openExplanation);
    connect(m_dialogs, &DialogKeeper::explainButtonNoLongerNeeded, m_ui.explainButton,
            &QWidget::hide);
    // However the explanation closes, the child gets the tray back to choose the money again.
    connect(m_dialogs, &DialogKeeper::explanationClosed, m_ui.trayPanel, &QWidget::show);
    connect(m_dialogs, &DialogKeeper::walletCannotBuy, m_ui.cannotBuyButton, &QWidget::show);
    connect(m_dialogs, &DialogKeeper::helpRequested, this, &ShopScreen::openHelpTopic);

    // The menus.
    connect(m_ui.step10Action, &QAction::triggered, this, [this] { onPriceStepChosen(10); });
    connect(m_ui.step100Action, &QAction::triggered, this, [this] { onPriceStepChosen(100); });
    connect(m_ui.taxAction, &QAction::triggered, this, &ShopScreen::onTaxToggled);
    connect(m_ui.moneyHelpAction, &QAction::triggered, this, &ShopScreen::onMoneyHelpToggled);
    connect(m_ui.walletSettingAction, &QAction::triggered, m_dialogs,
            &DialogKeeper::openWalletSetting);
    connect(m_ui.runRecordAction, &QAction::triggered, m_dialogs, &DialogKeeper::openRunRecord);
    // The help entry opens the guide at its contents; start-up switches it on when there is one.
    connect(m_ui.helpAction, &QAction::triggered, this, [this] { openHelpTopic(0); });

    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    help->setContext(Qt::WindowShortcut);
    connect(help, &QShortcut::activated, this, &ShopScreen::onHelpKey);

    auto* fullScreen = new QShortcut(QKeySequence(Qt::Key_F11), this);
    fullScreen->setContext(Qt::WindowShortcut);
    connect(fullScreen, &QShortcut::activated, this, &ShopScreen::toggleFullScreen);
    // Esc belongs to full screen only, so that it leaves it and nothing else.
    m_leaveFullScreen = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    m_leaveFullScreen->setContext(Qt::WindowShortcut);
    m_leaveFullScreen->setEnabled(isFullScreen());
    connect(m_leaveFullScreen, &QShortcut::activated, this, &ShopScreen::toggleFullScreen);
}

void ShopScreen::setUpKeyboard() {
    // The shop can be played with the keyboard alone: Tab walks from the question buttons to the
    // goods, the wallet, the pay buttons and the tray; Space or Enter acts like a click.
    QList<QWidget*> chain{m_ui.buyButton, m_ui.explainButton, m_ui.againButton,
                          m_ui.cannotBuyButton};
    for (design::GraphicalButton* button : m_ui.goodsButtons) {
        chain << button;
    }
    chain << m_ui.priceHintButton << m_ui.rechooseButton << m_ui.otherGoodsButton;
    for (const shop::MoneyKind kind : shop::kWalletKinds) {
        chain << m_ui.walletCoin(kind);
    }
    chain << m_ui.walletTotalButton << m_ui.clearButton << m_ui.payButton;
    for (design::ClickablePicture* coin : m_ui.trayCoins) {
        chain << coin;
    }
    chain << m_ui.closePricePanelButton << m_ui.exchangeButton << m_ui.hintButton;
    for (QWidget* control : chain) {
        if (qobject_cast<design::ClickablePicture*>(control)) {
            // Tab reaches the pictures; a mouse click leaves the focus where it was (on しはらう).
            control->setFocusPolicy(Qt::TabFocus);
        }
    }
    for (qsizetype i = 1; i < chain.size(); ++i) {
        QWidget::setTabOrder(chain[i - 1], chain[i]);
    }
    // The order is set; from now on a picture takes the Tab focus only while it holds money
    // (showMoneyCount), and at start-up none does. (The toolkit leaves a widget without focus
    // out of the order while it is being set.)
    for (QWidget* control : chain) {
        if (qobject_cast<design::ClickablePicture*>(control)) {
            control->setFocusPolicy(Qt::NoFocus);
        }
    }
    for (const shop::MoneyKind kind : shop::kAllKinds) {
        m_ui.trayCoin(kind)->setAccessibleName(
            QStringLiteral("だす　おかね %1").arg(countDescription(kind, 0)));
        if (m_ui.walletCoin(kind)) {
            m_ui.walletCoin(kind)->setAccessibleName(countDescription(kind, 0));
        }
    }
    for (int place = 0; place < shop::kListPlaces; ++place) {
        m_ui.listPlaces[place]->setAccessibleName(QStringLiteral("リスト %1").arg(place + 1));
    }
}

void ShopScreen::startUp(const QString& helpFolder) {
    // Nothing below can stop the shop from opening: every step acts on controls that exist.
    if (!helpFolder.isEmpty()) {
        m_helpFile = QDir(helpFolder).filePath(QStringLiteral("index.html"));
    }
    m_ui.helpAction->setEnabled(QFileInfo::exists(m_helpFile));
    m_speaker.bringToFront();
    stretchLines();
    m_ui.trayPanel->hide();
    showWalletPanel(false);
    m_ui.goodsPanel->hide();
    sayAndSpeak(shop::kWelcome);
    for (design::ClickablePicture* coin : m_ui.trayCoins) {
        coin->setPicture(std::nullopt);
    }
}

// The two lines end at the client area's inner width, whatever its scale.
void ShopScreen::stretchLines() {
    for (design::LineControl* line : {m_ui.menuShadowLine, m_ui.menuHighlightLine}) {
        line->setLine(QLine(0, 0, m_client->width(), 0));
    }
}

// Nothing is remembered from earlier runs: each start sizes the window from the screen. It opens
// at the designed size, or at a whole multiple of it where the screen holds that with room for the
// window's frame; on a screen too small for the design it shrinks to fit, so that it never opens
// partly off screen.
void ShopScreen::sizeForScreen(Opening opening) {
    const QScreen* shown = screen();
    if (!shown) {
        return;
    }
    const QSize designed = m_letterbox->designed();
    const QSize available = shown->availableGeometry().size();
    // Below the designed size only the area shrinks; a whole multiple scales the menu bar too.
    const double fit = design::FormBuilder::fittingFactor(
        designed, available - QSize(0, menuBar()->sizeHint().height()));
    const double whole = std::floor(design::FormBuilder::fittingFactor(
        m_letterbox->designedWithMenu(), available - design::kFrameAllowance));
    const double factor = whole >= 1.0 ? whole : std::min(1.0, fit);
    m_letterbox->setSmallestFactor(std::min(1.0, fit));
    m_letterbox->scaleMenu(factor);
    m_letterbox->setFactor(factor);
    resize(sizeHint());
    // Centred already here for a shop that opens full screen: it comes back to this place.
    QRect placed = geometry();
    placed.moveCenter(shown->availableGeometry().center());
    move(placed.topLeft());
    if (opening == Opening::FullScreen) {
        // The window fills the screen before it is first shown, and the area and the menu bar are
        // laid out for it now: nothing is measured or drawn at the window's size only to be made
        // again for the screen a moment later.
        m_openedWindow = geometry();
        setWindowState(windowState() | Qt::WindowFullScreen);
        const QRect full = shown->geometry();
        setGeometry(full);
        m_letterbox->scaleMenu(m_letterbox->menuFactorFor(full.size()));
        m_letterbox->setFactor(m_letterbox->factorFor(full.size()));
    }
}

// Once the window system has put its frame around the window, the frame too must lie on the
// screen: a window that now reaches past the available area is made smaller and centred again.
void ShopScreen::fitOnScreen() {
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
        const QSize window = available.size() - frame;
        m_letterbox->scaleMenu(
            std::min(m_letterbox->menuFactor(), m_letterbox->menuFactorFor(window)));
        const double fit =
            design::FormBuilder::fittingFactor(design::DesignScaler::of(m_client)->designedSize(),
                                               window - QSize(0, menuBar()->sizeHint().height()));
        m_letterbox->setSmallestFactor(std::min(m_letterbox->smallestFactor(), fit));
        m_letterbox->setFactor(std::min(m_letterbox->factor(), fit));
        layout()->activate();
        resize(sizeHint());
    }
    QRect placed = frameGeometry();
    placed.moveCenter(available.center());
    move(placed.topLeft());
}

double ShopScreen::scaleFactor() const {
    return m_letterbox->factor();
}

bool ShopScreen::fullScreenFontsReady() const {
    return m_preparingStarted && design::IdleRenderer::instance().prepared();
}

// The fonts at their full-screen sizes take a frame or two to make; made ahead, in the pauses
// between the child's clicks, F11 shows the shop at its new size within a few frames. The pictures
// are not rendered ahead: the first full-screen frame shows them smoothed from the carried
// renderings and the idle renderer sharpens them a moment later. Rendered ahead, they held some
// 10 MB for a key the child may never press, and the dialog memory budget (45 MB) was over.
void ShopScreen::prepareFullScreenFonts() {
    const QScreen* shown = screen();
    if (!shown || m_preparingStarted) {
        return;
    }
    m_preparingStarted = true;
    const double factor = m_letterbox->factorFor(shown->geometry().size());
    const double menuFactor = m_letterbox->menuFactorFor(shown->geometry().size());
    design::DesignScaler* scaler = design::DesignScaler::of(m_client);
    QStringList menuTexts;
    for (const QAction* action : menuBar()->actions()) {
        menuTexts << action->text();
        if (const QMenu* menu = action->menu()) {
            for (const QAction* entry : menu->actions()) {
                menuTexts << entry->text();
            }
        }
    }
    design::IdleRenderer::instance().prepareWhileIdle([scaler, factor, menuFactor, menuTexts] {
        if (scaler->prepareNext(factor)) {
            return true;
        }
        design::DesignScaler::prepareText(design::DesignScaler::scaledUiFont(menuFactor),
                                          menuTexts.join(QString()));
        return false;
    });
}

void ShopScreen::toggleFullScreen() {
    setWindowState(windowState() ^ Qt::WindowFullScreen);
}

void ShopScreen::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!m_centred && screen() && !isFullScreen() && !isMaximized()) {
        m_centred = true;
        QRect frame = frameGeometry();
        frame.moveCenter(screen()->availableGeometry().center());
        move(frame.topLeft());
        fitOnScreen();
    }
    if (!m_preparingStarted) {
        // Not before the first frame is on the screen: the shop opens as fast as ever.
        QTimer::singleShot(500, this, &ShopScreen::prepareFullScreenFonts);
    }
}

void ShopScreen::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    // The frame's size is known only after the window system has framed the window.
    if (m_centred && !m_fittedToFrame && frameGeometry() != geometry()) {
        m_fittedToFrame = true;
        fitOnScreen();
    }
}

void ShopScreen::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // A menu bar scaled with the new size takes its new height now rather than in a later turn,
    // so that the window is painted once, at its final layout.
    layout()->activate();
}

void ShopScreen::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        // A shop that opens full screen changes state before its shortcuts are made.
        if (m_leaveFullScreen) {
            m_leaveFullScreen->setEnabled(isFullScreen());
        }
        // The window system saw the window first at the screen's size; the first way back from
        // full screen is to the window the shop would have opened as.
        if (!isFullScreen() && m_openedWindow.isValid()) {
            setGeometry(std::exchange(m_openedWindow, QRect()));
        }
    }
}

void ShopScreen::closeEvent(QCloseEvent* event) {
    // Closing the shop ends the program, whatever dialog windows are open.
    m_dialogs->closeAll();
    event->accept();
}

// ---------------------------------------------------------------------------------------------
// Sentences

void ShopScreen::say(std::string_view shown) {
    m_ui.sentenceBox->setText(shopText(shown));
}

void ShopScreen::sayAndSpeak(std::string_view shown) {
    sayAndSpeak(shown, shown);
}

void ShopScreen::sayAndSpeak(std::string_view shown, std::string_view spoken) {
    say(shown);
    m_speaker.speakText(spoken, shop::sentenceReading(spoken));
}

// ---------------------------------------------------------------------------------------------
// Help

void ShopScreen::openHelpTopic(int topic) {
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

void ShopScreen::onHelpKey() {
    const int topic = design::FormBuilder::helpTopicOf(focusWidget());
    if (topic != 0) {
        openHelpTopic(topic);
    }
}

// ---------------------------------------------------------------------------------------------
// Wallet and tray panels

void ShopScreen::showWalletPanel(bool show) {
    m_ui.walletFrame->setVisible(show);
    m_ui.walletPanel->setVisible(show);
}

void ShopScreen::showTrayKind(shop::MoneyKind kind) {
    const shop::Tray& tray = m_shop.tray();
    m_ui.panelTrayTotal->setText(shopText(shop::yenText(tray.total())));
    showMoneyCount(m_ui.trayCoin(kind), kind, tray.count(kind));
    showAccessibleName(m_ui.trayCoin(kind),
                       QStringLiteral("だす　おかね ") + countDescription(kind, tray.count(kind)));
    showTrayToolTips();
}

// The money help: every tray picture's tooltip and the tray's sum, or none without the help.
void ShopScreen::showTrayToolTips() {
    const shop::Tray& tray = m_shop.tray();
    const bool help = m_shop.state().moneyHelp;
    for (const shop::MoneyKind k : shop::kAllKinds) {
        showToolTip(m_ui.trayCoin(k), help ? shopText(shop::trayCountTooltip(
                                                 k, tray.count(k), tray.clearedSinceMove(k)))
                                           : QString());
    }
    showToolTip(m_ui.trayPanel, help ? shopText(shop::trayFrameTooltip(tray.total())) : QString());
}

void ShopScreen::showWalletKind(shop::MoneyKind kind) {
    const shop::Wallet& wallet = m_shop.wallet();
    showMoneyCount(m_ui.walletCoin(kind), kind, wallet.count(kind));
    showAccessibleName(m_ui.walletCoin(kind), countDescription(kind, wallet.count(kind)));
    showToolTip(m_ui.walletCoin(kind),
                shopText(shop::walletCountTooltip(kind, wallet.count(kind))));
    showWalletTotalCaption();
}

// The もっているお金 button: the wallet's total while it is shown, else its name.
void ShopScreen::showWalletTotalCaption() {
    m_ui.walletTotalButton->setText(shopText(
        shop::walletTotalButtonCaption(m_shop.state().showWalletTotal, m_shop.walletTotal())));
}

void ShopScreen::showWallet() {
    for (const shop::MoneyKind kind : shop::kWalletKinds) {
        showWalletKind(kind);
    }
}

void ShopScreen::onWalletCoinClicked(shop::MoneyKind kind) {
    if (m_shop.wallet().count(kind) == 0) {
        return;
    }
    m_ui.trayPanel->show();
    m_shop.putInTray(kind);
}

void ShopScreen::onTrayCoinClicked(shop::MoneyKind kind) {
    m_shop.takeFromTray(kind);
}

void ShopScreen::onClearClicked() {
    m_shop.emptyTrayAndRestoreStartWallet();
}

// ---------------------------------------------------------------------------------------------
// Question flow

void ShopScreen::showGoodsSlots() {
    const shop::ShopState& state = m_shop.state();
    for (int slot = 0; slot < shop::kSlotCount; ++slot) {
        const shop::Goods& goods = shop::kGoods[state.goodsSlots[slot].goods];
        m_ui.goodsButtons[slot]->setText(shopText(goods.name));
        m_ui.goodsButtons[slot]->setPicture(design::goodsPicture(state.goodsSlots[slot].goods));
        m_ui.goodsButtons[slot]->setToolTip(shopText(goods.phrase));
        m_ui.goodsPrices[slot]->setText(QString::number(state.goodsSlots[slot].shownPrice));
        m_ui.goodsUnits[slot]->setText(shopText(shop::priceUnit(state.pricesTaxed)));
        describeGoodsSlot(slot);
    }
}

void ShopScreen::describeGoodsSlot(int slot) {
    const shop::GoodsSlot& offered = m_shop.state().goodsSlots[slot];
    const shop::Goods& goods = shop::kGoods[offered.goods];
    m_ui.goodsButtons[slot]->setAccessibleName(
        QStringLiteral("%1 %2%3").arg(shopText(goods.name), QString::number(offered.shownPrice),
                                      shopText(shop::priceUnit(m_shop.state().pricesTaxed))));
    m_ui.goodsButtons[slot]->setAccessibleDescription(shopText(goods.phrase));
}

void ShopScreen::onBuyClicked() {
    m_speaker.bringToFront();
    // The price panel stays open across questions; the last question's price is no price of the
    // new goods.
    m_ui.priceHintAmount->setText(QString());
    m_ui.panelTrayTotal->setText(QString());
    m_ui.bubbleHeading->setText(shopText(shop::kBubbleWelcome));
    m_ui.bubbleAmount->setText(shopText(shop::kBubbleZero));
    m_ui.againButton->hide();
    m_ui.explainButton->hide();
    m_ui.buyButton->hide();
    m_dialogs->closeHint();
    m_dialogs->closeExplanation();
    onRechooseClicked();
    m_ui.trayPanel->hide();
    m_ui.rechooseButton->hide();
    m_ui.otherGoodsButton->hide();
    sayAndSpeak(shop::kChooseGoodsShown, shop::kChooseGoodsSpoken);
    const shop::QuestionSignals offered = m_shop.startQuestion();
    showGoodsSlots();
    showWallet();
    if (offered.offerRechoose) {
        m_ui.rechooseButton->show();
    }
    m_ui.cannotBuyButton->setVisible(offered.cannotBuy);
    // The panels come up with the new question already in them: filled while hidden, each goods
    // and coin asks for no repaint of its own, and showing a panel repaints it once as a whole.
    m_ui.goodsPanel->show();
    showWalletPanel(true);
    m_ui.goodsButtons[0]->setFocus();
}

void ShopScreen::onGoodsClicked(int slot) {
    m_ui.payButton->setEnabled(true);
    m_ui.payButton->setFocus();
    for (QPushButton* button : m_ui.goodsButtons) {
        button->setEnabled(false);
    }
    m_ui.goodsButtons[slot]->setEnabled(true);
    m_ui.rechooseButton->show();
    // ほかのしなもの lies under えらびなおす. Were it reachable there by Tab, a redraw would leave
    // the payment judged against a price shown nowhere; it comes back with えらびなおす.
    m_ui.otherGoodsButton->hide();
    const std::int16_t price = m_shop.choose(slot);
    m_ui.bubbleHeading->setText(shopText(shop::kBubblePrice));
    m_ui.bubbleAmount->setText(shopText(shop::yenText(price)));
    m_ui.priceHintAmount->setText(m_ui.bubbleAmount->text());
    sayAndSpeak(shop::priceSentence(price));
}

void ShopScreen::onRechooseClicked() {
    for (QPushButton* button : m_ui.goodsButtons) {
        button->setEnabled(true);
    }
    m_ui.rechooseButton->hide();
    m_ui.otherGoodsButton->show();
    m_ui.payButton->setEnabled(false);
}

void ShopScreen::onOtherGoodsClicked() {
    m_shop.redrawGoods();
    m_ui.priceHintAmount->setText(QString());
    showGoodsSlots();
}

void ShopScreen::onWalletTotalClicked() {
    m_shop.toggleShowWalletTotal();
    showWalletTotalCaption();
}

void ShopScreen::onPriceHintClicked() {
    m_ui.priceHintPanel->show();
}

void ShopScreen::onClosePricePanelClicked() {
    m_ui.priceHintPanel->hide();
}

void ShopScreen::onAgainClicked() {
    m_ui.bubbleHeading->setText(shopText(shop::kBubbleWelcome));
    m_ui.bubbleAmount->setText(shopText(shop::kBubbleZeroFullWidth));
    m_shop.restartSeries();
    for (int position = 0; position < shop::kListPlaces; ++position) {
        design::ClickablePicture* place = m_ui.listPlaces[position];
        place->setPicture(std::nullopt);
        place->setToolTip(QString());
        place->setAccessibleName(QStringLiteral("リスト %1").arg(position + 1));
        place->setAccessibleDescription(QString());
    }
    // The child's next step is か　う; hiding the focused もういちど would send the focus on along
    // the chain instead.
    m_ui.buyButton->setFocus();
    m_ui.againButton->hide();
    sayAndSpeak(shop::kWelcome);
}

// ---------------------------------------------------------------------------------------------
// Paying

void ShopScreen::onPayClicked() {
    m_ui.priceHintPanel->hide();
    m_ui.priceHintAmount->setText(QString());
    m_ui.panelTrayTotal->setText(QString());
    // Judged here; accepted, the tray goes back into the wallet as dealt, and the wallet and tray
    // pictures follow count by count (see the count listener) before the payment is shown.
    const shop::Payment payment = m_shop.pay();
    switch (payment.outcome) {
        case shop::Outcome::NotEnough:
            sayAndSpeak(shop::kNotEnoughShown, shop::kNotEnoughSpoken);
            m_ui.explainButton->show();
            m_ui.explainButton->setFocus();
            m_ui.trayPanel->hide();
            break;
        case shop::Outcome::TooMuch:
            sayAndSpeak(shop::kTooMuchShown, shop::kTooMuchSpoken);
            break;
        case shop::Outcome::Accepted:
            showPurchase(payment);
            break;
    }
}

void ShopScreen::showPurchase(const shop::Payment& payment) {
    if (payment.seriesOver) {
        // The closing sentence replaces the thanks before anything is painted: the box lays out
        // only the sentence that stays, and the child still hears both.
        m_speaker.speakText(shop::kThanksShown, shop::sentenceReading(shop::kThanksShown));
    } else {
        sayAndSpeak(shop::kThanksShown);
    }
    // Focus goes straight to か　う: hiding the panel with the focused pay button first would
    // send it looking along the whole focus chain for a place to land.
    m_ui.buyButton->show();
    m_ui.buyButton->setFocus();
    // The explanation belongs to the question that is over; left under か　う, Tab would reach it.
    m_ui.explainButton->hide();
    m_ui.goodsPanel->hide();
    showWalletPanel(false);
    m_dialogs->closeHint();
    const shop::ListPlacement& placement = payment.placement;
    if (placement.hasPicture) {
        const shop::Goods& goods = shop::kGoods[placement.goods];
        design::ClickablePicture* place = m_ui.listPlaces[placement.position];
        place->setPicture(design::goodsPicture(placement.goods));
        place->setToolTip(shopText(goods.phrase));
        place->setAccessibleName(
            QStringLiteral("リスト %1 %2").arg(placement.position + 1).arg(shopText(goods.name)));
        place->setAccessibleDescription(shopText(goods.phrase));
    }
    m_ui.bubbleHeading->setText(shopText(shop::kBubbleChange));
    m_ui.bubbleAmount->setText(shopText(shop::yenText(payment.change)));
    m_ui.trayPanel->hide();
    if (payment.seriesOver) {
        sayAndSpeak(shop::kSeriesEndShown, shop::kSeriesEndSpoken);
        m_ui.againButton->show();
        m_ui.againButton->setFocus();
    }
}

// ---------------------------------------------------------------------------------------------
// Menus

void ShopScreen::usePresets(const shop::Presets& presets) {
    m_shop.applyPresets(presets);
    const shop::ShopState& state = m_shop.state();
    m_ui.step10Action->setChecked(state.priceStep == 10);
    m_ui.step100Action->setChecked(state.priceStep == 100);
    m_ui.taxAction->setChecked(state.taxOn);
    m_ui.moneyHelpAction->setChecked(state.moneyHelp);
    // The wallet total's caption and the wallet are written before the child first sees them.
    showWallet();
    // As the menu entry does: the tray's help texts follow at once.
    showTrayToolTips();
}

void ShopScreen::onPriceStepChosen(int step) {
    m_ui.step10Action->setChecked(step == 10);
    m_ui.step100Action->setChecked(step == 100);
    m_shop.setPriceStep(static_cast<std::int16_t>(step));
}

void ShopScreen::onTaxToggled() {
    // The entry has already toggled its own check mark: it now shows the new setting.
    m_shop.setTaxOn(m_ui.taxAction->isChecked());
}

void ShopScreen::onMoneyHelpToggled() {
    m_shop.setMoneyHelp(m_ui.moneyHelpAction->isChecked());
    showTrayToolTips();
}

}  // namespace ui
