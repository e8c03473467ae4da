// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <array>

class QWidget;

namespace ui {

class ExchangeMenu;
class ExchangeWindow;

// The exchange menu (Form6) and the six exchange windows (Form3, Form4, Form5, Form9, Form10,
// Form11), all owned by the shop window. Keeps the menu and each kind's window while they exist.
class ExchangeWindows final : public QObject {
    Q_OBJECT
public:
    explicit ExchangeWindows(QWidget* owner, QObject* parent = nullptr);
    ~ExchangeWindows() override;

    // りょうがえ: shows the menu, or brings it to the front when it is open.
    void OpenMenu();
    // Shows the exchange window of a money kind (0 = 1000 yen ... 5 = 5 yen), creating it or
    // showing the existing one unchanged.
    void OpenWindow(int kind);

    ExchangeMenu* Menu() const;              // null when the menu is not open
    ExchangeWindow* Window(int kind) const;  // null when it does not exist

    void CloseAll();

private:
    QWidget* m_owner;
    QPointer<ExchangeMenu> m_menu;
    std::array<QPointer<ExchangeWindow>, 6> m_windows;
};

}  // namespace ui
