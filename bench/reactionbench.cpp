// SPDX-License-Identifier: GPL-3.0-or-later
// The reaction benchmark: drives the shop window in this process through scripted questions, the
// way a child plays, and times every reaction from its input event to the end of the repaint it
// causes. The yardstick is a plain button on the bare window that changes one label. Speech goes
// to the recording speaker, so no speech service is needed and none is timed.
//
//   ruskapo-reaction-bench [-n samples]   (at least this many of every reaction, default 1000)
//
// Prints the median and the 99th percentile of every reaction. Budget: every 99th percentile
// under 4 ms, a quarter of a frame at 60 Hz. Exit status 0 within budget, 1 over it. The ratios to
// the plain button are printed as a yardstick, not a budget: a window of plain controls in the
// shape of a dialog stands at several times the button already.
//
// Each dialog window's opening, か　う and pay right are also set against a toolkit twin
// (toolkittwin.h): a window of plain controls in the shape of the dialog or of the shop window,
// whose controls a button of the bare window shows and hides as the reaction did. The twins are
// yardsticks, outside the budget: they show how much of a reaction is the toolkit's own cost of
// showing, hiding and painting that many controls over that many pixels, and how much is the
// program's own work.

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "barewindow.h"
#include "dialogkeeper.h"
#include "exchangemenu.h"
#include "exchangewindow.h"
#include "explanationwindow.h"
#include "hintwindow.h"
#include "reactiontimer.h"
#include "shop/judgement.h"
#include "shopscreenfixture.h"
#include "toolkittwin.h"
#include "ui/controls/shopstyle.h"
#include "ui/layout/designfont.h"
#include "walletsettingwindow.h"

