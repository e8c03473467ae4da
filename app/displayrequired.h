// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace ui {

// Turns the window toolkit's abort, when it finds no display to open windows on, into one line
// for the person who started the program and exit status 1. Armed only while the application
// object is made: that is where the toolkit connects to the display.
class DisplayRequired final {
public:
    static constexpr int kNoDisplay = 1;
    static void arm();
    // Messages held back while armed are passed on now, as they would have been.
    static void disarm();
};

}  // namespace ui
