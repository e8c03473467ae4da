// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <array>

#include "shop/presets.h"

namespace ui {

// Reads the settings an adult presets: the keys step, tax, money-help, wallet-total and wallet,
// from the preset files and the command line, each source over the ones read before it. A bad
// value or an unknown key is set aside with one line for standard error that names where it
// was, the key, the value and the value used instead; nothing stops the shop from opening. The
// files are only ever read.
class PresetReader final {
public:
    // The preset files in the order they are read, least weight first: the system's folders of
    // XDG_CONFIG_DIRS (/etc/xdg unless set), the last-named first, then the user's
    // (XDG_CONFIG_HOME, ~/.config unless set), each with ruskapo/ruskapo.conf.
    static QStringList standardFiles();

    // A missing file is no fault: most computers have none.
    void readFile(const QString& path);
    // (key, value) pairs from the command line.
    void readCommandLine(const QList<QPair<QString, QString>>& values);

    // After the last source: a preset wallet that cannot buy even the cheapest goods at the preset
    // level and tax is worth a line too, as the wallet setting window warns of it.
    void checkWallet();

    const shop::Presets& presets() const { return m_presets; }
    // One line each, in the order found, without the line break.
    const QStringList& warnings() const { return m_warnings; }

private:
    enum class Key { step, tax, moneyHelp, walletTotal, wallet };
    static constexpr int kKeyCount = 5;

    // source: a file's path, or the command line. option: the key as that source writes it
    // ("step=30" or "--step 30").
    void take(const QString& source, const QString& key, const QString& value, bool fromOption);
    QString valueInForce(Key key) const;

    shop::Presets m_presets;
    std::array<QString, kKeyCount> m_setBy{};  // the source of each value in force; empty: default
    QStringList m_warnings;
};

}  // namespace ui