namespace {

constexpr double kBudgetMs = 4.0;
const QString kPlain = QStringLiteral("plain button (bare window)");
const QString kTwinSuffix = QStringLiteral(", toolkit twin");

// A question the wallet can always answer exactly: every amount up to 999 yen can be laid out.
const std::vector<int> kGoods{0, 1, 6};            // 105, 126 and 945 yen at the lowest draw
const std::vector<int> kWallet{1, 4, 1, 4, 1, 4};  // 500, 4 x 100, 50, 4 x 10, 5, 4 x 1
const std::vector<double> kLowestPrices{0.0, 0.0, 0.0};

// The fewest pieces from the wallet that the shop judges as wanted.
std::optional<shop::KindCounts> paymentFor(const shop::Shop& model, shop::Outcome wanted) {
    const std::int16_t price = model.state().price;
    std::optional<shop::KindCounts> best;
    int bestPieces = 0;
    shop::KindCounts tray{};
    // position: the next kind to choose a count of, in shop::kWalletKinds.
    const auto search = [&](const auto& self, std::size_t position) -> void {
        if (position >= shop::kWalletKinds.size()) {
            int pieces = 0;
            for (const std::int16_t count : tray.values) {
                pieces += count;
            }
            if (pieces > 0 && shop::judgePayment(price, tray).result == wanted &&
                (!best || pieces < bestPieces)) {
                best = tray;
                bestPieces = pieces;
            }
            return;
        }
        const shop::MoneyKind kind = shop::kWalletKinds[position];
        for (int count = 0; count <= model.wallet().count(kind); ++count) {
            tray[kind] = static_cast<std::int16_t>(count);
            self(self, position + 1);
        }
        tray[kind] = 0;
    };
    search(search, 0);
    return best;
}

// The name padded to a column of 36 cells; Japanese characters take two cells each.
QString padded(const QString& name) {
    int cells = 0;
    for (const QChar c : name) {
        cells += c.unicode() >= 0x3000 ? 2 : 1;
    }
    return name + QString(std::max(0, 36 - cells), QLatin1Char(' '));
}

double percentile(std::vector<double> samples, double p) {
    std::sort(samples.begin(), samples.end());
    const auto rank = static_cast<std::size_t>(std::ceil(p * static_cast<double>(samples.size())));
    return samples[std::clamp<std::size_t>(rank, 1, samples.size()) - 1];
}

class Script final {
public:
    explicit Script(std::size_t target) : m_target(target) {
        m_bare.show();
        m_plain = new QPushButton(QStringLiteral("おす"), m_bare.client());
        m_plain->setGeometry(24, 120, 120, 40);
        m_plain->show();
        QObject::connect(m_plain, &QPushButton::clicked, m_bare.sentence(), [this] {
            m_flip = !m_flip;
            m_bare.sentence()->setText(m_flip ? QStringLiteral("ありがとうございました。")
                                              : QStringLiteral("いらっしゃいませ。"));
        });
        // Opens the toolkit twin of the dialog just timed: a click, then a window shown, as the
        // shop's buttons open its dialogs.
        m_twinButton = new QPushButton(QStringLiteral("ひらく"), m_bare.client());
        m_twinButton->setGeometry(24, 180, 120, 40);
        m_twinButton->show();
        QObject::connect(m_twinButton, &QPushButton::clicked, m_twinButton, [this] {
            m_twinToOpen->follow();
            if (!m_twinToOpen->isVisible()) {
                m_twinToOpen->show();
                m_twinToOpen->activateWindow();
            }
        });
        if (!QTest::qWaitForWindowExposed(&m_bare)) {
            qFatal("the bare window was not exposed");
        }
        // A child's first click comes after the shop's idle start-up work (the fonts for full
        // screen): none of it is timed as a reaction.
        ui::ShopScreen& screen = m_shop.screen();
        if (!QTest::qWaitFor([&screen] { return screen.fullScreenFontsReady(); }, 300'000)) {
            qFatal("the shop's start-up work did not end");
        }
    }

    bool Done() const {
        const auto& samples = m_timer.samples();
        return m_timer.count(kPlain) >= m_target && samples.size() >= kReactions + 1 &&
               std::all_of(samples.begin(), samples.end(),
                           [this](const auto& entry) { return entry.second.size() >= m_target; });
    }

    // One question, from か　う to the purchase, with the dialogs still short of samples.
    void Question() {
        PlainButton();
        if (m_shop.shown(QStringLiteral("againButton"))) {
            click(QStringLiteral("もういちど"), QStringLiteral("againButton"));
        }
        m_shop.scriptQuestion(kGoods, kLowestPrices, kWallet);
        FollowShop();
        click(QStringLiteral("か　う"), QStringLiteral("buyButton"));
        FollowShop(QStringLiteral("か　う"));
        click(QStringLiteral("choose goods"), QStringLiteral("goodsButton(%1)").arg(m_round % 3));
        OpenAndCloseDialogs();
        PlainButton();

        if (const auto little = paymentFor(m_shop.model(), shop::Outcome::NotEnough)) {
            PutOut(*little);
            click(QStringLiteral("pay too little"), QStringLiteral("payButton"));
            if (Short(QStringLiteral("open explanation"))) {
                click(QStringLiteral("open explanation"), QStringLiteral("explainButton"),
                      [this] { return dialogs().explanation(); });
                ui::ExplanationWindow* explanation = dialogs().explanation();
                bench::ToolkitTwin& twin = twinOf(*explanation);
                m_timer.time(QStringLiteral("close explanation"),
                             [explanation] { explanation->close(); });
                OpenAndCloseTwin(QStringLiteral("open explanation"), twin);
            }
            TakeBackOrClear();
        }
        if (const auto much = paymentFor(m_shop.model(), shop::Outcome::TooMuch)) {
            PutOut(*much);
            click(QStringLiteral("pay too much"), QStringLiteral("payButton"));
            TakeBackOrClear();
        }
        PlainButton();
        if (const auto right = paymentFor(m_shop.model(), shop::Outcome::Accepted)) {
            PutOut(*right);
            FollowShop();
            click(QStringLiteral("pay right"), QStringLiteral("payButton"));
            FollowShop(QStringLiteral("pay right"));
        }
        ++m_round;
    }

    int Report() const {
        const auto& samples = m_timer.samples();
        const double plain = percentile(samples.at(kPlain), 0.99);
        const double plainCpu = percentile(m_timer.cpuSamples().at(kPlain), 0.99);
        std::printf(
            "reaction times from the input event to the end of its repaint (wall), and the\n"
            "processor time of the same span (cpu), in ms, on Qt platform %s\n",
            qPrintable(QGuiApplication::platformName()));
        std::printf("%s %7s %8s %8s %8s %8s %8s %8s %7s %7s\n", qPrintable(padded("reaction")),
                    "samples", "first", "median", "p99", "max", "cpu med", "cpu p99", "p99/pl",
                    "cpu/pl");
        bool within = true;
        const auto line = [&](const QString& name) {
            const std::vector<double>& times = samples.at(name);
            const std::vector<double>& cpu = m_timer.cpuSamples().at(name);
            const double p99 = percentile(times, 0.99);
            const double cpuP99 = percentile(cpu, 0.99);
            const bool yardstick = name == kPlain || name.endsWith(kTwinSuffix);
            const bool ok = yardstick || p99 < kBudgetMs;
            within = within && ok;
            const bool unpainted = m_timer.unpainted().count(name) > 0;
            // The first sample is the reaction's first time in the run: a dialog's first opening.
            std::printf("%s %7zu %8.3f %8.3f %8.3f %8.3f %8.3f %8.3f %7.2f %7.2f%s%s\n",
                        qPrintable(padded(name)), times.size(), times.front(),
                        percentile(times, 0.5), p99, *std::max_element(times.begin(), times.end()),
                        percentile(cpu, 0.5), cpuP99, p99 / plain, cpuP99 / plainCpu,
                        ok ? "" : "  OVER", unpainted ? "  (no repaint every time)" : "");
        };
        line(kPlain);
        for (const auto& entry : samples) {
            if (entry.first != kPlain) {
                line(entry.first);
            }
        }
        std::printf("budget: wall p99 under %.0f ms: %s\n", kBudgetMs,
                    within ? "within budget" : "OVER budget");
        std::printf("\nreactions against their toolkit twins (plain controls in the same shape)\n");
        std::printf("%s %8s %8s %9s %9s\n", qPrintable(padded("reaction")), "median", "p99",
                    "twin med", "twin p99");
        for (const auto& entry : samples) {
            const auto twin = samples.find(entry.first + kTwinSuffix);
            if (twin == samples.end()) {
                continue;
            }
            std::printf("%s %7.2fx %7.2fx %8.2fx %8.2fx\n", qPrintable(padded(entry.first)),
                        percentile(entry.second, 0.5) / percentile(twin->second, 0.5),
                        percentile(entry.second, 0.99) / percentile(twin->second, 0.99),
                        percentile(twin->second, 0.5) / percentile(samples.at(kPlain), 0.5),
                        percentile(twin->second, 0.99) / plain);
        }
        std::printf(
            "(median and p99: the reaction's over its twin's; twin med and twin p99: the\n"
            "twin's over the plain button's)\n");
        return within ? 0 : 1;
    }

private:
    // The reactions the script times (the plain button aside): 18 of the shop, and the toolkit
    // twins of four dialogs' openings, of their closing, of か　う and of pay right.
    static constexpr std::size_t kReactions = 25;

    bool Short(const QString& reaction) const { return m_timer.count(reaction) < m_target; }

    ui::DialogKeeper& dialogs() { return m_shop.screen().dialogs(); }

    void PlainButton() {
        m_timer.time(kPlain, [this] {
            QTest::mouseClick(m_plain, Qt::LeftButton, {}, m_plain->rect().center());
        });
    }

    void click(const QString& reaction, const QString& control,
               const std::function<QWidget*()>& shows = {}) {
        QWidget* widget = m_shop.control(control);
        if (!widget->isVisible() || !widget->isEnabled()) {
            qFatal("the script clicks %s, which is not there to click", qPrintable(control));
        }
        m_timer.time(
            reaction,
            [widget] { QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center()); },
            shows);
    }

