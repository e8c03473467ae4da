// SPDX-License-Identifier: GPL-3.0-or-later
#include "scriptedrandom.h"

#include <utility>

namespace shop {

ScriptedRandom::ScriptedRandom(std::vector<double> values) : m_values(std::move(values)) {}

ScriptedRandom::ScriptedRandom(std::initializer_list<double> values) : m_values(values) {}

// Returns the values in order; once they run out it returns 0.0 and sets m_ranDry, leaving m_next
// alone, so Draws counts only scripted values.
double ScriptedRandom::Next() {
    if (m_next >= m_values.size()) {
        m_ranDry = true;
        return 0.0;
    }
    return m_values[m_next++];
}

void ScriptedRandom::Reseed() {
    ++m_reseeds;
}

// Values appended after running dry are returned next, but RanDry stays true.
void ScriptedRandom::Add(std::initializer_list<double> values) {
    m_values.insert(m_values.end(), values);
}

}  // namespace shop
