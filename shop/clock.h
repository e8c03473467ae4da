// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The shop's only source of the time of day: the record of the run stamps each question with it.
// Passed in, as chance is, so that a test fixes every time the record shows.

#include <chrono>

namespace shop {

class Clock {
public:
    virtual ~Clock() = default;
    virtual std::chrono::system_clock::time_point now() = 0;
};

// The computer's own clock.
class SystemClock final : public Clock {
public:
    std::chrono::system_clock::time_point now() override {
        return std::chrono::system_clock::now();
    }
};

}  // namespace shop