    void PutOut(const shop::KindCounts& pieces) {
        for (const shop::MoneyKind kind : shop::kWalletKinds) {
            for (int i = 0; i < pieces[kind]; ++i) {
                click(QStringLiteral("put a coin out"),
                      QStringLiteral("walletCoin(%1)").arg(shop::indexOf(kind)));
            }
        }
    }

    // Takes every piece back one by one while the tray is shown, else clears it at once.
    void TakeBackOrClear() {
        if (!m_shop.shown(QStringLiteral("trayPanel"))) {
            click(QStringLiteral("clear the tray"), QStringLiteral("clearButton"));
            return;
        }
        for (const shop::MoneyKind kind : shop::kAllKinds) {
            while (m_shop.model().tray().count(kind) > 0) {
                click(QStringLiteral("take a coin back"),
                      QStringLiteral("trayCoin(%1)").arg(shop::indexOf(kind)));
            }
        }
    }

    // The twin of a window as it is now: made again for each new window of a kind, as the
    // dialogs are made again at each opening.
    bench::ToolkitTwin& twinOf(const QWidget& window) {
        std::unique_ptr<bench::ToolkitTwin>& twin = m_twins[window.objectName()];
        if (!twin || !twin->isTwinOf(window)) {
            twin = std::make_unique<bench::ToolkitTwin>(window);
            twin->move(window.pos());
        }
        return *twin;
    }

    // Times the twin button making twin what its window has just become.
    void timeTwin(const QString& reaction, bench::ToolkitTwin& twin) {
        m_twinToOpen = &twin;
        bench::ToolkitTwin* shown = &twin;
        m_timer.time(
            reaction + kTwinSuffix,
            [this] {
                QTest::mouseClick(m_twinButton, Qt::LeftButton, {}, m_twinButton->rect().center());
            },
            [shown] { return shown; });
    }

