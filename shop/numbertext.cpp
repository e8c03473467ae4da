// SPDX-License-Identifier: GPL-3.0-or-later
#include "shop/numbertext.h"

namespace shop {

std::string writeNumber(int value) {
    return std::to_string(value);
}

}  // namespace shop
