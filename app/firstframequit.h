// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QEvent;
class QWidget;

namespace ui {

// Ends the program right after a window's first frame, when the environment variable
// RUSKAPO_EXIT_AFTER_FIRST_FRAME is 1. The start-up benchmark (bench/startup.sh) times the shop and
// a bare window this way, each from its start to its first painted frame, and reads the processor
// time and the peak memory up to that frame from the lines it writes on the standard error;
// without the variable nothing is watched.
class FirstFrameQuit final : public QObject {
public:
    static void watchIfAsked(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit FirstFrameQuit(QObject* parent);
};

}  // namespace ui