    // Opens and closes the toolkit twin of a dialog that has just been opened and closed, its
    // controls hidden and shown as the dialog's were (taken before the dialog closed: a dialog
    // that closes is deleted).
    void OpenAndCloseTwin(const QString& opening, bench::ToolkitTwin& twin) {
        timeTwin(opening, twin);
        m_timer.time(QStringLiteral("close") + kTwinSuffix, [&twin] { twin.hide(); });
    }

    // Without a reaction, brings the shop window's twin to the shop's state untimed (on screen
    // from its first use on); with one that has just run, times the twin's following it.
    void FollowShop(const QString& reaction = {}) {
        bench::ToolkitTwin& twin = twinOf(m_shop.screen());
        if (reaction.isEmpty()) {
            twin.follow();
            if (!twin.isVisible()) {
                twin.show();
                if (!QTest::qWaitForWindowExposed(&twin)) {
                    qFatal("the shop window's twin was not exposed");
                }
            }
            return;
        }
        timeTwin(reaction, twin);
    }

    // Opens and closes each dialog window while it is short of samples.
    void OpenAndCloseDialogs() {
        ui::DialogKeeper& dialogs = m_shop.screen().dialogs();
        if (Short(QStringLiteral("open hint"))) {
            click(QStringLiteral("open hint"), QStringLiteral("hintButton"),
                  [&dialogs] { return dialogs.hint(); });
            ui::HintWindow* hint = dialogs.hint();
            bench::ToolkitTwin& twin = twinOf(*hint);
            m_timer.time(QStringLiteral("close hint"), [hint] { hint->close(); });
            OpenAndCloseTwin(QStringLiteral("open hint"), twin);
        }
        if (Short(QStringLiteral("open exchange menu")) ||
            Short(QStringLiteral("open exchange window"))) {
            click(QStringLiteral("open exchange menu"), QStringLiteral("exchangeButton"),
                  [&dialogs] { return dialogs.exchangeMenu(); });
            // Choosing a kind closes the menu and opens that kind's exchange window.
            const shop::MoneyKind kind =
                ui::kExchangeKinds[static_cast<std::size_t>(m_round) % ui::kExchangeKinds.size()];
            QWidget* choice = dialogs.exchangeMenu()->ui().kindButton(kind);
            m_timer.time(
                QStringLiteral("open exchange window"),
                [choice] {
                    QTest::mouseClick(choice, Qt::LeftButton, {}, choice->rect().center());
                },
                [&dialogs, kind] { return dialogs.exchangeWindow(kind); });
            ui::ExchangeWindow* window = dialogs.exchangeWindow(kind);
            bench::ToolkitTwin& twin = twinOf(*window);
            m_timer.time(QStringLiteral("close exchange window"), [window] { window->close(); });
            OpenAndCloseTwin(QStringLiteral("open exchange window"), twin);
        }
        if (Short(QStringLiteral("open wallet setting"))) {
            m_timer.time(
                QStringLiteral("open wallet setting"),
                [this] { m_shop.menu(QStringLiteral("walletSettingAction")); },
                [&dialogs] { return dialogs.walletSetting(); });
            ui::WalletSettingWindow* setting = dialogs.walletSetting();
            bench::ToolkitTwin& twin = twinOf(*setting);
            m_timer.time(QStringLiteral("close wallet setting"), [setting] { setting->close(); });
            OpenAndCloseTwin(QStringLiteral("open wallet setting"), twin);
        }
    }

    std::size_t m_target;
    bench::BareWindow m_bare;
    QPushButton* m_plain = nullptr;
    QPushButton* m_twinButton = nullptr;
    bench::ToolkitTwin* m_twinToOpen = nullptr;
    // By the name of the window they stand beside (each exchange window has its own); a twin is
    // kept from one reaction to the next while its window lasts.
    std::map<QString, std::unique_ptr<bench::ToolkitTwin>> m_twins;
    bool m_flip = false;
    ShopScreenFixture m_shop;
    bench::ReactionTimer m_timer;
    std::size_t m_round = 0;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ruskapo-reaction-bench"));
    // The program's own style, as the shop runs (the bare window paints with it too).
    QApplication::setStyle(new design::ShopStyle());
    QApplication::setFont(design::defaultUiFont());
    std::size_t target = 1000;
    const QStringList args = QApplication::arguments();
    if (args.size() == 3 && args[1] == QStringLiteral("-n") && args[2].toUInt() > 0) {
        target = args[2].toUInt();
    } else if (args.size() != 1) {
        std::fprintf(stderr, "usage: ruskapo-reaction-bench [-n samples]\n");
        return 2;
    }
    Script script(target);
    // Every reaction comes round within a few questions; the cap only stops a broken script.
    for (std::size_t round = 0; !script.Done() && round < 20 * target; ++round) {
        script.Question();
    }
    return script.Report();
}
