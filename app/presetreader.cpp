// SPDX-License-Identifier: GPL-3.0-or-later
#include "presetreader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <algorithm>
#include <optional>

#include "shop/question.h"
#include "shop/walletsetting.h"

namespace ui {
namespace {

// This names the command line as a source, both in warnings and in m_setBy.
const QString kCommandLine = QStringLiteral("コマンドライン");

// kKeys must stay in the order of the Key enum, because take turns a row's array index into a Key.
struct KeyFacts {
    const char* name;
    const char* allowed;  // what the key takes, for the warning
};

// In the order of PresetReader::Key.
constexpr KeyFacts kKeys[] = {
    {"step", "10 か 100"},
    {"tax", "on か off"},
    {"money-help", "on か off"},
    {"wallet-total", "on か off"},
    {"wallet",
     "500,100,50,10,5,1円玉の枚数を6つ、コンマで区切って。500・50・5円は0〜2、ほかは0〜10"},
};

// The value is trimmed and lowercased, so " ON " means on. Any other word yields nullopt, and the
// caller warns.
std::optional<bool> onOff(const QString& value) {
    const QString word = value.trimmed().toLower();
    if (word == QLatin1String("on")) {
        return true;
    }
    if (word == QLatin1String("off")) {
        return false;
    }
    return std::nullopt;
}

// The value needs exactly one comma-separated part per kind in kWalletKinds, in that order:
// "0,3,1,5,1,4" has six parts. Each part must be one or two digits within that kind's highest
// count. Any failure rejects the whole value, so a wallet is never half set.
std::optional<shop::KindCounts> walletCounts(const QString& value) {
    const QStringList parts = value.split(u',');
    if (parts.size() != static_cast<qsizetype>(shop::kWalletKinds.size())) {
        return std::nullopt;
    }
    shop::KindCounts counts{};
    qsizetype i = 0;
    for (const shop::MoneyKind kind : shop::kWalletKinds) {
        // Trimming allows spaces around the commas, as in "0, 3, 1, 5, 1, 4".
        const QString digits = parts[i++].trimmed();
        // Plain decimal digits only: no sign, no blank inside, nothing after the number.
        if (digits.isEmpty() || digits.size() > 2 ||
            !std::all_of(digits.begin(), digits.end(),
                         [](QChar c) { return c >= u'0' && c <= u'9'; })) {
            return std::nullopt;
        }
        // toInt cannot fail here, since the text is one or two plain digits.
        const int count = digits.toInt();
        if (count > shop::WalletSetting::highestCount(kind)) {
            return std::nullopt;
        }
        counts[kind] = static_cast<std::int16_t>(count);
    }
    return counts;
}

QString onOffText(bool on) {
    return on ? QStringLiteral("on") : QStringLiteral("off");
}

// An INI value that holds a comma is read back as a list; the key wants the text as written.
QString settingText(const QVariant& value) {
    // Joining with commas restores a wallet such as 0,3,1,5,1,4 to a single text before take
    // parses it.
    if (value.typeId() == QMetaType::QStringList) {
        return value.toStringList().join(u',');
    }
    return value.toString();
}

}  // namespace

// The toolkit lists the user's folder first, and prepending reverses the list. For example,
// [~/.config, /etc/xdg] gives /etc/xdg/ruskapo/ruskapo.conf first, so the user's file, read last,
// overrides it.
QStringList PresetReader::standardFiles() {
    // Most weight first, as the toolkit lists them: the user's folder, then the system's.
    const QStringList folders =
        QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    QStringList files;
    for (const QString& folder : folders) {
        files.prepend(QDir(folder).filePath(QStringLiteral("ruskapo/ruskapo.conf")));
    }
    return files;
}

void PresetReader::readFile(const QString& path) {
    const QFileInfo info(path);
    // A missing path is silent, which is the common case.
    if (!info.exists()) {
        return;
    }
    // QSettings reads a file it cannot open as an empty one; the adult should hear of it.
    QFile file(path);
    // The file is opened only to learn whether it can be read, and is then closed and read by
    // QSettings. A folder or an unreadable file gives one warning with the reason, and none of its
    // keys are used.
    if (info.isDir() || !file.open(QIODevice::ReadOnly)) {
        m_warnings << QStringLiteral(
                          "ruskapo: %1: 読めないので、このファイルの設定は使いません"
                          "（%2）。")
                          .arg(path,
                               info.isDir() ? QStringLiteral("フォルダです") : file.errorString());
        return;
    }
    file.close();
    const QSettings settings(path, QSettings::IniFormat);
    // A format error discards the whole file, so no key from it is taken.
    if (settings.status() != QSettings::NoError) {
        m_warnings << QStringLiteral(
                          "ruskapo: %1: 設定ファイルとして読めないので、このファイルの"
                          "設定は使いません。")
                          .arg(path);
        return;
    }
    // QSettings reports a key written under a [section] as "section/key", so such a key is warned
    // about as unknown. fromOption is false, so warnings write the value as "key=value".
    for (const QString& key : settings.allKeys()) {
        take(path, key, settingText(settings.value(key)), false);
    }
}

// This runs once, after all sources, so it checks the final tax, step and wallet. A total of zero
// means a random wallet, and it gets no warning.
void PresetReader::checkWallet() {
    shop::WalletSetting setting;
    for (const shop::MoneyKind kind : shop::kWalletKinds) {
        setting.setCount(kind, m_presets.wallet[kind]);
    }
    const std::int16_t cheapest = shop::cheapestShownPrice(m_presets.taxOn, m_presets.priceStep);
    if (setting.total() != 0 && setting.total() < cheapest) {
        m_warnings << QStringLiteral(
                          "ruskapo: 所持金（wallet=%1）は %2円で、いちばん安い品物（%3円）も"
                          "買えません。問題が進まないときは「かえない」で次に進みます。")
                          .arg(valueInForce(Key::wallet))
                          .arg(setting.total())
                          .arg(cheapest);
    }
}

// Called after the files, so a good command-line value overrides theirs.
void PresetReader::readCommandLine(const QList<QPair<QString, QString>>& values) {
    for (const auto& [key, value] : values) {
        take(kCommandLine, key, value, true);
    }
}

// Gives the text of the value now in force, for warnings. An all-zero wallet reads
// "0,0,0,0,0,0（ランダム）".
QString PresetReader::valueInForce(Key key) const {
    switch (key) {
        case Key::step:
            return QString::number(m_presets.priceStep);
        case Key::tax:
            return onOffText(m_presets.taxOn);
        case Key::moneyHelp:
            return onOffText(m_presets.moneyHelp);
        case Key::walletTotal:
            return onOffText(m_presets.showWalletTotal);
        case Key::wallet: {
            QStringList counts;
            bool any = false;
            for (const shop::MoneyKind kind : shop::kWalletKinds) {
                counts << QString::number(m_presets.wallet[kind]);
                any = any || m_presets.wallet[kind] > 0;
            }
            return counts.join(u',') + (any ? QString() : QStringLiteral("（ランダム）"));
        }
    }
    return {};
}

void PresetReader::take(const QString& source, const QString& key, const QString& value,
                        bool fromOption) {
    // Key names are matched exactly and case-sensitively, so "Step" counts as unknown.
    const auto* known = std::find_if(std::begin(kKeys), std::end(kKeys), [&key](const KeyFacts& k) {
        return key == QLatin1String(k.name);
    });
    // An unknown key changes nothing; the warning lists every known name.
    if (known == std::end(kKeys)) {
        // The command line has no unknown keys: the parser refuses an unknown option.
        QStringList names;
        for (const KeyFacts& k : kKeys) {
            names << QString::fromLatin1(k.name);
        }
        m_warnings << QStringLiteral(
                          "ruskapo: %1: 知らない設定なので使いません: %2=%3（使える設定は"
                          " %4）。")
                          .arg(source, key, value, names.join(QStringLiteral(", ")));
        return;
    }
    // The pointer difference is the row index, which matches the Key enum's order.
    const auto which = static_cast<Key>(known - std::begin(kKeys));
    bool good = false;
    switch (which) {
        case Key::step: {
            const QString step = value.trimmed();
            if (step == QLatin1String("10") || step == QLatin1String("100")) {
                m_presets.priceStep = static_cast<std::int16_t>(step.toInt());
                good = true;
            }
            break;
        }
        case Key::tax:
        case Key::moneyHelp:
        case Key::walletTotal:
            // The three on/off keys share one parse; the conditional chooses which field to
            // assign.
            if (const std::optional<bool> on = onOff(value)) {
                (which == Key::tax         ? m_presets.taxOn
                 : which == Key::moneyHelp ? m_presets.moneyHelp
                                           : m_presets.showWalletTotal) = *on;
                good = true;
            }
            break;
        case Key::wallet:
            if (const std::optional<shop::KindCounts> counts = walletCounts(value)) {
                m_presets.wallet = *counts;
                good = true;
            }
            break;
    }
    const auto index = static_cast<std::size_t>(which);
    // The source of the last good value is remembered, so later warnings can say where the value
    // in force came from.
    if (good) {
        m_setBy[index] = source;
        return;
    }
    // A bad value leaves m_presets as it was, and the warning names what stays. For example, a
    // file with step=100 followed by "--step 30" warns about the command line's "--step 30" and
    // says the file's 100 is used.
    const QString written = fromOption ? QStringLiteral("--%1 %2").arg(key, value)
                                       : QStringLiteral("%1=%2").arg(key, value);
    const QString used = m_setBy[index].isEmpty()
                             ? QStringLiteral("既定の %1").arg(valueInForce(which))
                             : QStringLiteral("%1 の %2").arg(m_setBy[index], valueInForce(which));
    m_warnings << QStringLiteral("ruskapo: %1: %2 は使えません（%3）。%4 を使います。")
                      .arg(source, written, QString::fromUtf8(known->allowed), used);
}

}  // namespace ui
