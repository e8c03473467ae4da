// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>

class QLabel;

namespace bench {

// The yardstick of the benchmarks: the least a window of this program can be. It has the shop
// window's client size (795 x 554), a menu bar with one menu and one label showing a Japanese
// sentence in the designed face, so it loads the same font machinery (fontconfig, FreeType, the
// IPA face) that any window showing Japanese needs, and nothing else.
class BareWindow final : public QMainWindow {
public:
    BareWindow();

    QWidget* client() const { return m_client; }
    QLabel* sentence() const { return m_sentence; }

private:
    QWidget* m_client = nullptr;
    QLabel* m_sentence = nullptr;
};

}  // namespace bench
