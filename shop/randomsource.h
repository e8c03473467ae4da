// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The shop's only source of chance. The question set-up and the redraw take every random number
// from the RandomSource they are given, so tests can script each draw.

namespace shop {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A real number uniform in [0, 1).
    virtual double Next() = 0;
    // Mixes the time of day into the generator. It must not restart the sequence: two reseeds
    // within one clock tick still lead to independent draws.
    virtual void Reseed() = 0;
};

}  // namespace shop
